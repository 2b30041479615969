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
    // Another file system: a copy under a passing name, which takes the
    // folder's name only once it is whole and on disk, so a start cut short
    // leaves the old folder in use (and the next start copies again). The
    // old folder goes last.
    const std::string part = folder + ".moving";
    ec.clear();
    fs::remove_all(part, ec);
    ec.clear();
    fs::copy(old, part, fs::copy_options::recursive, ec);
    if (!ec) {
      ::sync();
      fs::rename(part, folder, ec);
    }
    if (ec) {
      logLine("cannot move the data folder " + old + " to " + folder + ": " + ec.message() +
              "; the old folder stays in use");
      std::error_code ignored;
      fs::remove_all(part, ignored);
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
