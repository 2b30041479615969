// Stored tables: whole records as JSON files in the documents directory,
// and the braced record text of the developer export.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/data/records.h"

namespace bv {

using json = nlohmann::json;

// Atomic write; false on any failure (a refused name included).
bool saveTable(const json& record, const std::string& filename);
// Absent when the file is missing, unreadable or not valid JSON.
std::optional<json> loadTable(const std::string& filename);
// Keeps an unreadable player's file under a backup name ("<name>.bad-N"),
// moved out of the way. Gives that name, "" when nothing was kept (no file,
// or the rename failed).
std::string backupUnreadable(const std::string& filename);
// Before a player's list file is replaced: when it holds anything other than
// `read`, the rows the game took from it (rows it could not read or read with
// fallbacks, a change made outside meanwhile), a copy is kept under a backup
// name while the file itself stays in place until its atomic replacement.
// False when such a copy was needed and could not be made: write nothing then.
bool keepListIfChanged(const std::string& filename, const json& read);
// The backup names made since the main menu last said so, oldest first; the
// call empties the list.
std::vector<std::string> takeKeptFiles();

// Braced record text: lists as their positions, gaps as [n]=, keys bare when
// identifiers.
std::string val_to_str(const json& v);
std::string key_to_str(const std::string& key);
std::string tostring(const json& record);
bool saveToTxt(const json& record, const std::string& filename);
void saveMapTxt(const std::string& mapName);

// ---- converters (one per record type); from* give nothing on a wrong shape ----
json toJson(const SettingsRecord& r);
std::optional<SettingsRecord> settingsFromJson(const json& j);
json toJson(const NewsRecord& r);
std::optional<NewsRecord> newsFromJson(const json& j);
json toJson(const HeroType& h);
std::optional<HeroType> heroTypeFromJson(const json& j);
json toJson(const ArmySlot& s);
std::optional<ArmySlot> armySlotFromJson(const json& j);
json toJson(const Army& a);
std::optional<Army> armyFromJson(const json& j);
json toJson(const GameDate& d);
std::optional<GameDate> dateFromJson(const json& j);
json toJson(const WildArmy& w);
std::optional<WildArmy> wildArmyFromJson(const json& j);
json toJson(const MapCell& c);
std::optional<MapCell> mapCellFromJson(const json& j);
json toJson(const ScenarioCity& c);
std::optional<ScenarioCity> cityFromJson(const json& j);
json toJson(const MapMode& m);
MapMode mapModeFromJson(const json& j);  // defaults for missing parts
json toJson(const MapFile& m);
std::optional<MapFile> mapFileFromJson(const json& j);
json toJson(const MapListEntry& e);
std::optional<MapListEntry> mapEntryFromJson(const json& j);

}  // namespace bv
