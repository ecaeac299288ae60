// The application object: exit work after a failed start, the command line's switches and paths, and the
// profile file.
#include <gtest/gtest.h>

#include <wx/toplevel.h>

#include "platform/io/private_profile.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using mfctest::DemoRun;

TEST(Application, AFailedStartStillRunsTheExitWorkAndLeavesNoWindow) {
  // Skipped, not failed, where no display is available, since the application needs the window
  // toolkit.
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  demo::CDemoApp app;
  app.SetArguments({L"/failstart"});
  EXPECT_EQ(app.RunInstance(), 1);
  EXPECT_EQ(app.m_nExitInstanceCalls, 1);
  // The toolkit may put off destroying a window until events are handled, so some are processed
  // before windows are counted.
  mfctest::Pump(20);
  EXPECT_TRUE(wxTopLevelWindows.empty());
}

// The job names a file that does not exist. With nobody there to answer a message, the failure has
// to show in the exit code, and 3 differs from the 1 of a failed start.
TEST(Application, AFailingUnattendedJobExitsNonZeroWithoutAWindowLeft) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  demo::CDemoApp app;
  app.SetArguments({L"/print", text::FromUtf8(mfctest::OutputPath("never.pdf")), L"/nonexistent/case.demo"});
  EXPECT_EQ(app.RunInstance(), 3);
  EXPECT_TRUE(app.IsUnattended());
  EXPECT_EQ(app.m_nExitInstanceCalls, 1);
  mfctest::Pump(20);
  EXPECT_TRUE(wxTopLevelWindows.empty());
}

// A word counts as a switch only if its whole name matches, whatever its case; anything else is a
// path, even with a leading slash. The first path wins and later ones are ignored.
TEST(CommandLine, OnlyTheProgramsSwitchNamesAreSwitches) {
  struct Case {
    std::vector<std::wstring> words;
    const wchar_t* file;
    const wchar_t* pdf;
    bool print;
  };
  const Case cases[] = {
      {{L"/tmp/case.demo"}, L"/tmp/case.demo", L"", false},
      {{L"/PRINT", L"/tmp/out.pdf", L"/tmp/case.demo"}, L"/tmp/case.demo", L"/tmp/out.pdf", true},
      {{L"/printer", L"a.demo"}, L"/printer", L"", false},  // not a switch name: a path
      {{L"first.demo", L"second.demo"}, L"first.demo", L"", false},
  };
  for (const Case& c : cases) {
    // A new application and a new result object for each row, so no switch carries over from the
    // row before.
    demo::CDemoApp app;
    app.SetArguments(c.words);
    demo::CDemoCommandLine info;
    app.ParseCommandLine(info);
    EXPECT_EQ(info.m_strFileName, CString(c.file)) << text::ToUtf8(c.words[0]);
    EXPECT_EQ(info.m_strPrintPath, CString(c.pdf)) << text::ToUtf8(c.words[0]);
    EXPECT_EQ(info.m_bPrint != FALSE, c.print) << text::ToUtf8(c.words[0]);
    // The command stays FileOpen in the printing row too; printing is told apart by its own flag.
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
  }
}

TEST(Profile, KeysAreFoundWithoutRegardToCaseAndRemovedByNull) {
  const std::string path = mfctest::OutputPath("profile.INI");
  // Removes what an earlier run may have left, because the first check relies on there being no
  // file.
  std::remove(path.c_str());
  const std::wstring profile = text::FromUtf8(path);
  const wchar_t* file = profile.c_str();
  EXPECT_EQ(io::ReadProfileValue(profile, L"APP", L"KEY"), std::nullopt);
  ASSERT_TRUE(WritePrivateProfileStringW(L"APP", L"Key", L"one", file));
  ASSERT_TRUE(WritePrivateProfileStringW(L"WINDOW", L"TOP", L"10", file));
  // Section and key both differ in case from the first write, so this must replace "one" and not
  // add a second entry.
  ASSERT_TRUE(WritePrivateProfileStringW(L"app", L"KEY", L"two", file));
  EXPECT_EQ(io::ReadProfileValue(profile, L"App", L"key"), L"two");
  EXPECT_EQ(io::ReadProfileValue(profile, L"WINDOW", L"TOP"), L"10");
  // A null value removes the key; the entry in the other section must outlive it.
  ASSERT_TRUE(WritePrivateProfileStringW(L"APP", L"KEY", nullptr, file));
  EXPECT_EQ(io::ReadProfileValue(profile, L"APP", L"KEY"), std::nullopt);
  EXPECT_EQ(io::ReadProfileValue(profile, L"WINDOW", L"TOP"), L"10");
}

TEST(Profile, TheApplicationReadsNumbersFromItsProfile) {
  DemoRun run;
  run.App().WriteProfileInt(L"WINDOW", L"MAXIMIZED", 1);
  // The fallback of 0 differs from the stored 1, so a value that was not found could not pass.
  EXPECT_EQ(run.App().GetProfileInt(L"WINDOW", L"MAXIMIZED", 0), 1u);
  EXPECT_EQ(run.App().GetProfileInt(L"WINDOW", L"ABSENT", 7), 7u);
}

}  // namespace
