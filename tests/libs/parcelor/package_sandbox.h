// Test helpers for packages: a fresh folder per test, Python's zipfile as the outside reader and
// writer, and a walk of the file system that shows what a run wrote.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/text/encoding.h"

namespace packagetest {

namespace fs = std::filesystem;

inline const std::string kPackagesScript = std::string(VZ_FIXTURES_DIR) + "/parcelor/packages.py";

// A fresh folder for one test (in the temporary folder unless another is given), removed with
// everything in it afterwards.
class Sandbox {
 public:
  explicit Sandbox(const fs::path& base = fs::temp_directory_path()) {
    fs::create_directories(base);
    std::string pattern = (base / "parcelor-XXXXXX").string();
    m_root = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~Sandbox() {
    std::error_code ignored;
    if (!m_root.empty()) fs::remove_all(m_root, ignored);
  }
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const fs::path& Root() const { return m_root; }
  // Writes the file (folders made), answers its path.
  fs::path Write(const std::string& relative, const std::string& bytes) const {
    const fs::path path = m_root / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  fs::path m_root;
};

inline std::wstring Wide(const fs::path& path) { return text::FromUtf8(path.string()); }

inline std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// What a command prints; empty when it fails.
inline std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
  return ::pclose(pipe) == 0 ? out : std::string();
}

inline std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Python's reading of the package: its comment and entries as JSON.
inline std::string PythonReads(const fs::path& package) {
  return Output("python3 " + kPackagesScript + " read " + Quoted(package));
}

// Python writes the package of the named case; arg is passed on (a folder the case names).
inline bool PythonWrites(const std::string& name, const fs::path& package, const fs::path& arg = {}) {
  const std::string command = "python3 " + kPackagesScript + " make " + name + " " + Quoted(package) + " " + Quoted(arg);
  return std::system(command.c_str()) == 0;
}

// Every path below the folder with its kind and content, links not followed, leaving out one subtree.
inline std::map<std::string, std::string> Walk(const fs::path& folder, const fs::path& leftOut = {}) {
  std::map<std::string, std::string> found;
  for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
    if (!leftOut.empty() && it->path() == leftOut) {
      it.disable_recursion_pending();
      continue;
    }
    const fs::file_status status = it->symlink_status();
    std::string what = fs::is_symlink(status) ? "link " + fs::read_symlink(it->path()).string()
                       : fs::is_directory(status) ? "folder"
                                                  : "file " + Read(it->path());
    found[fs::relative(it->path(), folder).string()] = what;
  }
  return found;
}

}  // namespace packagetest
