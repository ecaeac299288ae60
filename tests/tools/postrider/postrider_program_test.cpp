// The real mail helper run without a display: with a scratch registry naming the recording fixture
// library it hands that library the whole path, and without any mail library it says so; both end with 0.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/encoding.h"
#include "tests/support/machine_registry_text.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;

// The helper runs as a child process, once with a mail library in the registry and once with none.
// The parent sets up the scratch registry and environment before the fork, the child inherits
// them, and the parent waits for its end before reading the files it left. What was sent is read
// from the recording library's file, what was shown from the redirected error output.
std::string ProgramOutputFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void NameFixtureMailLibrary() {
  testing_support::PutMachineText(L"Software\\Clients\\Mail", L"", L"Fixture Mail");
  testing_support::PutMachineText(L"Software\\Clients\\Mail\\Fixture Mail", L"DLLPathEx", text::FromUtf8(RECORDING_MAIL_LIBRARY));
}

TEST(PostriderProgramTest, RunsWithoutADisplayAndEndsWithZero) {
  for (const bool withLibrary : {true, false}) {
    SCOPED_TRACE(withLibrary);
    testing_support::UserFolders home;
    home.Environment().Set("DISPLAY", std::nullopt);
    home.Environment().Set("WAYLAND_DISPLAY", std::nullopt);
    home.Environment().Set("PATH", "/nonexistent");  // no desktop mail composer
    const fs::path record = home.Scratch().Native("mail.txt"), errors = home.Scratch().Native("errors.txt");
    home.Environment().Set("VZ_MAIL_RECORD", record.string());
    if (withLibrary) NameFixtureMailLibrary();

    const pid_t child = ::fork();
    if (child == 0) {
      setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
      // The redirection outlives execl, so the helper's messages land in this file. 126 and 127
      // tell a failed redirection or start from the helper's own 0.
      if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
      // The path arrives as two words and must be joined with one blank into "/home/u/my
      // file.pdf".
      execl(POSTRIDER_PROGRAM, POSTRIDER_PROGRAM, "/w1A2B", "/home/u/my", "file.pdf", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    if (withLibrary) {
      EXPECT_EQ(ProgramOutputFile(record), "flags 9 files 1\n0 0 -1 [/home/u/my file.pdf] [my file.pdf]\n");
      EXPECT_EQ(ProgramOutputFile(errors).find("message box"), std::string::npos) << ProgramOutputFile(errors);
    } else {
      EXPECT_FALSE(fs::exists(record));
      // With no display the message box is written to the error output and answered by itself, so
      // the helper cannot hang waiting for a click.
      EXPECT_NE(ProgramOutputFile(errors).find("Kestrane: message box answered 1: Unable to load mail system support."),
                std::string::npos)
          << ProgramOutputFile(errors);
    }
  }
}

}  // namespace
