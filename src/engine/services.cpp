// Settings of the build, links to the system browser, vibration, the
// developer log and the asset folder.
#include "engine/services.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace eng {

// ---- log -----------------------------------------------------------------
namespace {
// At most this many lines are kept, the newest ones: the push that makes 1001 drops the single
// oldest from the front.
constexpr size_t kLogKeep = 1000;
std::vector<std::string> gLog;
std::mutex gLogMutex;
bool gLogEcho = true;
}  // namespace

void setLogEcho(bool on) {
  std::lock_guard<std::mutex> lock(gLogMutex);
  gLogEcho = on;
}

// Echoing and storing happen under one lock, so lines from several threads reach stderr in the
// same order as the kept log.
void logLine(const std::string& s) {
  std::lock_guard<std::mutex> lock(gLogMutex);
  if (gLogEcho) std::fprintf(stderr, "[brimvale] %s\n", s.c_str());
  gLog.push_back(s);
  if (gLog.size() > kLogKeep) gLog.erase(gLog.begin(), gLog.begin() + (gLog.size() - kLogKeep));
}

const std::vector<std::string>& logLines() { return gLog; }

void clearLog() {
  std::lock_guard<std::mutex> lock(gLogMutex);
  gLog.clear();
}

// ---- asset folder ----------------------------------------------------------
namespace {
std::string gAssetDir;
// Tells a folder not chosen yet from one already resolved, so the default is looked up once, on
// first use.
bool gAssetDirSet = false;

// The first source that applies wins: a non-empty BRV_ASSETS, then the folder compiled in, then
// "assets" beside the executable.
std::string defaultAssetDir() {
  if (const char* env = std::getenv("BRV_ASSETS"); env && *env) return env;
#ifdef BRV_ASSET_DIR
  return BRV_ASSET_DIR;
#else
  std::string dir;
  // SDL hands over a string the caller must free, or null; with null the result is the relative
  // "assets".
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  // The base path ends in a separator, so "/opt/game/" becomes "/opt/game/assets" without a
  // doubled slash.
  if (!dir.empty() && dir.back() == '/') dir.pop_back();
  return dir.empty() ? std::string("assets") : dir + "/assets";
#endif
}
}  // namespace

// An empty folder goes back to the default (environment, build, exe folder).
void setAssetDir(const std::string& dir) {
  gAssetDir = dir.empty() ? defaultAssetDir() : dir;
  gAssetDirSet = true;
}

const std::string& assetDir() {
  if (!gAssetDirSet) setAssetDir("");
  return gAssetDir;
}

std::string assetPath(const std::string& rel) { return assetDir() + "/" + rel; }

// ---- vibration -------------------------------------------------------------
namespace {
int gVibrations = 0;
SDL_Haptic* gHaptic = nullptr;
bool gHapticTried = false;
}  // namespace

void vibrateDevice() {
  // Counted before any device check, so requests count even where nothing can rumble.
  ++gVibrations;
  // Returns before gHapticTried is set, so a later call can still open the device once the
  // subsystem is up.
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) return;
  if (!gHapticTried) {
    // Set before the attempt: a missing or failing device is not probed again on later calls.
    gHapticTried = true;
    if (SDL_NumHaptics() > 0) {
      gHaptic = SDL_HapticOpen(0);
      if (gHaptic && SDL_HapticRumbleInit(gHaptic) != 0) {
        SDL_HapticClose(gHaptic);
        // A null handle turns later calls into a count only, and the closed device is never
        // played.
        gHaptic = nullptr;
      }
    }
  }
  if (gHaptic) SDL_HapticRumblePlay(gHaptic, 0.5f, 150);
}

int vibrationCount() { return gVibrations; }

// ---- links -----------------------------------------------------------------
namespace {
std::vector<std::string> gLinks;

// Only s is lowered, so prefix must be given in lower case.
bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t i = 0;
  for (; prefix[i]; ++i) {
    if (i >= s.size()) return false;
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

bool acceptableLink(const std::string& url) {
  size_t rest;
  if (startsWithNoCase(url, "http://")) rest = 7;
  else if (startsWithNoCase(url, "https://")) rest = 8;
  else return false;
  if (url.size() <= rest) return false;  // no host
  // Refuses spaces, control characters and DEL anywhere in the address; as c is unsigned, bytes
  // from 0x80 up pass.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

// True means the address was accepted, not that a browser opened: an SDL failure is only logged.
bool openLink(const std::string& url) {
  if (!acceptableLink(url)) {
    logLine("link refused");
    return false;
  }
  gLinks.push_back(url);
  if (!std::getenv("BRV_NO_BROWSER") && SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_OpenURL(url.c_str()) != 0) logLine(std::string("could not open link: ") + SDL_GetError());
  }
  return true;
}

const std::vector<std::string>& openedLinks() { return gLinks; }

// ---- settings ----------------------------------------------------------------
Settings& settings() {
  static Settings s;
  return s;
}

namespace {
std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// On failure out keeps its value, so a bad setting leaves the earlier one in force. The match is
// case-sensitive: "True" is refused.
bool parseBool(const std::string& v, bool& out) {
  if (v == "1" || v == "true") { out = true; return true; }
  if (v == "0" || v == "false") { out = false; return true; }
  return false;
}

bool parsePort(const std::string& v, int& out) {
  // Five digits at most keep n within 99999, so the sum cannot overflow; 65536 gets through here
  // and fails the range check below.
  if (v.empty() || v.size() > 5) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 65535) return false;
  out = n;
  return true;
}
}  // namespace

// Values are never written to the log: some of them are keys and secrets.
bool loadSettingsFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    logLine("settings file not readable: " + path);
    return false;
  }
  // Values go straight into the shared settings: keys absent from the file keep what they had, and
  // a repeated key takes its last valid value.
  Settings& s = settings();
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::string t = trim(line);
    // A '#' counts only at the start of a line; after a value it belongs to the value.
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      logLine("settings line " + std::to_string(lineNo) + " has no '='");
      continue;
    }
    std::string key = trim(t.substr(0, eq));
    std::string val = trim(t.substr(eq + 1));
    bool ok = true;
    if (key == "version") s.version = val;
    else if (key == "simulator") ok = parseBool(val, s.simulator);
    else if (key == "news_url") s.newsUrl = val;
    else if (key == "mqtt_host") s.mqttHost = val;
    else if (key == "mqtt_port") ok = parsePort(val, s.mqttPort);
    else if (key == "mqtt_user") s.mqttUser = val;
    else if (key == "mqtt_password") s.mqttPassword = val;
    else if (key == "mqtt_prefix") s.mqttPrefix = val;
    else if (key == "mqtt_tls") ok = parseBool(val, s.mqttTls);
    else if (key == "online") ok = parseBool(val, s.online);
    else if (key == "show_splash") ok = parseBool(val, s.showSplash);
    if (!ok) logLine("settings: bad value for " + key + " ignored");
  }
  return true;
}

}  // namespace eng
