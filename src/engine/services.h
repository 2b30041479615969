// Platform services: storage in the documents directory, HTTP GET, sound,
// vibration, links, device information and settings of the build.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// ---- storage -------------------------------------------------------------
// Plain names only: a name with a path separator, "..", a control character
// or that is empty is refused (read gives nothing, write gives false).
// Choosing the folder also removes the temporary files an interrupted write
// left there ("<name>.tmp-<pid>-<n>" of a writer no longer running).
void setDocumentsDir(const std::string& dir);
const std::string& documentsDir();
bool validStoredName(const std::string& name);
std::optional<std::string> readFile(const std::string& name);
// Atomic: temporary file in the same folder, flush, rename. False on any
// failure; the old content is then intact.
bool writeFile(const std::string& name, const std::string& data);
bool fileExists(const std::string& name);
// Identity of a stored file's current content (folder, inode, size, change
// time); "" when missing. Lets callers skip re-reading an unchanged file.
std::string fileStamp(const std::string& name);
bool removeFile(const std::string& name);
bool renameFile(const std::string& from, const std::string& to);
// A second name for a stored file's content: a hard link where the folder
// allows one, else a copy written atomically. Never replaces an existing
// `to`; false when nothing could be made.
bool copyFile(const std::string& from, const std::string& to);
// Tests only: called before every step that changes the folder ("write" of a
// temporary file, "sync", "rename", "link", "remove") with the stored name it
// concerns; a false answer makes that step fail as a full disk would. The
// folder as the probe finds it is what a kill at that moment would leave.
// An empty function removes the probe.
void setStorageProbe(std::function<bool(const std::string& step, const std::string& name)> probe);

// ---- the player's data folder ------------------------------------------------------
// The home folder: $HOME, else the account's home; "" when neither is known.
std::string userHome();
// Where a desktop keeps an application's files for its user:
// "$XDG_DATA_HOME/<app>", or "<home>/.local/share/<app>" when XDG_DATA_HOME
// is unset, empty or not an absolute path; "" when neither is known.
std::string userDataFolder(const char* xdgDataHome, const std::string& home, const std::string& app);
// When `folder` does not exist yet and `old` is a folder, moves `old` there
// (so this happens once) and removes the then empty folder that held it.
// Returns the folder to use: `old` when it could not be moved.
std::string takeOverOldFolder(const std::string& old, const std::string& folder);

// Asset folder (pictures, sounds, font).
void setAssetDir(const std::string& dir);
const std::string& assetDir();
std::string assetPath(const std::string& rel);
// Where the font of the texts is looked for, in order: the asset folder's
// own, then the system's.
std::vector<std::string> fontPlaces();
// The system's fonts that draw, in this order, the characters the text font
// lacks (other scripts, symbols); none of them is required.
std::vector<std::string> fallbackFontPlaces();

// ---- HTTP ----------------------------------------------------------------
struct HttpReply {
  bool error = true;  // transport failure, timeout, size cap
  long status = 0;    // HTTP status when a reply came
  std::string body;
};
struct HttpOptions {
  long timeoutMs = 10000;
  size_t maxBytes = 1 << 20;
};
// Non-blocking GET through curl's multi interface; the completion runs from
// pollHttp() on the main thread. Not part of any cancellation group.
void httpGet(const std::string& url, std::function<void(const HttpReply&)> done,
             HttpOptions opt = {});
void pollHttp();
size_t httpPending();
// Blocks (polling) until no request is pending or ms have passed. Tests only.
void waitHttp(long ms);

// ---- sound -----------------------------------------------------------------
void initAudio(bool realDevice);
// Plays the file once (several may overlap). Channel volume full.
void playSoundFile(const std::string& assetRelPath);
// What was asked to play, in order (tests read this; kept in every mode):
// the latest 500 to 1000.
const std::vector<std::string>& playedSounds();
void clearPlayedSounds();

// ---- vibration ---------------------------------------------------------------
void vibrateDevice();  // SDL haptic rumble when a device has one
int vibrationCount();  // how many times asked (tests)

// ---- links -------------------------------------------------------------------
// Opens http and https addresses only; returns false for anything else.
bool openLink(const std::string& url);
const std::vector<std::string>& openedLinks();

// ---- device and build settings ------------------------------------------------
struct Settings {
  std::string version = "1.0.0";
  bool simulator = false;
  std::string newsUrl = "https://news.brimvale.example/brv_xml.xml";
  // The messaging broker of the online lobby and its account.
  std::string mqttHost = "127.0.0.1";
  int mqttPort = 1883;
  std::string mqttUser;
  std::string mqttPassword;  // never logged or shown
  std::string mqttPrefix;    // put before every channel name on the broker
  bool mqttTls = false;
  bool online = false;  // the online battle can be reached from the fast battle
  bool showSplash = true;
  long newsTimeoutMs = 8000;  // the news request gives up after this
};
Settings& settings();
// Reads "key = value" lines (unknown keys ignored). False when unreadable.
bool loadSettingsFile(const std::string& path);

// ---- log -----------------------------------------------------------------------
void logLine(const std::string& s);  // developer console
// Whether log lines are also written to standard error (on by default); the
// log keeps them either way.
void setLogEcho(bool on);
const std::vector<std::string>& logLines();
void clearLog();

}  // namespace eng
