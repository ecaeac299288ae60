// A scratch program folder and temporary folder with a flip list, the swap steps on them with no real
// sleeps, and what they logged.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tools/swapwright/swap_steps.h"
#include "tools/updatelists/flip_list.h"

namespace swapwright_testing {

// SHA-256 of the bodies the tests use, from sha256sum.
inline constexpr const char* kShaOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class SilentProgress : public SwapProgress {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  void SetRange(int, int) override {}
  void SetPosition(int) override {}
  std::vector<std::string> texts;
};

class SwapBench {
 public:
  SwapBench() {
    std::filesystem::create_directory(m_scratch.Native("prog"));
    std::filesystem::create_directory(m_scratch.Native("tmp"));
  }

  std::string Program() const { return m_scratch.Native("prog").string(); }
  std::string Temp() const { return m_scratch.Native("tmp").string(); }
  std::string InProgram(const std::string& name) const { return Program() + "/" + name; }
  std::string InTemp(const std::string& name) const { return Temp() + "/" + name; }

  void PutProgram(const std::string& name, const std::string& bytes) const { m_scratch.Put("prog/" + name, bytes); }
  void PutTemp(const std::string& name, const std::string& bytes) const { m_scratch.Put("tmp/" + name, bytes); }
  // What the program folder holds afterwards: "name=bytes", folders as "name/".
  std::vector<std::string> ProgramFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Program())) {
      const std::string name = entry.path().filename().string();
      files.push_back(entry.is_directory() ? name + "/" : name + "=" + m_scratch.Get("prog/" + name));
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  // A file line replacing program file `name` by temporary file `replacement` holding "abc".
  std::string Replaces(const std::string& name, const std::string& replacement = "") const {
    const std::string from = replacement.empty() ? name.substr(name.rfind('/') + 1) : replacement;
    PutTemp(from, "abc");
    return FormatFlipFileLine({InTemp(from), InProgram(name), 0, "", 3, kShaOfAbc});
  }

  // Runs the steps on the flip list; the step code.
  int Run(const std::string& flipList, pid_t caller = 0) {
    PutTemp("FLIPS.TXT", flipList);
    FILE* log = std::fopen(m_scratch.Native("swap.log").c_str(), "w");
    SwapSteps steps(Program(), InTemp("FLIPS.TXT"), caller, log, progress);
    steps.sleep = [this](std::chrono::milliseconds pause) {
      sleeps.push_back(static_cast<int>(pause.count()));
      if (onSleep) onSleep(static_cast<int>(sleeps.size()));
    };
    steps.askToWaitMore = [this](const std::string& question) {
      questions.push_back(question);
      return waitMore;
    };
    const int code = steps.Run("KCXProupdater");
    std::fclose(log);
    runList = steps.RunList();
    copied = steps.CopiedList();
    installer = steps.InstallerFound();
    return code;
  }

  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::istringstream in(m_scratch.Get("swap.log"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  SilentProgress progress;
  std::vector<int> sleeps;
  std::function<void(int)> onSleep;
  std::vector<std::string> questions;
  bool waitMore = false;
  std::vector<std::string> runList;
  std::vector<std::string> copied;
  bool installer = false;

 private:
  testing_support::ScratchFolder m_scratch;
};

}  // namespace swapwright_testing
