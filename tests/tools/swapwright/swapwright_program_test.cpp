// The real file swapper run as a program without a display on a prepared program folder: a stub
// product and regsvr32 beside it, a flip list of two files and a RUN line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/user_folders.h"
#include "tests/tools/swapwright/swap_bench.h"

namespace {

namespace fs = std::filesystem;

// A script that appends its name and arguments to the record file.
void PutRecordingStub(const fs::path& path, const fs::path& record) {
  // "$*" joins the arguments with spaces after the name, so a call without arguments leaves a line
  // ending in a space, such as "post.sh ". The stream is a temporary and closes at the end of the
  // statement, so the script is complete before it is made executable and run.
  std::ofstream(path) << "#!/bin/sh\necho \"$(basename \"$0\") $*\" >> '" << record.string() << "'\n";
  fs::permissions(path, fs::perms::owner_all);
}

// A file that does not exist yet gives an empty list rather than an error, which lets the waiting
// loop below ask before a stub has written its first line.
std::vector<std::string> RecordedLines(const fs::path& record) {
  std::ifstream in(record);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SwapwrightProgramTest, ASwapWithoutADisplayReplacesTheFilesAndStartsTheStubs) {
  testing_support::UserFolders home;
  const fs::path root = home.Scratch().path();
  // The flip list and the new files lie in a folder apart from TEMP, so the swap has to take its
  // replacements from the list's folder, while its log is expected below TEMP.
  const fs::path program = root / "prog", temp = root / "temp", downloads = root / "downloads";
  for (const fs::path& folder : {program, temp, downloads}) fs::create_directories(folder);
  home.Environment().Set("TEMP", temp.string());
  home.Environment().Set("DISPLAY", std::nullopt);
  home.Environment().Set("WAYLAND_DISPLAY", std::nullopt);
  // The swapper is copied in because no argument names the program folder: the command line
  // carries just the list and the caller.
  fs::copy_file(SWAPWRIGHT_PROGRAM, program / "KCXProupdater");
  const fs::path record = root / "started.txt";
  // The three stubs share one record file, so its line order is the order in which they wrote.
  for (const char* stub : {"Vuruzudo", "regsvr32", "post.sh"}) PutRecordingStub(program / stub, record);
  std::ofstream(program / "app.so") << "old app";
  std::ofstream(downloads / "app.so") << "abc";
  std::ofstream(downloads / "Showdeck.ocx") << "abc";
  const std::string sha = swapwright_testing::kShaOfAbc;
  std::ofstream(downloads / "FLIPS.TXT")
      << FormatFlipFileLine({(downloads / "app.so").string(), (program / "app.so").string(), 0, "", 3, sha})
      << FormatFlipFileLine({(downloads / "Showdeck.ocx").string(), (program / "Showdeck.ocx").string(), 0, "", 3, sha})
      << "RUN\tpost.sh\n";

  const pid_t child = ::fork();
  if (child == 0) {
    // Set after the fork, the variable reaches the swapper and leaves the test's own environment
    // alone. It matters in AddressSanitizer builds, where it turns the leak check off.
    setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
    const std::string self = (program / "KCXProupdater").string(), list = (downloads / "FLIPS.TXT").string();
    // /H00000000 names no caller to wait for and shows up in the log as "Process 00000000
    // terminated". The cast gives the end mark of the variable argument list its pointer type.
    execl(self.c_str(), self.c_str(), list.c_str(), "/H00000000", static_cast<char*>(nullptr));
    // Reached when execl fails, since it does not return otherwise. _exit keeps the child from
    // running the test program's exit handlers.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // This fails when a signal ended the swapper. An exit code of 127 would pass it, but then the
  // file checks below fail.
  EXPECT_TRUE(WIFEXITED(status)) << status;  // the outcome is in the log, not in an exit code

  std::ifstream replaced(program / "app.so"), backup(program / "app_.so"), control(program / "Showdeck.ocx");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(replaced), {}), "abc");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(backup), {}), "old app");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(control), {}), "abc");
  // The product and the RUN program start without being waited for.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Four lines are due: two from regsvr32 and one each from the product and post.sh. After 20
  // seconds the loop gives up and the comparison below reports what is missing, instead of the
  // test hanging.
  while (RecordedLines(record).size() < 4 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::vector<std::string> started = RecordedLines(record);
  // The first two lines are the regsvr32 calls, whose order is part of the check. The other two
  // programs run side by side and may write in either order, so they are sorted; "V" comes before
  // "p" in ASCII. The min keeps the start within the list when fewer than two lines came.
  std::sort(started.begin() + std::min<size_t>(2, started.size()), started.end());
  const std::string control_path = (program / "Showdeck.ocx").string();
  EXPECT_EQ(started, std::vector<std::string>({"regsvr32 /s /u " + control_path, "regsvr32 /s " + control_path,
                                               "Vuruzudo ", "post.sh "}));
  const std::vector<std::string> log = RecordedLines(temp / "Brackwell/VKEP/KCXProupdater.LOG");
  // The first element is made a std::string so that the list has one element type throughout. The
  // lines are looked up singly, so their order in the log is not checked.
  for (const std::string& line :
       {std::string("Process 00000000 terminated"), "File list = " + (downloads / "FLIPS.TXT").string(),
        "Successfully backed up " + (program / "app.so").string() + " to " + (program / "app_.so").string(),
        "Registered " + control_path, std::string("KCXProupdater terminated error code 0"),
        "Launching " + (program / "Vuruzudo").string(), "Launching " + (program / "post.sh").string()}) {
    EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << line;
  }
}

}  // namespace
