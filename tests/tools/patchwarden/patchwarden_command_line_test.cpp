// The update checker's command line: its switches read into the job, and the exit codes of a start
// that lacks a switch or cannot read the installed version.
#include "tools/patchwarden/patchwarden_command_line.h"

#include <gtest/gtest.h>

#include "tests/support/elf_file.h"
#include "tests/support/user_folders.h"
#include "tests/tools/patchwarden/patchwarden_bench.h"
#include "tools/patchwarden/patchwarden_app.h"

namespace {

using testing_support::UserFolders;

// The tests give CPatchwardenApp a list of words, have it parsed into a myCommandLine and look at
// the parsed fields or at the code Start returns. FullArguments supplies every required switch as
// a pair of neighbouring words, so a test can spoil one pair and leave the rest valid. StartWith
// cancels the first dialog, so a start that passes the checks ends there with kUpdateCancelled.
std::vector<std::wstring> FullArguments(const std::wstring& app) {
  return {L"/product", L"Kestrane", L"/app",     app,          L"/server",   L"127.0.0.1:1", L"/serverpath",
          L"auto",     L"/revs",    L"revs.txt", L"/temp",     L"/tmp",      L"/flipper",    L"KCXProupdater",
          L"/whatsnew", L"https://example.invalid/news"};
}

// Starts the checker on the words with a first dialog that is cancelled; the exit code.
int StartWith(const std::vector<std::wstring>& words) {
  CPatchwardenApp app;
  app.SetArguments(words);
  myCommandLine line;
  app.ParseCommandLine(line);
  patchwarden_testing::ScriptedPatchwardenUi ui;
  ui.answers = {IDCANCEL};
  return app.Start(line, ui);
}

TEST(PatchwardenCommandLineTest, SwitchesTakeTheirValues) {
  CPatchwardenApp app;
  // Covers several rules at once: names match in any case, quotes around a value are removed, a
  // later /server replaces the earlier one, and the unknown switch and the loose words disturb
  // none of the values around them.
  app.SetArguments({L"/PRODUCT", L"\"Kestrane Pro\"", L"/unknown", L"stray", L"/Server", L"first", L"/server", L"second",
                    L"plain", L"/temp", L"/tmp/with space", L"/procid", L"1A2B"});
  myCommandLine line;
  app.ParseCommandLine(line);
  EXPECT_EQ(line.m_product.str(), L"Kestrane Pro");
  EXPECT_EQ(line.m_server.str(), L"second");
  EXPECT_EQ(line.m_temp.str(), L"/tmp/with space");
  // The value stays text; it is not turned into a number while parsing.
  EXPECT_EQ(line.m_procid.str(), L"1A2B");
  EXPECT_TRUE(line.m_app.IsEmpty());
  // Product, server and temp are set, but one absent switch such as /app is enough.
  EXPECT_TRUE(line.MissesRequired());
}

TEST(PatchwardenCommandLineTest, MissingSwitchesAndUnreadableVersionsEndTheStart) {
  UserFolders folders;
  const testing_support::ScratchFolder& scratch = folders.Scratch();
  // Writes an ELF file whose version section holds the given ProductVersion and returns its path,
  // ready to be passed as /app.
  const auto versioned = [&](const std::string& name, const std::string& version) {
    scratch.Put(name, testing_support::ElfWithSections(
                          {{".vz_version", testing_support::VersionSection({{"ProductVersion", version}})}}));
    return scratch.Wide(name);
  };
  const std::wstring current = versioned("Vuruzudo", "7, 2, 1, 0");
  // Each of the eight required switches missing, or given empty.
  const std::vector<std::wstring> full = FullArguments(current);
  // Steps by two because i is a switch and i + 1 its value: at i = 2, /app and its path are
  // removed together and the other seven pairs stay.
  for (size_t i = 0; i < full.size(); i += 2) {
    std::vector<std::wstring> missing = full;
    missing.erase(missing.begin() + static_cast<std::ptrdiff_t>(i), missing.begin() + static_cast<std::ptrdiff_t>(i) + 2);
    EXPECT_EQ(StartWith(missing), kUpdateMissingSwitch) << text::ToUtf8(full[i]);
    std::vector<std::wstring> empty = full;
    // The word is two quote characters, which parsing strips to nothing, so the switch is present
    // but its value is empty.
    empty[i + 1] = L"\"\"";
    EXPECT_EQ(StartWith(empty), kUpdateMissingSwitch) << text::ToUtf8(full[i]);
  }
  // Only the /app file differs between the rows, so it alone decides the code. Four zeros can be
  // read but count as no version, while three numbers instead of four are as unreadable as a file
  // that does not exist. The first row shows that a good version reaches the dialog.
  const std::pair<std::wstring, int> versions[] = {
      {current, kUpdateCancelled},
      {versioned("Zero", "0, 0, 0, 0"), kUpdateNoVersion},
      {versioned("Three", "7, 2, 1"), kUpdateVersionUnreadable},
      {scratch.Wide("missing"), kUpdateVersionUnreadable},
  };
  for (const auto& [app, code] : versions) EXPECT_EQ(StartWith(FullArguments(app)), code) << text::ToUtf8(app);
}

}  // namespace
