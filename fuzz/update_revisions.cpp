// Fuzzer: any bytes as a revisions file through the check and the download pass, on a scripted session
// that answers every request, in scratch program and temporary folders.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/scripted_update_session.h"
#include "tools/updatelists/revisions_file.h"

namespace {

// Writes each input as a revisions file and parses it twice, first with the download flag off and
// then with it on, against scripted answers and dialogs. Both folders lie under one root made on
// first use, and they are emptied for each input but not between its two passes.
const std::filesystem::path& FuzzRoot() {
  static const std::filesystem::path root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vz-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path program = FuzzRoot() / "prog", temp = FuzzRoot() / "tmp";
  // Clearing both folders first keeps one input's result from depending on files left by another.
  std::filesystem::remove_all(program);
  std::filesystem::remove_all(temp);
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(temp);
  const std::string revisions = (temp / "snoisrev.txt").string();
  FILE* file = std::fopen(revisions.c_str(), "wb");
  if (!file || std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  const DownloadRecord record{"Kestrane", "updates", "KCXProupdater", temp.string(), program.string()};
  for (const bool downloadPass : {false, true}) {
    testing_support::ScriptedUpdateSession session;
    session.everyObject = testing_support::ScriptedAnswer{200, "abc", 3, SYSTEMTIME{2026, 1, 0, 2}};
    testing_support::ScriptedUpdateDialogs dialogs;
    // Each pass starts with its own session, list, version and total, so only what lies on disk
    // carries over from the first to the second.
    std::string flipList;
    UpdateVersion newVersion;
    uint64_t total = 0;
    ParseRevisionsFile(record, revisions, flipList, session, dialogs, downloadPass, {7, 2, 1}, newVersion, total);
  }
  return 0;
}
