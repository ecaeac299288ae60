// A private home for one test: HOME and the XDG folder variables point into a scratch folder, TEMP and
// TMP are unset, and every variable is put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace testing_support {

class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : m_saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  // Sets the variable, or unsets it for nothing, until the object ends.
  void Set(const std::string& name, const std::optional<std::string>& value) {
    if (!m_saved.contains(name)) {
      const char* old = std::getenv(name.c_str());
      m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) setenv(name.c_str(), value->c_str(), 1);
    else unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> m_saved;
};

class UserFolders {
 public:
  UserFolders() {
    std::filesystem::create_directories(Home() / ".config");
    m_environment.Set("HOME", Home().string());
    m_environment.Set("XDG_CONFIG_HOME", Config().string());
    m_environment.Set("XDG_DATA_HOME", (Home() / ".local/share").string());
    m_environment.Set("XDG_CONFIG_DIRS", (m_scratch.path() / "etc/xdg").string());
    m_environment.Set("TEMP", std::nullopt);
    m_environment.Set("TMP", std::nullopt);
  }

  std::filesystem::path Home() const { return m_scratch.path() / "home"; }
  std::filesystem::path Config() const { return Home() / ".config"; }
  const ScratchFolder& Scratch() const { return m_scratch; }
  ScopedEnvironment& Environment() { return m_environment; }

 private:
  ScratchFolder m_scratch;
  ScopedEnvironment m_environment;
};

}  // namespace testing_support
