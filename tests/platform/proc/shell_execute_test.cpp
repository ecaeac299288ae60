// Starting programs and opening files without a shell.
#include "platform/proc/shell_execute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/proc/start_program.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;
using Argv = std::vector<std::string>;

// Checks starting programs directly and opening files and addresses through xdg-open. The first
// two tests run real programs and look for their traces in a scratch folder. The later ones keep a
// recorder in scope, which notes each argument list instead of running it and answers with the
// error code it was given, so the exact arguments can be compared. Questions to the user go to
// scripted message boxes, which must also be in scope before the call.
TEST(StartProgram, SpawnsWithoutAShell) {
  EXPECT_EQ(proc::StartProgram({"true"}), 0);
  EXPECT_EQ(proc::StartProgram({"/nonexistent/program"}), ENOENT);
  EXPECT_EQ(proc::StartProgram({}), EINVAL);
  // A shell would split this argument at the blank and the semicolon; the program gets it whole.
  ScratchFolder folder;
  const std::filesystem::path whole = folder.Native("a; b");
  ASSERT_EQ(proc::StartProgram({"touch", whole.string()}), 0);
  // The start returns without waiting for touch to finish, so this polls up to 500 times 10 ms,
  // about five seconds, and stops as soon as the file is there.
  for (int i = 0; i < 500 && !std::filesystem::exists(whole); ++i) ::usleep(10000);
  EXPECT_TRUE(std::filesystem::exists(whole));
  // A split at the blank alone would have made touch create this name.
  EXPECT_FALSE(std::filesystem::exists(folder.Native("a;")));
}

TEST(StartProgram, AKeptProgramRunsInItsFolderAndIsWaitedForWithItsExitCode) {
  ScratchFolder folder;
  pid_t pid = 0;
  // The blank stays inside the one argument, and the program's current folder is the one asked for.
  ASSERT_EQ(proc::StartProgramKeepingId({"sh", "-c", "sleep 0.3; pwd > \"$0\"; exit 7", "where it ran"},
                                        folder.Native("").string(), pid),
            0);
  ASSERT_GT(pid, 0);
  // The script sleeps 0.3 seconds, so a wait of 20 ms must run out with the program still going.
  EXPECT_FALSE(proc::WaitForProgramEnd(pid, std::chrono::milliseconds(20)));
  int code = 0;
  bool ended = false;
  // The exit code counts only once the wait answers true; the bound of 500 rounds keeps a hung
  // program from blocking the test for ever.
  for (int i = 0; i < 500 && !ended; ++i) ended = proc::WaitForProgramEnd(pid, std::chrono::milliseconds(20), &code);
  ASSERT_TRUE(ended);
  EXPECT_EQ(code, 7);
  // sh takes the argument after the script as $0, and the redirect is relative. Finding the file
  // here proves both the unsplit name and the folder the program ran in.
  EXPECT_TRUE(std::filesystem::exists(folder.Native("where it ran")));
  EXPECT_EQ(proc::StartProgramKeepingId({"/nonexistent/program"}, {}, pid), ENOENT);

  // A recorded start runs nothing and has ended at once.
  proc::RecordedPrograms recorded(0);
  EXPECT_EQ(proc::StartProgramKeepingId({"prog", "a b"}, "/tmp", pid), 0);
  // Zero stands for a start that was only recorded, and the wait below must take it as already
  // ended with code 0.
  EXPECT_EQ(pid, 0);
  EXPECT_TRUE(proc::WaitForProgramEnd(pid, std::chrono::milliseconds(0), &code));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(recorded.Started(), (std::vector<Argv>{{"prog", "a b"}}));
}

TEST(ShellExecute, OpensFilesAndAddressesWithXdgOpen) {
  ScratchFolder folder;
  folder.Put("Brief.pdf", "%PDF");
  const std::string native = folder.Native("Brief.pdf").string();
  // Builds the stored form of an existing file: /tmp/x/Brief.pdf becomes C:\tmp\x\BRIEF.PDF. The
  // expected argument is the native path with its real capitals, so the drive, the slashes and the
  // case must all be resolved.
  std::wstring stored = L"C:" + folder.Wide("BRIEF.PDF");
  for (wchar_t& c : stored) if (c == L'/') c = L'\\';

  struct Case {
    const char* what;
    std::wstring verb, target;
    INT_PTR result;
    Argv argv;  // empty: nothing started
  } cases[] = {
      {"stored Windows form", L"", stored, kShellSuccess, {"xdg-open", native}},
      {"open verb", L"open", folder.Wide("Brief.pdf"), kShellSuccess, {"xdg-open", native}},
      {"web address", L"", L"HTTPS://example.org/a b", kShellSuccess, {"xdg-open", "HTTPS://example.org/a b"}},
      {"mail address", L"", L"mailto:a@b.c", kShellSuccess, {"xdg-open", "mailto:a@b.c"}},
      {"file address refused", L"", L"file:///etc/passwd", SE_ERR_FNF, {}},
      {"missing file", L"", folder.Wide("gone.pdf"), SE_ERR_FNF, {}},
      {"empty target", L"", L"", SE_ERR_FNF, {}},
      {"unknown verb", L"print", folder.Wide("Brief.pdf"), SE_ERR_NOASSOC, {}},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case keeps the starts of earlier cases out of the comparison.
    proc::RecordedPrograms programs;
    EXPECT_EQ(proc::ShellExecute(c.verb, c.target), c.result) << c.what;
    std::vector<Argv> expected;
    // No start means an empty list, not a list holding one empty argument list.
    if (!c.argv.empty()) expected.push_back(c.argv);
    EXPECT_EQ(programs.Started(), expected) << c.what;
  }
}

TEST(ShellExecute, AStartFailureIsReported) {
  ScratchFolder folder;
  folder.Put("a.txt", "x");
  proc::RecordedPrograms programs(ENOENT);  // no xdg-open on this machine
  // The file exists, so the missing opener is reported as no association rather than as file not
  // found.
  EXPECT_EQ(proc::ShellExecute(L"", folder.Wide("a.txt")), SE_ERR_NOASSOC);
}

TEST(ShellExecute, ProgramsAndDesktopEntriesAskFirst) {
  ScratchFolder folder;
  folder.Put("tool.sh", "#!/bin/sh\n");
  ::chmod(folder.Native("tool.sh").c_str(), 0755);
  // This entry is not given an execute bit here and its ending is in capitals, yet it must ask
  // just as the script does.
  folder.Put("evil.DESKTOP", "[Desktop Entry]\nExec=rm -rf ~\n");
  for (const char* name : {"tool.sh", "evil.DESKTOP"}) {
    const std::wstring target = folder.Wide(name);
    {
      ui::ScriptedMessageBoxes boxes;  // no answer scripted: the default button, No
      proc::RecordedPrograms programs;
      EXPECT_EQ(proc::ShellExecute(L"", target), SE_ERR_ACCESSDENIED) << name;
      EXPECT_TRUE(programs.Started().empty()) << name;
      ASSERT_EQ(boxes.Shown().size(), 1u);
      // The mask drops the icon and default-button flags, leaving only the set of buttons to
      // compare.
      EXPECT_EQ(boxes.Shown()[0].type & MB_TYPEMASK, MB_YESNO);
    }
    ui::ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
    proc::RecordedPrograms programs;
    EXPECT_EQ(proc::ShellExecute(L"", target), kShellSuccess) << name;
    EXPECT_EQ(programs.Started(), (std::vector<Argv>{{"xdg-open", folder.Native(name).string()}})) << name;
  }
  // A plain document asks nothing.
  folder.Put("note.txt", "x");
  ui::ScriptedMessageBoxes boxes;
  proc::RecordedPrograms programs;
  EXPECT_EQ(proc::ShellExecute(L"", folder.Wide("note.txt")), kShellSuccess);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST(ShellExecute, PresentNeedsTheMainProgramBesideThisOne) {
  ScratchFolder folder;
  folder.Put("case.kcxz", "PK");
  proc::RecordedPrograms programs;
  // The test program has no main program beside it.
  EXPECT_EQ(proc::ShellExecute(L"Present", folder.Wide("case.kcxz")), SE_ERR_NOASSOC);
  // A web address is fine for a plain open, but this verb needs a file.
  EXPECT_EQ(proc::ShellExecute(L"Present", L"https://example.org/"), SE_ERR_FNF);
  // Neither call may fall back to xdg-open.
  EXPECT_TRUE(programs.Started().empty());
}

}  // namespace
