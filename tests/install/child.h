// A program started by a test: its output in files, an environment of its
// own, and a wait that ends it when it does not stop by itself.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace bvi {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Child {
  pid_t pid = -1;
  fs::path out, err;
};

// Starts argv[0] with PATH, HOME (logs/home) and the sanitizers' options,
// plus the extra variables; standard output and error go to logs/name.out
// and logs/name.err.
inline Child spawn(const std::vector<std::string>& argv, const fs::path& logs, const std::string& name,
                   const std::vector<std::string>& extraEnv = {}) {
  Child c;
  c.out = logs / (name + ".out");
  c.err = logs / (name + ".err");
  std::vector<std::string> env = {"PATH=/usr/bin:/bin", "HOME=" + (logs / "home").string()};
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
  std::vector<char*> args, envp;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, c.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, c.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (posix_spawn(&c.pid, args[0], &fa, nullptr, args.data(), envp.data()) != 0) c.pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return c;
}

// Exit code, or -1 when it did not exit by itself (killed after timeoutMs).
inline int waitFor(const Child& c, int timeoutMs) {
  int status = 0;
  for (int waited = 0; waited < timeoutMs; waited += 20) {
    if (waitpid(c.pid, &status, WNOHANG) == c.pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(c.pid, SIGKILL);
  waitpid(c.pid, &status, 0);
  return -1;
}

}  // namespace bvi
