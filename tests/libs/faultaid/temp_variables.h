// The temporary-folder variables set to a test's values for its lifetime, then put back.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace faultaid_test {

class TempVariables {
 public:
  // Every variable not named is unset meanwhile.
  explicit TempVariables(const std::map<std::string, std::string>& values) {
    for (const char* name : kNames) {
      const char* old = std::getenv(name);
      m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
      const auto it = values.find(name);
      if (it == values.end()) unsetenv(name);
      else setenv(name, it->second.c_str(), 1);
    }
  }
  ~TempVariables() {
    for (const auto& [name, value] : m_saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  TempVariables(const TempVariables&) = delete;
  TempVariables& operator=(const TempVariables&) = delete;

 private:
  static constexpr const char* kNames[] = {"TMP", "TEMP", "TEMPORARY", "TMPDIR"};
  std::map<std::string, std::optional<std::string>> m_saved;
};

}  // namespace faultaid_test
