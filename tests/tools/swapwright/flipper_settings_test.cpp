// The swapper's settings from "flipper.ini" and its command line.
#include "tools/swapwright/flipper_opts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/user_folders.h"
#include "tools/swapwright/flipper_app.h"
#include "utility/folders.h"

namespace {

// Resolves the settings file inside the user data folder, which each settings test redirects to a
// scratch home first; the tests then load options from that file or parse a command line without
// running the swapper.
std::filesystem::path FlipperIni() {
  wchar_t ini[MAX_PATH] = L"flipper.ini";
  MapToUserDataFolder(ini, ini);
  return text::ToUtf8(ini);
}

TEST(FlipperSettingsTest, MissingKeysTakeTheirDefaultsAndEmptyOnesStayEmpty) {
  testing_support::UserFolders home;
  CFlipperOpts fresh;
  fresh.Load();
  EXPECT_TRUE(std::filesystem::exists(FlipperIni())) << "created empty";
  EXPECT_EQ(fresh.m_productName, "Plotwrane Professional");
  EXPECT_EQ(fresh.m_updateLog, "KCXProupdater.LOG");
  EXPECT_EQ(fresh.m_exeName, "Vuruzudo");
  // NAME is set, "EXE NAME" is present but empty, and the log's key is absent: only the absent one
  // takes its default.
  std::ofstream(FlipperIni()) << "[PRODUCT]\nNAME=Kestrane\nEXE NAME=\n";
  CFlipperOpts written;
  written.Load();
  EXPECT_EQ(written.m_productName, "Kestrane");
  EXPECT_EQ(written.m_updateLog, "KCXProupdater.LOG");
  EXPECT_EQ(written.m_exeName, "");
}

TEST(FlipperSettingsTest, TheLastPlainWordIsTheListAndAnHSwitchTheProcessToWaitFor) {
  CFlipperWApp app;
  // The second plain word replaces the first, and the switch between them does not disturb that.
  app.SetArguments({L"/tmp/first.txt", L"/H00001A2B", L"/home/u/with space/FLIPS.TXT"});
  myCommandLine line;
  app.ParseCommandLine(line);
  EXPECT_EQ(line.m_flipList.str(), L"/home/u/with space/FLIPS.TXT");
  EXPECT_EQ(line.m_processId, 0x1A2B);
}

}  // namespace
