// Stored tables: whole records as JSON text in the documents directory, and
// the braced record text of the developer map export.
#include "game/core/storage.h"

#include <algorithm>

#include "engine/scene.h"
#include "engine/services.h"

namespace bv {

bool saveTable(const json& record, const std::string& filename) {
  std::string text;
  try {
    text = record.dump();
  } catch (const json::exception&) {
    return false;  // e.g. a text that is not valid UTF-8
  }
  return eng::writeFile(filename, text);
}

std::optional<json> loadTable(const std::string& filename) {
  auto text = eng::readFile(filename);
  if (!text) return std::nullopt;
  json j = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

void backupUnreadable(const std::string& filename) {
  if (!eng::fileExists(filename)) return;
  for (int n = 1; n < 100000; ++n) {
    std::string backup = filename + ".bad-" + std::to_string(n);
    if (eng::fileExists(backup)) continue;
    if (eng::renameFile(filename, backup))
      eng::logLine("kept unreadable " + filename + " as " + backup);
    return;
  }
}

// ---- braced record text ----------------------------------------------------------

static bool isIdentifier(const std::string& s) {
  if (s.empty()) return false;
  auto letter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  if (!letter(s[0])) return false;
  return std::all_of(s.begin(), s.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

static std::string quoteText(const std::string& raw) {
  std::string s;
  s.reserve(raw.size() + 2);
  for (char c : raw) {
    if (c == '\n')
      s += "\\n";
    else
      s += c;
  }
  bool hasDouble = s.find('"') != std::string::npos;
  bool hasSingle = s.find('\'') != std::string::npos;
  if (hasDouble && !hasSingle) return "'" + s + "'";
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '\\';
    out += c;
  }
  return out + "\"";
}

static std::string numberText(const json& v) {
  if (v.is_number_integer()) return v.is_number_unsigned() ? std::to_string(v.get<uint64_t>())
                                                           : std::to_string(v.get<int64_t>());
  return eng::numText(v.get<double>());
}

std::string val_to_str(const json& v) {
  if (v.is_string()) return quoteText(v.get<std::string>());
  if (v.is_array() || v.is_object()) return tostring(v);
  if (v.is_number()) return numberText(v);
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  return "nil";
}

std::string key_to_str(const std::string& key) {
  if (isIdentifier(key)) return key;
  std::string out(1, '[');
  out += quoteText(key);
  out += ']';
  return out;
}

std::string tostring(const json& record) {
  if (!record.is_array() && !record.is_object()) return val_to_str(record);
  std::string out = "{";
  bool first = true;
  auto add = [&](const std::string& item) {
    if (!first) out += ',';
    out += item;
    first = false;
  };
  if (record.is_array()) {
    size_t i = 0;
    for (; i < record.size() && !record[i].is_null(); ++i) add(val_to_str(record[i]));
    for (; i < record.size(); ++i)
      if (!record[i].is_null()) {
        std::string item(1, '[');
        item += std::to_string(i + 1);
        item += "]=";
        item += val_to_str(record[i]);
        add(item);
      }
  } else {
    // A null member is an absent key, as it is when the record is read back.
    for (auto it = record.begin(); it != record.end(); ++it)
      if (!it.value().is_null()) add(key_to_str(it.key()) + "=" + val_to_str(it.value()));
  }
  return out + "}";
}

bool saveToTxt(const json& record, const std::string& filename) {
  return eng::writeFile(filename, tostring(record));
}

void saveMapTxt(const std::string& mapName) {
  auto stored = loadTable("map_" + mapName);
  if (!stored || !stored->is_array()) return;
  const json& m = *stored;
  json window = json::array();
  if (!m.empty() && m[0].is_array()) {
    const json& grid = m[0];
    for (size_t x = 0; x < grid.size() && x < 32; ++x) {
      json column = json::array();
      if (grid[x].is_array())
        for (size_t y = 0; y < grid[x].size() && y < 32; ++y) column.push_back(grid[x][y]);
      window.push_back(std::move(column));
    }
  }
  json out = json::array({window, m.size() > 1 ? m[1] : json(), m.size() > 2 ? m[2] : json()});
  saveToTxt(out, mapName + "_intxt.txt");
}

}  // namespace bv
