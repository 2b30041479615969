// This process's memory as the kernel counts it, for tests and benchmarks.
#pragma once
#include <cstdlib>
#include <fstream>
#include <string>

namespace bvt {

// A line of /proc/self/status in KiB, such as "VmRSS" (resident now) or
// "VmHWM" (resident at the peak); -1 when unknown.
inline long processStatusKiB(const std::string& key) {
  std::ifstream f("/proc/self/status");
  const std::string head = key + ":";
  for (std::string line; std::getline(f, line);)
    if (line.rfind(head, 0) == 0) return std::atol(line.c_str() + head.size());
  return -1;
}

}  // namespace bvt
