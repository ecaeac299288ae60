// The real registration program copied into a scratch program folder beside a stub regsvr32 and run
// without a display: it registers, logs its box on standard error and ends with 0 whatever happened.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;

// Each case lays out a program folder, forks, and replaces the child with the copied program. The
// parent judges the run by what it leaves behind: the exit status, the arguments the stub wrote to
// run.txt and the text on standard error. Those files are read only after waitpid has returned,
// when the program has ended.
std::string FileText(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EnrollerProgramTest, RunsWithoutADisplayAndEndsWithZero) {
  const struct {
    int stubExitCode;
    const char* box;
  } cases[] = {{0, "Setup: message box answered 1: Registered"},
               {5, "Setup: message box answered 1: There was an error (0x00000005) while registering\n\"Showdeck.ocx\""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stubExitCode);
    testing_support::UserFolders home;
    home.Environment().Set("DISPLAY", std::nullopt);
    home.Environment().Set("WAYLAND_DISPLAY", std::nullopt);
    const fs::path folder = home.Scratch().Native("program");
    fs::create_directories(folder);
    fs::copy_file(ENROLLER_PROGRAM, folder / "Enroller");
    // The temporary stream closes at the end of this statement; a script still open for writing
    // could not be executed. "$*" joins the arguments with blanks into one line.
    std::ofstream(folder / "regsvr32") << "#!/bin/sh\necho \"$*\" > '" << (folder / "run.txt").string() << "'\nexit "
                                       << c.stubExitCode << "\n";
    fs::permissions(folder / "regsvr32", fs::perms::owner_all);
    const std::string errors = home.Scratch().Native("errors.txt").string();

    const pid_t child = ::fork();
    if (child == 0) {
      // In a sanitizer build a leak report would replace the exit code 0 that the test expects.
      setenv("ASAN_OPTIONS", "detect_odr_violation=1:detect_leaks=0", 1);
      // 126 marks a failed redirection and 127 a failed exec; _exit keeps the child from running
      // on as a second copy of the test.
      if (!freopen(errors.c_str(), "w", stderr)) _exit(126);
      const std::string self = (folder / "Enroller").string();
      execl(self.c_str(), self.c_str(), "/m", "Registered", "/t", "Setup", "Showdeck.ocx", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FileText(folder / "run.txt"), "/s Showdeck.ocx\n");
    EXPECT_NE(FileText(errors).find(c.box), std::string::npos) << FileText(errors);
  }
}

}  // namespace
