// Stored tables: whole records as JSON text in the documents directory, and
// the braced record text of the developer map export.
#include "game/core/storage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene.h"
#include "engine/services.h"
#include "game/core/state.h"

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

namespace {

// The backups made since the main menu last said so.
std::vector<std::string>& keptFiles() { return G().keptFiles; }

std::string backupName(const std::string& filename, int n) {
  return filename + ".bad-" + std::to_string(n);
}

// The first free backup name of a file, "" when none is free.
std::string freeBackupName(const std::string& filename, int* n) {
  for (*n = 1; *n < 100000; ++*n) {
    std::string backup = backupName(filename, *n);
    if (!eng::fileExists(backup)) return backup;
  }
  return "";
}

void kept(const std::string& filename, const std::string& backup) {
  eng::logLine("kept " + filename + " as " + backup);
  auto& pending = keptFiles();
  if (std::find(pending.begin(), pending.end(), backup) == pending.end()) pending.push_back(backup);
}

// An empty record in the braced form ({}) is an empty list.
bool sameList(const json& stored, const json& read) {
  if (stored.is_object() && stored.empty()) return read.is_array() && read.empty();
  return stored == read;
}

}  // namespace

std::string backupUnreadable(const std::string& filename) {
  if (!eng::fileExists(filename)) return "";
  int n = 0;
  std::string backup = freeBackupName(filename, &n);
  if (backup.empty() || !eng::renameFile(filename, backup)) return "";
  kept(filename, backup);
  return backup;
}

bool keepListIfChanged(const std::string& filename, const json& read) {
  if (!eng::fileExists(filename)) return true;
  std::optional<json> stored = loadTable(filename);
  if (stored && sameList(*stored, read)) return true;
  int n = 0;
  std::string backup = freeBackupName(filename, &n);
  if (backup.empty()) return false;
  // A save tried again after a failed write (or a kill) finds its copy
  // already kept.
  if (n > 1) {
    std::string previous = backupName(filename, n - 1);
    auto bytes = eng::readFile(previous);
    if (bytes && bytes == eng::readFile(filename)) {
      kept(filename, previous);
      return true;
    }
  }
  if (!eng::copyFile(filename, backup)) return false;
  kept(filename, backup);
  return true;
}

std::vector<std::string> takeKeptFiles() { return std::exchange(keptFiles(), {}); }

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

// Without recursion: a stored record may nest thousands of levels deep, and
// a call per level would overflow the stack. Each open record keeps where
// it is: arrays their next position (the list part first, then the entries
// after the first gap), objects their next member.
std::string tostring(const json& record) {
  if (!record.is_array() && !record.is_object()) return val_to_str(record);
  struct Open {
    const json* node = nullptr;
    size_t next = 0;
    bool inList = true;
    json::const_iterator member;
    bool first = true;
  };
  std::string out;
  std::vector<Open> open;
  auto begin = [&](const json& n) {
    out += '{';
    Open o;
    o.node = &n;
    if (n.is_object()) o.member = n.begin();
    open.push_back(o);
  };
  begin(record);
  while (!open.empty()) {
    Open& o = open.back();
    const json* item = nullptr;
    std::string key;
    if (o.node->is_array()) {
      const json& a = *o.node;
      if (o.inList && o.next < a.size() && !a[o.next].is_null()) {
        item = &a[o.next++];
      } else {
        o.inList = false;
        while (o.next < a.size() && a[o.next].is_null()) ++o.next;
        if (o.next < a.size()) {
          key = "[";
          key += std::to_string(o.next + 1);
          key += "]=";
          item = &a[o.next++];
        }
      }
    } else {
      // A null member is an absent key, as it is when the record is read back.
      while (o.member != o.node->end() && o.member.value().is_null()) ++o.member;
      if (o.member != o.node->end()) {
        key = key_to_str(o.member.key()) + "=";
        item = &o.member.value();
        ++o.member;
      }
    }
    if (!item) {
      out += '}';
      open.pop_back();
      continue;
    }
    if (!o.first) out += ',';
    o.first = false;
    out += key;
    if (item->is_array() || item->is_object())
      begin(*item);  // o is not used after this: the push may move it
    else
      out += val_to_str(*item);
  }
  return out;
}

bool saveToTxt(const json& record, const std::string& filename) {
  return eng::writeFile(filename, tostring(record));
}

void saveMapTxt(const std::string& mapName) {
  auto stored = loadTable("map_" + mapName);
  if (!stored || !stored->is_array()) return;
  json& m = *stored;
  json window = json::array();
  if (!m.empty() && m[0].is_array()) {
    json& grid = m[0];
    for (size_t x = 0; x < grid.size() && x < 32; ++x) {
      json column = json::array();
      if (grid[x].is_array())
        for (size_t y = 0; y < grid[x].size() && y < 32; ++y) column.push_back(std::move(grid[x][y]));
      window.push_back(std::move(column));
    }
  }
  // Moved, not copied: a copy of a deeply nested part would recurse.
  json out = json::array();
  out.push_back(std::move(window));
  for (size_t i = 1; i <= 2; ++i) out.push_back(m.size() > i ? std::move(m[i]) : json());
  saveToTxt(out, mapName + "_intxt.txt");
}

}  // namespace bv
