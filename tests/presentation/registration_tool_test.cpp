// The registration tool run as a program without a display: its exit codes on the control, a missing
// file, a library without the entry point and one whose entry point fails, and "/u".
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "platform/com/registry_text.h"
#include "tests/support/user_folders.h"

extern char** environ;

namespace {

int RunRegistrationTool(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), VZ_REGSVR32);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(RegistrationTool, ExitsWithTheOutcomeOfLoadingAndCallingTheLibrary) {
  testing_support::UserFolders user;
  user.Environment().Set("DISPLAY", std::nullopt);
  user.Environment().Set("WAYLAND_DISPLAY", std::nullopt);
  user.Environment().Set("ASAN_OPTIONS", "detect_odr_violation=0:detect_leaks=0");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    bool registered;  // afterwards
  };
  const Case cases[] = {
      {{"/s", VZ_SHOWDECK_LIBRARY}, 0, true},
      {{"/s", "/u", VZ_SHOWDECK_LIBRARY}, 0, false},
      {{"/s", "/u", VZ_SHOWDECK_LIBRARY}, 5, false},  // the categories are not there to remove
      {{"/s", (user.Scratch().path() / "libMissing.so").string()}, 3, false},
      {{"/s", VZ_COM_FIXTURE_PLAIN}, 4, false},
      {{"/s", VZ_COM_FIXTURE_SERVER}, 5, false},
      {{VZ_SHOWDECK_LIBRARY}, 0, true},
      {{"/s"}, 1, true},
      {{"/s", VZ_SHOWDECK_LIBRARY, VZ_SHOWDECK_LIBRARY}, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunRegistrationTool(c.arguments), c.exitCode) << c.arguments.back();
    EXPECT_EQ(com::KeyExists(L"KCXVIEWPRESENTATION.KCXViewPresentationCtrl.1"), c.registered) << c.arguments.back();
  }
}

}  // namespace
