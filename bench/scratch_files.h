// The files a bench writes in the temporary folder: named for this process, so benches run at the same
// time never write over each other's, and removed when the process ends.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace bench_support {

inline std::filesystem::path ScratchFile(const std::string& name) {
  struct Made {
    std::set<std::filesystem::path> paths;
    ~Made() {
      std::error_code ignored;
      for (const auto& path : paths) std::filesystem::remove(path, ignored);
    }
  };
  static Made made;
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vz-bench-" + std::to_string(getpid()) + "-" + name);
  made.paths.insert(path);
  return path;
}

}  // namespace bench_support
