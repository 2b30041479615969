// The player's data folder where a Linux desktop looks for it, and the
// one-time move of a folder an earlier version kept elsewhere.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/services.h"

namespace eng {

namespace fs = std::filesystem;

std::string userHome() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return "";
}

std::string userDataFolder(const char* xdgDataHome, const std::string& home, const std::string& app) {
  // Only an absolute XDG_DATA_HOME counts; unset, empty or relative means
  // the default under the home folder.
  fs::path base;
  if (xdgDataHome && xdgDataHome[0] == '/') {
    base = xdgDataHome;
  } else if (!home.empty()) {
    base = fs::path(home) / ".local" / "share";
  } else {
    return "";
  }
  return (base / app).lexically_normal().string();
}

std::string takeOverOldFolder(const std::string& old, const std::string& folder) {
  std::error_code ec;
  if (fs::exists(folder, ec) || !fs::is_directory(old, ec)) return folder;
  fs::create_directories(fs::path(folder).parent_path(), ec);
  fs::rename(old, folder, ec);
  if (ec) {
    // Another file system: copy, and drop the old folder only once the copy is whole.
    ec.clear();
    fs::copy(old, folder, fs::copy_options::recursive, ec);
    if (ec) {
      logLine("cannot move the data folder " + old + " to " + folder + ": " + ec.message() +
              "; the old folder stays in use");
      fs::remove_all(folder, ec);
      return old;
    }
    fs::remove_all(old, ec);
  }
  // The empty folder that held it goes too (a folder still holding anything stays).
  fs::remove(fs::path(old).parent_path(), ec);
  logLine("moved the data folder " + old + " to " + folder);
  return folder;
}

}  // namespace eng
