// Files in the documents folder: plain names only, atomic replacement.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/services.h"

namespace eng {

namespace {
constexpr off_t kMaxFileBytes = 16 * 1024 * 1024;
std::string gDocDir = ".";
std::atomic<unsigned> gTempCounter{0};
std::function<bool(const std::string&, const std::string&)> gProbe;

// False when the test probe makes this step fail.
bool stepAllowed(const char* step, const std::string& name) { return !gProbe || gProbe(step, name); }

std::string pathOf(const std::string& name) { return gDocDir + "/" + name; }

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// "<name>.tmp-<pid>-<n>" as writeFile names its temporary files: the pid of
// the writer, or 0 when the name is not one of ours.
long tempWriter(const std::string& file) {
  size_t at = file.rfind(".tmp-");
  if (at == std::string::npos || at == 0) return 0;
  std::string rest = file.substr(at + 5);
  size_t dash = rest.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) return 0;
  for (size_t i = 0; i < rest.size(); ++i)
    if (i != dash && !std::isdigit(static_cast<unsigned char>(rest[i]))) return 0;
  if (dash > 9) return 0;
  return std::stol(rest.substr(0, dash));
}

// Temporary files that a crash (or a power cut) left behind in the folder.
// A game still running with the same folder keeps its own.
void removeStaleTemporaries() {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(gDocDir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string file = it->path().filename().string();
    long pid = tempWriter(file);
    if (pid <= 0 || !it->is_regular_file(ec)) continue;
    bool writerLives = pid != ::getpid() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
    if (writerLives) continue;
    if (::unlink(it->path().c_str()) == 0) logLine("removed a leftover temporary file " + file);
  }
}
}  // namespace

void setDocumentsDir(const std::string& dir) {
  gDocDir = dir.empty() ? std::string(".") : dir;
  std::error_code ec;
  std::filesystem::create_directories(gDocDir, ec);
  if (ec) logLine("cannot create documents folder " + gDocDir + ": " + ec.message());
  removeStaleTemporaries();
}

const std::string& documentsDir() { return gDocDir; }

bool validStoredName(const std::string& name) {
  if (name.empty()) return false;
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
  if (name.find("..") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

std::optional<std::string> readFile(const std::string& name) {
  if (!validStoredName(name)) return std::nullopt;
  // Non-blocking open: a FIFO (or a device) under a stored name must not
  // hang the game waiting for a writer; only a regular file is read.
  int fd = ::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > static_cast<size_t>(kMaxFileBytes)) {  // grew while reading
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return out;
}

bool writeFile(const std::string& name, const std::string& data) {
  if (!validStoredName(name)) return false;
  const std::string target = pathOf(name);
  const std::string temp = target + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(gTempCounter.fetch_add(1));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    logLine("cannot write " + name + ": " + std::strerror(errno));
    return false;
  }
  int err = 0;
  // Each step: the probe's refusal as the failure a full disk gives, else the call's own.
  auto step = [&](const char* what, int refused, auto call) {
    if (err) return;
    if (!stepAllowed(what, name)) err = refused;
    else if (!call()) err = errno;
  };
  step("write", ENOSPC, [&] { return writeAll(fd, data); });
  step("sync", EIO, [&] { return ::fsync(fd) == 0; });
  if (::close(fd) != 0 && !err) err = errno;
  step("rename", EIO, [&] { return ::rename(temp.c_str(), target.c_str()) == 0; });
  if (err) {
    logLine("cannot write " + name + ": " + std::strerror(err));
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; failure here does not undo the write.
  int dfd = ::open(gDocDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool fileExists(const std::string& name) {
  if (!validStoredName(name)) return false;
  struct stat st{};
  return ::stat(pathOf(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string fileStamp(const std::string& name) {
  if (!validStoredName(name)) return "";
  struct stat st{};
  if (::stat(pathOf(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
  std::string s = gDocDir;
  for (long long v : {(long long)st.st_dev, (long long)st.st_ino, (long long)st.st_size,
                      (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec,
                      (long long)st.st_ctim.tv_nsec}) {
    s += ':';
    s += std::to_string(v);
  }
  return s;
}

bool removeFile(const std::string& name) {
  if (!validStoredName(name) || !stepAllowed("remove", name)) return false;
  return ::unlink(pathOf(name).c_str()) == 0;
}

bool renameFile(const std::string& from, const std::string& to) {
  if (!validStoredName(from) || !validStoredName(to) || !stepAllowed("rename", from)) return false;
  return ::rename(pathOf(from).c_str(), pathOf(to).c_str()) == 0;
}

bool copyFile(const std::string& from, const std::string& to) {
  if (!validStoredName(from) || !validStoredName(to) || !fileExists(from) || fileExists(to))
    return false;
  if (stepAllowed("link", to)) {
    if (::link(pathOf(from).c_str(), pathOf(to).c_str()) == 0) return true;
    if (errno == EEXIST) return false;
  }
  // A folder without hard links (some removable media): a copy.
  auto data = readFile(from);
  return data && writeFile(to, *data);
}

void setStorageProbe(std::function<bool(const std::string&, const std::string&)> probe) {
  gProbe = std::move(probe);
}

}  // namespace eng
