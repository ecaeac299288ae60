// Enroller's command line and pass over a scratch program folder whose stub regsvr32 records each run
// (its working folder and every argument in brackets) and exits with the code the case sets.
#include "tools/enroller/registration_passes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/mfc/win_app.h"
#include "platform/ui/message_box.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;

// RegisterFiles is run against real child processes, and each case compares its return value, the
// lines the stub left in runs.txt and the one message box that was caught. The arguments pass
// through the application's own parsing into a myCommandLine before the call, and the
// ScriptedMessageBoxes object has to exist while the call runs. The stub appends to its record, so
// an unwanted second run shows up as an extra line.
void PutRegistrationStub(const fs::path& folder, int exitCode) {
  std::ofstream(folder / "regsvr32") << "#!/bin/sh\n{ printf '%s' \"$(pwd)\"; for a in \"$@\"; do printf ' [%s]' \"$a\"; done; echo; } >> '"
                                     << (folder / "runs.txt").string() << "'\nexit " << exitCode << "\n";
  fs::permissions(folder / "regsvr32", fs::perms::owner_all);
}

// If no tool ran there is no runs.txt; the stream then fails to open, the loop ends at once and
// the result is empty.
std::vector<std::string> RecordedRuns(const fs::path& folder) {
  std::ifstream in(folder / "runs.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A bare application object, needed because SetArguments and ParseCommandLine are called on a
// CWinApp.
class CEnrollerTestApp : public CWinApp {
 public:
  CEnrollerTestApp() : CWinApp(L"Enroller") {}
};

struct RegistrationCase {
  const char* name;
  std::vector<std::wstring> arguments;
  int stubExitCode;
  std::vector<std::string> runs;  // after the program folder: the tool's arguments
  std::wstring boxText, boxCaption;
  // The expected result of RegisterFiles; it is also true when no file needed a tool, as in the
  // last case.
  bool registered;
};

TEST(RegistrationPassesTest, EachFileIsRegisteredByItsToolAndTheOutcomeIsOneBox) {
  // The 2 is the error for a file that was not found, not an exit code: only regsvr32 is put in
  // the folder, so the add-in's own tool cannot start.
  const std::wstring failedAddIn = L"There was an error (0x00000002) while registering\n\"Slidehook40.dll\"";
  // A pass stops at its first failure but keeps what came before: in the first case Showdeck.ocx
  // is registered and recorded before the add-in fails, while in the second the exit code 5 for
  // libShowdeck.so means Showdeck.ocx is never tried.
  const RegistrationCase cases[] = {
      {"the control by regsvr32, the add-in's tool missing",
       {L"/m", L"Registered", L"/t", L"Kestrane", L"Showdeck.ocx", L"Slidehook40.dll"}, 0, {" [/s] [Showdeck.ocx]"},
       failedAddIn, L"Kestrane", false},
      {"a failing tool ends the pass",
       {L"/m", L"Registered", L"/t", L"Kestrane", L"libShowdeck.so", L"Showdeck.ocx"}, 5, {" [/s] [libShowdeck.so]"},
       L"There was an error (0x00000005) while registering\n\"libShowdeck.so\"", L"Kestrane", false},
      {"switches in capitals or after a dash, blanks inside a path",
       {L"/M", L"All done", L"-T", L"Setup", L"/home/u/my \"dir\"/Showdeck.ocx"}, 0, {" [/s] [/home/u/my \"dir\"/Showdeck.ocx]"},
       L"All done", L"Setup", true},
      {"without /m the success box is empty, other switches are ignored",
       {L"/t", L"Kestrane", L"/q", L"-u", L"Showdeck.ocx"}, 0, {" [/s] [Showdeck.ocx]"}, L"", L"Kestrane", true},
      {"a file naming neither tool starts nothing", {L"/m", L"Registered", L"readme.txt"}, 0, {}, L"Registered", L"", true},
  };
  for (const RegistrationCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::UserFolders home;
    // The stub records what pwd prints, so links in the scratch path are resolved here to let the
    // two be compared as text.
    const fs::path folder = fs::canonical(home.Scratch().path());
    PutRegistrationStub(folder, c.stubExitCode);
    CEnrollerTestApp app;
    app.SetArguments(c.arguments);
    myCommandLine commandLine;
    app.ParseCommandLine(commandLine);
    ui::ScriptedMessageBoxes boxes;

    EXPECT_EQ(RegisterFiles(folder.string(), commandLine), c.registered);

    std::vector<std::string> expectedRuns;
    // Each recorded line begins with the working folder, so this also checks that the tool is
    // started inside the program folder.
    for (const std::string& run : c.runs) expectedRuns.push_back(folder.string() + run);
    EXPECT_EQ(RecordedRuns(folder), expectedRuns);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.boxText);
    EXPECT_EQ(boxes.Shown()[0].caption, c.boxCaption);
    EXPECT_EQ(boxes.Shown()[0].type, MB_OK | MB_ICONINFORMATION);
  }
}

TEST(RegistrationPassesTest, AMissingRegistrationToolIsReportedWithItsStartError) {
  testing_support::UserFolders home;
  // One on the search path is never taken for the program folder's.
  const fs::path bin = home.Scratch().Native("bin");
  fs::create_directories(bin);
  PutRegistrationStub(bin, 0);
  home.Environment().Set("PATH", bin.string() + ":/usr/bin:/bin");
  // The empty folder is the harder case, since a tool name with no folder before it could end up
  // being looked for on the search path.
  for (const std::string& folder : {home.Scratch().path().string(), std::string()}) {
    SCOPED_TRACE(folder);
    CEnrollerTestApp app;
    app.SetArguments({L"/t", L"Kestrane", L"Showdeck.ocx"});
    myCommandLine commandLine;
    app.ParseCommandLine(commandLine);
    ui::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(RegisterFiles(folder, commandLine));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"There was an error (0x00000002) while registering\n\"Showdeck.ocx\"");
  }
  // The stub writes to an absolute path beside itself, so a run from any working folder would be
  // seen here.
  EXPECT_TRUE(RecordedRuns(bin).empty());
}

}  // namespace
