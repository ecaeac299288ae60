// The font, colour, dialog-control and message-box services: what scripts record and answer, and what
// happens without a user interface.
#include <gtest/gtest.h>

#include "platform/ui/color_dialog.h"
#include "platform/ui/dialog_controls.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/message_box.h"

namespace {

LOGFONTW Font(LONG height, const wchar_t* face) {
  LOGFONTW font{};
  font.lfHeight = height;
  SetFaceName(font, face);
  return font;
}

TEST(ChoiceDialogs, WithoutAUserEveryChoiceIsCancelledAndNothingChanges) {
  LOGFONTW font = Font(-16, L"Arial");
  COLORREF color = RGB(1, 2, 3);
  EXPECT_FALSE(ui::ChooseFont(font, &color, CF_SCREENFONTS));
  EXPECT_FALSE(ui::ChooseColor(color, CC_RGBINIT));
  EXPECT_EQ(font.lfHeight, -16);
  EXPECT_EQ(color, RGB(1, 2, 3));
}

TEST(ChoiceDialogs, ScriptsRecordWhatEachDialogOpenedOnAndAnswerInTurn) {
  ui::ScriptedFontDialog fonts;
  fonts.Choose(Font(-21, L"Courier New"), RGB(9, 9, 9));
  fonts.Cancel();
  LOGFONTW font = Font(-16, L"Arial");
  COLORREF color = RGB(1, 2, 3);
  EXPECT_TRUE(ui::ChooseFont(font, &color, CF_EFFECTS));
  EXPECT_EQ(font.lfHeight, -21);
  EXPECT_EQ(GetFaceName(font), L"Courier New");
  EXPECT_EQ(color, RGB(9, 9, 9));
  EXPECT_FALSE(ui::ChooseFont(font, nullptr, 0));  // the cancel
  EXPECT_FALSE(ui::ChooseFont(font, nullptr, 0));  // the script has run out
  ASSERT_EQ(fonts.Requests().size(), 3u);
  EXPECT_EQ(fonts.Requests()[0].font.lfHeight, -16);
  EXPECT_TRUE(fonts.Requests()[0].withColor);
  EXPECT_EQ(fonts.Requests()[0].color, RGB(1, 2, 3));
  EXPECT_EQ(fonts.Requests()[0].flags, CF_EFFECTS);
  EXPECT_FALSE(fonts.Requests()[1].withColor);
  EXPECT_EQ(font.lfHeight, -21);

  ui::ScriptedColorDialog colors;
  colors.Cancel();
  colors.Choose(RGB(200, 0, 0));
  EXPECT_FALSE(ui::ChooseColor(color, CC_RGBINIT));
  EXPECT_EQ(color, RGB(9, 9, 9));
  EXPECT_TRUE(ui::ChooseColor(color, CC_RGBINIT));
  EXPECT_EQ(color, RGB(200, 0, 0));
  ASSERT_EQ(colors.Requests().size(), 2u);
  EXPECT_EQ(colors.Requests()[1].color, RGB(9, 9, 9));
}

TEST(DialogControls, ControlsAreFoundByIdTheirTextsCutAndTheFocusRecorded) {
  EXPECT_EQ(ui::GetDlgItem(reinterpret_cast<HWND>(1), 5), nullptr);  // no user interface: no controls
  ui::ScriptedDialog dialog;
  dialog.SetText(100, L"12 March 2001");
  dialog.SetText(101, L"");
  EXPECT_EQ(ui::GetDlgItemText(dialog.Handle(), 100, 256), L"12 March 2001");
  EXPECT_EQ(ui::GetDlgItemText(dialog.Handle(), 100, 2), L"12");
  EXPECT_EQ(ui::GetDlgItemText(dialog.Handle(), 999, 256), L"");
  EXPECT_EQ(ui::GetDlgItem(nullptr, 100), nullptr);
  EXPECT_EQ(ui::GetWindowText(nullptr, 256), L"");
  ui::EnableWindow(ui::GetDlgItem(dialog.Handle(), 101), false);
  EXPECT_FALSE(dialog.IsEnabled(101));
  EXPECT_TRUE(dialog.IsEnabled(100));
  ui::SetFocus(dialog.Control(101));
  ui::SetFocus(nullptr);
  ui::SetFocus(dialog.Control(100));
  EXPECT_EQ(dialog.Focused(), (std::vector<int>{101, 100}));
}

TEST(MessageBoxes, TheHelpTopicTravelsWithTheBox) {
  ui::ScriptedMessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  EXPECT_EQ(ui::ShowMessageBox(L"text", L"", MB_OKCANCEL | MB_HELP, 80), IDCANCEL);
  EXPECT_EQ(ui::ShowMessageBox(L"plain", L"caption", MB_OK), IDOK);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].helpTopic, 80u);
  EXPECT_EQ(boxes.Shown()[0].type, MB_OKCANCEL | MB_HELP);
  EXPECT_EQ(boxes.Shown()[1].helpTopic, 0u);
}

}  // namespace
