// The font, colour, dialog-control and message-box services: what scripts record and answer, and what
// happens without a user interface.
#include <gtest/gtest.h>

#include "platform/ui/color_dialog.h"
#include "platform/ui/dialog_controls.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/html_print.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/message_box.h"

namespace {

// Drives the font, colour, print, HTML-printing, dialog-control and message-box calls, both with
// nobody to answer and with scripted services. Once a scripted object exists, the plain ui:: calls
// reach it: answers queued beforehand are used up in order, and what each call asked is kept for
// checking afterwards. When the queue is empty the font and print dialogs cancel, whereas HTML
// printing reports success and an OK box answers IDOK.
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
  // The request holds the font as it was when the dialog opened, so it still shows -16 although
  // the choice has since put -21 into font.
  EXPECT_EQ(fonts.Requests()[0].font.lfHeight, -16);
  EXPECT_TRUE(fonts.Requests()[0].withColor);
  EXPECT_EQ(fonts.Requests()[0].color, RGB(1, 2, 3));
  EXPECT_EQ(fonts.Requests()[0].flags, CF_EFFECTS);
  // A null colour pointer means the caller wants no colour, and the request records that.
  EXPECT_FALSE(fonts.Requests()[1].withColor);
  // Neither the cancel nor the exhausted script touched the font, so it keeps the height chosen in
  // the first call.
  EXPECT_EQ(font.lfHeight, -21);

  ui::ScriptedColorDialog colors;
  colors.Cancel();
  colors.Choose(RGB(200, 0, 0));
  EXPECT_FALSE(ui::ChooseColor(color, CC_RGBINIT));
  EXPECT_EQ(color, RGB(9, 9, 9));
  EXPECT_TRUE(ui::ChooseColor(color, CC_RGBINIT));
  EXPECT_EQ(color, RGB(200, 0, 0));
  ASSERT_EQ(colors.Requests().size(), 2u);
  // The colour dialog opened on the colour the font dialog had returned, since the cancelled call
  // in between left it alone.
  EXPECT_EQ(colors.Requests()[1].color, RGB(9, 9, 9));
}

TEST(PrintDialog, WithoutAUserTheJobKeepsWhatItHas) {
  PRINTDLG pd;
  pd.Flags = PD_PAGENUMS;
  pd.nFromPage = 2;
  pd.nToPage = 4;
  // Unlike the font and colour dialogs, this one answers true when nobody is there, so a job goes
  // ahead with the range it was given.
  EXPECT_TRUE(ui::PrintDlg(pd));
  EXPECT_EQ(pd.Flags, PD_PAGENUMS);
  EXPECT_EQ(pd.nFromPage, 2);
  EXPECT_EQ(pd.nToPage, 4);
}

TEST(PrintDialog, ScriptsRecordTheJobAndAnswerRangesAllPagesOrCancel) {
  ui::ScriptedPrintDialog dialog;
  dialog.Choose({.from = 2, .to = 3, .copies = 2});
  dialog.Choose({});  // all pages
  dialog.Cancel();
  PRINTDLG pd;
  pd.Flags = PD_NOSELECTION;
  pd.nMaxPage = 9;
  EXPECT_TRUE(ui::PrintDlg(pd));
  // A chosen range adds PD_PAGENUMS and keeps the caller's other flags.
  EXPECT_EQ(pd.Flags, PD_NOSELECTION | PD_PAGENUMS);
  EXPECT_EQ(pd.nFromPage, 2);
  EXPECT_EQ(pd.nToPage, 3);
  EXPECT_EQ(pd.nCopies, 2);
  EXPECT_TRUE(ui::PrintDlg(pd));
  // Choosing all pages takes PD_PAGENUMS off again, and the copies go from 2 back to 1, the count
  // of an answer that names none.
  EXPECT_EQ(pd.Flags, PD_NOSELECTION);
  EXPECT_EQ(pd.nCopies, 1);
  const PRINTDLG before = pd;
  EXPECT_FALSE(ui::PrintDlg(pd));  // the cancel leaves the job alone
  EXPECT_EQ(pd.Flags, before.Flags);
  EXPECT_FALSE(ui::PrintDlg(pd));  // the script has run out
  // Every call is recorded, including the cancelled one and the one made after the script ran out.
  ASSERT_EQ(dialog.Requests().size(), 4u);
  EXPECT_EQ(dialog.Requests()[0].nMaxPage, 9);
  EXPECT_EQ(dialog.Requests()[1].Flags, PD_NOSELECTION | PD_PAGENUMS);  // opened on the range chosen before
}

TEST(HtmlPrinting, WithoutAUserNothingIsPrintedAndTheCallerHearsSo) {
  EXPECT_FALSE(ui::PrintHtmlFile(L"/tmp/report.htm"));
  ui::ScriptedHtmlPrinting printing;
  printing.Answer(false);  // the user cancelled
  EXPECT_FALSE(ui::PrintHtmlFile(L"/tmp/report.htm"));
  // No answer is left in the script, and printing then counts as done.
  EXPECT_TRUE(ui::PrintHtmlFile(L"/tmp/other.htm"));
  EXPECT_FALSE(ui::PrintHtmlFile(L""));  // no page: not even asked
  // The list holds the pages that were asked for, not those that succeeded: the cancelled report
  // is in it, the empty path is not.
  EXPECT_EQ(printing.Printed(), (std::vector<std::wstring>{L"/tmp/report.htm", L"/tmp/other.htm"}));
}

TEST(DialogControls, ControlsAreFoundByIdTheirTextsCutAndTheFocusRecorded) {
  EXPECT_EQ(ui::GetDlgItem(reinterpret_cast<HWND>(1), 5), nullptr);  // no user interface: no controls
  ui::ScriptedDialog dialog;
  dialog.SetText(100, L"12 March 2001");
  dialog.SetText(101, L"");
  EXPECT_EQ(ui::GetDlgItemText(dialog.Handle(), 100, 256), L"12 March 2001");
  // The limit counts characters of text alone, so 2 gives "12"; the Win32 call's count includes
  // the terminating zero.
  EXPECT_EQ(ui::GetDlgItemText(dialog.Handle(), 100, 2), L"12");
  EXPECT_EQ(ui::GetDlgItemText(dialog.Handle(), 999, 256), L"");
  EXPECT_EQ(ui::GetDlgItem(nullptr, 100), nullptr);
  EXPECT_EQ(ui::GetWindowText(nullptr, 256), L"");
  ui::EnableWindow(ui::GetDlgItem(dialog.Handle(), 101), false);
  EXPECT_FALSE(dialog.IsEnabled(101));
  EXPECT_TRUE(dialog.IsEnabled(100));
  ui::SetFocus(dialog.Control(101));
  // Setting the focus to null is accepted but leaves no entry, so the list checked below has two
  // numbers after three calls.
  ui::SetFocus(nullptr);
  ui::SetFocus(dialog.Control(100));
  EXPECT_EQ(dialog.Focused(), (std::vector<int>{101, 100}));
}

TEST(MessageBoxes, TheHelpTopicTravelsWithTheBox) {
  ui::ScriptedMessageBoxes boxes;
  boxes.Answer(IDCANCEL);
  EXPECT_EQ(ui::ShowMessageBox(L"text", L"", MB_OKCANCEL | MB_HELP, 80), IDCANCEL);
  // With no topic passed, the box records topic 0.
  EXPECT_EQ(ui::ShowMessageBox(L"plain", L"caption", MB_OK), IDOK);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].helpTopic, 80u);
  EXPECT_EQ(boxes.Shown()[0].type, MB_OKCANCEL | MB_HELP);
  EXPECT_EQ(boxes.Shown()[1].helpTopic, 0u);
}

}  // namespace
