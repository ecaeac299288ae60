// CColorPickHelper: what it tells when the library or an export is missing, its neutral answers
// unbound, forwarding once bound, and the custom colours it reads from the INI file.
#include <array>

#include <gtest/gtest.h>

#include "libs/huechooser/helper/color_pick_helper.h"
#include "libs/huechooser/standard_palette.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(ColorPickHelper, UnboundCallsAnswerNeutralValuesAndTouchNothing) {
  CColorPickHelper helper;
  EXPECT_FALSE(helper.IsReady());
  std::array<COLORREF, 24> colours{};
  colours.fill(5);
  int count = 77;
  EXPECT_EQ(helper.RunDialog(), 2);
  EXPECT_EQ(helper.GetCurrentlySelectedColor(), COLORREF(0));
  EXPECT_EQ(helper.GetThemeColors(colours.data(), &count), 0);
  EXPECT_EQ(helper.GetCustomColors(colours.data(), &count), 0);
  EXPECT_EQ(helper.SetThemeColors(colours.data(), 12), 0);
  EXPECT_EQ(helper.SetCustomColors(colours.data(), 24), 0);
  EXPECT_EQ(helper.SetDefaultThemeColors(colours.data(), 12), 0);
  testing_support::ScratchFolder folder;
  folder.Put("x.INI", "[HUECHOOSERHELPER_CUSTOM_COLORS]\r\nCOLOR_00=1\r\n");
  EXPECT_EQ(helper.DoModal(folder.Wide("x.INI").c_str()), 2);
  EXPECT_EQ(folder.Get("x.INI"), "[HUECHOOSERHELPER_CUSTOM_COLORS]\r\nCOLOR_00=1\r\n");
  helper.SetCurrentlySelectedColor(1, true);
  helper.ShowCustomColors(true);
  helper.ShowHSV(true);
  helper.ShowWindowExpanded(true);
  EXPECT_EQ(count, 77);
  EXPECT_EQ(colours[0], COLORREF(5));
}

TEST(ColorPickHelper, AMissingLibraryOrExportIsToldOnceAndLeavesItUnbound) {
  const struct {
    std::string path;
    std::wstring text, caption;
  } rows[] = {
      {"/nonexistent/libHuechooser.so", L"/nonexistent/libHuechooser.so: cannot open shared object file: No such file or directory",
       L"Error"},
      {OTHER_LIBRARY, L"Error loading doModal proc", L""},  // a library without the picker's exports
  };
  for (const auto& row : rows) {
    ui::ScriptedMessageBoxes boxes;
    CColorPickHelper helper;
    EXPECT_EQ(helper.Load(row.path), 1) << row.path;
    EXPECT_FALSE(helper.IsReady());
    EXPECT_EQ(helper.RunDialog(), 2);
    ASSERT_EQ(boxes.Shown().size(), 1u) << row.path;
    EXPECT_EQ(boxes.Shown()[0].text, row.text);
    EXPECT_EQ(boxes.Shown()[0].caption, row.caption);
  }
}

TEST(ColorPickHelper, BoundItForwardsToTheLibrarysState) {
  ui::ScriptedMessageBoxes boxes;
  CColorPickHelper helper;
  ASSERT_EQ(helper.Load(HUECHOOSER_LIBRARY), 0);
  EXPECT_TRUE(helper.IsReady());
  EXPECT_TRUE(boxes.Shown().empty());
  const std::array<COLORREF, 14> theme{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  EXPECT_EQ(helper.SetThemeColors(theme.data(), 14), 0);
  helper.SetCurrentlySelectedColor(0x00FACADE, false);
  std::array<COLORREF, 12> out{};
  int count = 0;
  EXPECT_EQ(helper.GetThemeColors(out.data(), &count), 0);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(out[11], COLORREF(12));
  EXPECT_EQ(helper.GetCurrentlySelectedColor(), COLORREF(0x00FACADE));
  // A second helper reaches the same state: the library stays loaded with it.
  CColorPickHelper again;
  ASSERT_EQ(again.Load(HUECHOOSER_LIBRARY), 0);
  EXPECT_EQ(again.GetCurrentlySelectedColor(), COLORREF(0x00FACADE));
  EXPECT_EQ(again.RunDialog(), -1) << "no toolkit runs here, so no dialog can be made";
}

// The stored colours reach the library before its dialog runs; a dialog that does not end with OK
// (here none can be made) writes nothing back.
TEST(ColorPickHelper, CustomColoursComeFromTheIniFileOverTheLibrarysDefaults) {
  ui::ScriptedMessageBoxes boxes;
  CColorPickHelper helper;
  ASSERT_EQ(helper.Load(HUECHOOSER_LIBRARY), 0);
  testing_support::ScratchFolder folder;
  const std::string ini =
      "[HUECHOOSERHELPER_CUSTOM_COLORS]\r\nCOLOR_03=00255\r\nCOLOR_05=\r\nCOLOR_23=16777215\r\n";
  folder.Put("x.INI", ini);
  EXPECT_EQ(helper.DoModal(folder.Wide("x.INI").c_str()), -1);
  std::array<COLORREF, 24> custom{};
  int count = 24;
  helper.GetCustomColors(custom.data(), &count);
  EXPECT_EQ(custom[3], COLORREF(255));
  EXPECT_EQ(custom[23], COLORREF(0xFFFFFF));
  // Missing and empty keys give the library's own defaults.
  for (int i : {0, 1, 5, 22}) EXPECT_EQ(custom[i], huechooser::StandardPalette()[i]) << i;
  EXPECT_EQ(folder.Get("x.INI"), ini);
}

}  // namespace
