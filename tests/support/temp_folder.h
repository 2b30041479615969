// A folder of its own under /tmp (or the parent given), removed with
// everything in it when the object goes (a static one: when the program
// ends). Tests and benchmarks.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace bvt {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix, const std::string& parent = "/tmp") {
    std::string tmpl = parent + "/" + prefix + "-XXXXXX";
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // "" when it could not be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bvt
