// The default program of a file's type: xdg-mime's answers and the desktop entry they name.
#include "platform/proc/find_executable.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

#include "platform/proc/program_output.h"
#include "platform/proc/shell_execute.h"
#include "platform/text/encoding.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/user_folders.h"

namespace {

using testing_support::FakeDesktop;
using testing_support::UserFolders;

// Looks up the program for a file type against a throwaway home folder and a fake desktop, whose
// default entry each test writes or names itself. Lookups go through one helper that seeds the
// result buffer with a marker word, so a failed lookup must leave the caller's buffer alone as
// well as return its code. The last test covers running a program and reading its output.
std::wstring Found(const std::wstring& file, INT_PTR* code) {
  wchar_t result[MAX_PATH] = L"untouched";
  *code = FindExecutableW(file.c_str(), nullptr, result);
  return result;
}

TEST(FindExecutableTest, TheTypesDefaultEntryNamesTheProgram) {
  UserFolders user;
  FakeDesktop desktop(user, "reader.desktop");
  user.Scratch().Put("brief.pdf", "%PDF");
  struct Case {
    const char* entry;
    INT_PTR code;
    std::wstring program;
  };
  const std::wstring reader = text::FromUtf8((user.Scratch().path() / "bin/reader").string());
  const Case cases[] = {
      {"[Desktop Entry]\nName=Reader\nExec=reader --open %U\n", kShellSuccess, reader},
      {"[Desktop Entry]\nExec=\"/opt/Some Reader/run\" %f\n", kShellSuccess, L"/opt/Some Reader/run"},
      {"[Desktop Action New]\nExec=other\n[Desktop Entry]\nExec=reader\n", kShellSuccess, reader},
      {"[Desktop Entry]\nExec=not-installed %f\n", SE_ERR_NOASSOC, L"untouched"},
      {"[Desktop Entry]\nName=No program\n", SE_ERR_NOASSOC, L"untouched"},
  };
  for (const Case& c : cases) {
    // The temporary stream truncates the old entry and closes at the end of this statement, so the
    // lookup below reads the new text in full.
    std::ofstream(desktop.Applications() / "reader.desktop") << c.entry;
    INT_PTR code = 0;
    EXPECT_EQ(Found(user.Scratch().Wide("brief.pdf"), &code), c.program) << c.entry;
    EXPECT_EQ(code, c.code) << c.entry;
  }
  INT_PTR code = 0;
  EXPECT_EQ(Found(user.Scratch().Wide("missing.pdf"), &code), L"untouched");
  EXPECT_EQ(code, SE_ERR_FNF);
}

TEST(FindExecutableTest, AnEntryNameThatLeavesItsFolderFindsNothing) {
  UserFolders user;
  FakeDesktop desktop(user, "../../evil.desktop");
  user.Scratch().Put("brief.pdf", "%PDF");
  // The entry exists and names a real program, so only the refusal of the name can make the lookup
  // fail.
  std::ofstream(user.Home() / ".local/evil.desktop") << "[Desktop Entry]\nExec=/bin/sh\n";
  INT_PTR code = 0;
  EXPECT_EQ(Found(user.Scratch().Wide("brief.pdf"), &code), L"untouched");
  EXPECT_EQ(code, SE_ERR_NOASSOC);
}

TEST(ProgramOutputTest, ReadsTheOutputOfAProgramThatSucceeds) {
  EXPECT_EQ(proc::ProgramOutput({"printf", "a b\\n"}), "a b\n");
  // The limit cuts the output and is no failure: six characters printed, three returned.
  EXPECT_EQ(proc::ProgramOutput({"printf", "abcdef"}, 3), "abc");
  // A non-zero exit gives no value at all, which differs from an empty output.
  EXPECT_EQ(proc::ProgramOutput({"false"}), std::nullopt);
  EXPECT_EQ(proc::ProgramOutput({"no-such-program-here"}), std::nullopt);
  EXPECT_EQ(proc::ProgramOutput({}), std::nullopt);
}

}  // namespace
