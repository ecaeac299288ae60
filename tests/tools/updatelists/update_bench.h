// A program folder, a temporary folder and a scripted session for running the revisions file reader.
#pragma once

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/elf_file.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_update_session.h"
#include "tools/updatelists/revisions_file.h"

namespace updatelists_testing {

// SHA-256 of the bodies the tests serve, from sha256sum.
inline constexpr const char* kShaOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
inline constexpr const char* kShaOfNewApp = "3e251d279782d6b3aff8badc87bbb7c56ab11550d8441c03ae951d1c9d759274";

// One bench serves one test: it owns the folders and every argument ParseRevisionsFile takes, and
// the public members are there to be prepared before Run and inspected after it. Run resets none
// of them, so a second Run on the same bench starts with what the first one left behind.
class UpdateBench {
 public:
  UpdateBench() {
    std::filesystem::create_directory(m_scratch.Native("prog"));
    std::filesystem::create_directory(m_scratch.Native("tmp"));
    // Filled in the body rather than by a member initializer, because Temp() and Program() read
    // m_scratch, which is declared after record and so is not constructed until the body runs.
    record = {"Kestrane", "updates", "KCXProupdater", Temp(), Program()};
  }

  std::string Program() const { return m_scratch.Native("prog").string(); }
  std::string Temp() const { return m_scratch.Native("tmp").string(); }
  std::string InProgram(const std::string& name) const { return Program() + "/" + name; }
  std::string InTemp(const std::string& name) const { return Temp() + "/" + name; }

  // "$PROG" and "$TMP" in a text stand for the two folders.
  std::string Expanded(std::string text) const {
    // The marks are replaced in this order, so the text put in for "$PROG" is searched again for
    // "$TMP".
    for (const auto& [mark, folder] : {std::pair<std::string, std::string>{"$PROG", Program()}, {"$TMP", Temp()}}) {
      // The search resumes behind the inserted folder. Resuming at its start would loop forever if
      // the folder's own path contained the mark.
      for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += folder.size()) text.replace(at, mark.size(), folder);
    }
    return text;
  }

  // An installed program file with that ProductVersion ("1, 3, 0, 0").
  void InstallVersioned(const std::string& name, const std::string& version) const {
    m_scratch.Put("prog/" + name, testing_support::ElfWithSections(
                                      {{".vz_version", testing_support::VersionSection({{"ProductVersion", version}})}}));
  }
  // An installed file without a version, last written on the day (UTC noon).
  void InstallDated(const std::string& name, int year, int month, int day) const {
    m_scratch.Put("prog/" + name, "old app");
    std::tm noon{};
    // std::tm counts years from 1900 and months from 0, so 2024, 3, 7 is stored as 124, 2, 7.
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    // timegm reads the fields as UTC whatever the machine's zone, and noon keeps the local date
    // the same in zones less than twelve hours away.
    const struct utimbuf times{timegm(&noon), timegm(&noon)};
    ::utime(InProgram(name).c_str(), &times);
  }
  std::string ProgramFile(const std::string& name) const { return m_scratch.Get("prog/" + name); }

  RevisionsResult Run(const std::string& revisions, const UpdateVersion& installed, bool downloadPass) {
    m_scratch.Put("tmp/snoisrev.txt", revisions);
    return ParseRevisionsFile(record, InTemp("snoisrev.txt"), flipListPath, session, dialogs, downloadPass, installed,
                              newVersion, totalSize);
  }

  // A list that cannot be opened gives no lines, just like an empty one. getline drops the "\n",
  // so a missing final newline does not show here.
  std::vector<std::string> FlipLines() const {
    std::ifstream in(flipListPath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  std::vector<std::string> ExpandedAll(const std::vector<std::string>& texts) const {
    std::vector<std::string> expanded;
    for (const std::string& text : texts) expanded.push_back(Expanded(text));
    return expanded;
  }

  DownloadRecord record;
  testing_support::ScriptedUpdateSession session;
  testing_support::ScriptedUpdateDialogs dialogs;
  // Nothing in the bench assigns this path. It starts out empty, and FlipLines reads whatever path
  // it holds at that moment.
  std::string flipListPath;
  UpdateVersion newVersion;
  uint64_t totalSize = 0;

 private:
  testing_support::ScratchFolder m_scratch;
};

}  // namespace updatelists_testing
