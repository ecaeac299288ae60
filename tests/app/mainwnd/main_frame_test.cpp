// The main window on the sample case: its bars, tabs, pane and pages; the WINDOW keys of the INI file
// read at creation and written at close; its journal record of the toolbars; the print preview that
// hides the frame's windows; and the document kind that shows or hides them.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include <wx/toplevel.h>

#include "app/grid/yarnlog_view.h"
#include "app/mainwnd/presentation_frm.h"
#include "app/mainwnd/vuvazova_view.h"
#include "app/resources/resource_ids.h"
#include "core/engine/colour_helpers.h"
#include "libs/pagequilt/tile_print_preview.h"
#include "platform/mfc/message_ids.h"
#include "platform/text/encoding.h"
#include "platform/win/system_metrics.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/platform/mfc/toolkit.h"

namespace frametest {
namespace {

// The control ID that the sample case test expects the status toolbar to carry.
constexpr UINT kStatusToolbarId = 59412;

// A view that draws nothing and only counts updates. Added to the document beside the real views,
// it gets the same hints they do, so a test can tell whether a page was shown again without
// looking at the screen.
class HintCounter : public CView {
 public:
  // CView leaves OnDraw pure virtual, so the class needs this empty body before it can be
  // instantiated.
  void OnDraw(CDC*) override {}
  void OnUpdate(CView*, LPARAM hint, CObject*) override { m_nPageHints += hint == 3 ? 1 : 0; }
  int m_nPageHints = 0;
};

// Reads a tab's label through TCM_GETITEM's structure. The buffer belongs to the caller and starts
// zeroed, so an item that can't be read gives an empty string, and a label longer than 63
// characters would be cut.
CString TabText(CTabCtrl& tabs, int index) {
  wchar_t text[64] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 64;
  tabs.GetItem(index, &item);
  return text;
}

TEST_F(MainFrameTest, TheSampleCaseShowsInTheWindowWithItsBarsTabsPaneAndTexts) {
  Start({SamplePath()});
  CString title;
  Frame().GetWindowText(title);
  EXPECT_EQ(title, CString(L"Kestrane - [Dorrin Vale Employment History Sample.kcxp]"));
  EXPECT_TRUE(Frame().GetStdToolBar().IsWindowVisible());
  EXPECT_EQ(Frame().GetStatusToolbar().GetDlgCtrlID(), static_cast<int>(kStatusToolbarId));
  EXPECT_TRUE(Frame().GetStatusToolbar().IsWindowVisible());
  CCustomTabCtrl& tabs = Frame().GetTabCtrl();
  ASSERT_EQ(tabs.GetItemCount(), 3);
  EXPECT_EQ(TabText(tabs, 0), CString(L"Event Entry"));
  EXPECT_EQ(TabText(tabs, 1), CString(L"Chart"));
  EXPECT_EQ(TabText(tabs, 2), CString(L"Chronology"));
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_TRUE(Frame().GetChartListWnd().IsWindowVisible());
  EXPECT_EQ(Frame().GetCurrentPage(), 0);
  EXPECT_EQ(Frame().GetActiveView(), Frame().GetEntryView());
  // The presentation frame already exists at this point, but it must stay hidden.
  EXPECT_FALSE(Frame().GetPresentationFrm()->IsWindowVisible());

  // The pane is a child of the frame, left of the tabs, the tabs above the form window.
  CRect pane, strip, form;
  Frame().GetChartListWnd().GetWindowRect(&pane);
  tabs.GetWindowRect(&strip);
  Frame().GetFormWnd().GetWindowRect(&form);
  EXPECT_EQ(Frame().GetChartListWnd().GetParent(), &Frame());
  EXPECT_LE(pane.right, strip.left);
  EXPECT_LT(strip.top, form.top);

  // Sent rather than posted, so the handler has finished before the three texts are read below.
  Frame().SendMessage(WM_REFRESH_STATUS_TEXTS);
  CString count, range, pages;
  Frame().GetStatusToolbar().GetEventCount().GetWindowText(count);
  Frame().GetStatusToolbar().GetDateRange().GetWindowText(range);
  Frame().GetStatusToolbar().GetPageCount().GetWindowText(pages);
  EXPECT_NE(count.Find(L" events in file"), -1) << count.GetString();
  // The range must begin with "From ", hence position 0. The other two texts start with a number
  // that depends on the sample, so only their wording is looked for.
  EXPECT_EQ(range.Find(L"From "), 0) << range.GetString();
  EXPECT_NE(pages.Find(L" pages"), -1) << pages.GetString();
  mfctest::Screenshot("main_frame_entry_page.png");
}

// Compares the two files byte for byte, then opens the installed one to show that it loads under
// the same title.
TEST_F(MainFrameTest, TheExampleBesideTheProgramIsTheCommittedSampleAndOpensAsIt) {
  const std::string installed = VZ_PROGRAM_DIR "/Examples/Dorrin Vale Employment History Sample.kcxp";
  std::ifstream a(installed, std::ios::binary), b(text::ToUtf8(SamplePath()), std::ios::binary);
  const std::string installedBytes((std::istreambuf_iterator<char>(a)), {}), sampleBytes((std::istreambuf_iterator<char>(b)), {});
  // An unreadable file yields an empty string, and two empty strings would compare equal. This
  // check keeps the comparison below from passing on nothing.
  ASSERT_FALSE(sampleBytes.empty());
  EXPECT_EQ(installedBytes, sampleBytes);
  Start({text::FromUtf8(installed)});
  CString title;
  Frame().GetWindowText(title);
  EXPECT_EQ(title, CString(L"Kestrane - [Dorrin Vale Employment History Sample.kcxp]"));
}

// Takes a rectangle through the whole cycle: read from the INI file at creation, applied to the
// window, written back at close. With LEFT=30 and RIGHT=730 the width is 700; with TOP=40 and
// BOTTOM=540 the height is 500.
TEST_F(MainFrameTest, TheWindowKeysPlaceTheWindowAndClosingWritesThem) {
  WriteIni("[VERSION]\r\nINI VERSION=12\r\n[WINDOW]\r\nMAXIMIZED=0\r\nTOP=40\r\nLEFT=30\r\nBOTTOM=540\r\nRIGHT=730\r\n");
  Start();
  CRect window;
  Frame().GetWindowRect(&window);
  EXPECT_EQ(window.Width(), 700);
  EXPECT_EQ(window.Height(), 500);
  Stop();
  EXPECT_EQ(WindowKey(L"RIGHT").empty(), false);
  // Only the differences between the edges are compared, so the test still holds if the display
  // places the window somewhere other than 30, 40.
  const int left = std::stoi(WindowKey(L"LEFT")), right = std::stoi(WindowKey(L"RIGHT"));
  const int top = std::stoi(WindowKey(L"TOP")), bottom = std::stoi(WindowKey(L"BOTTOM"));
  EXPECT_EQ(right - left, 700);
  EXPECT_EQ(bottom - top, 500);
  EXPECT_EQ(WindowKey(L"MAXIMIZED"), L"0");
  EXPECT_EQ(WindowKey(L"WND_TOOL_BAR"), L"1");
  EXPECT_EQ(WindowKey(L"STATUS_BAR"), L"1");
  EXPECT_EQ(WindowKey(L"SHOW_WARNING"), L"1");
}

// One unset edge is enough to discard the other three. With TOP=-1 and the rest valid, the window
// must be 800 by 600, not 700 wide as LEFT and RIGHT would make it.
TEST_F(MainFrameTest, AnyRectangleKeyAtMinusOneLeavesTheDefaultRectangle) {
  const std::pair<const char*, const char*> keys[] = {{"TOP", "40"}, {"LEFT", "30"}, {"BOTTOM", "540"}, {"RIGHT", "730"}};
  for (const auto& [unset, ignored] : keys) {
    std::string ini = "[VERSION]\r\nINI VERSION=12\r\n[WINDOW]\r\nMAXIMIZED=0\r\n";
    // Comparing the pointers is enough here: both loops walk the same array, so key and unset are
    // the same pointer exactly when they come from the same entry.
    for (const auto& [key, value] : keys) ini += std::string(key) + "=" + (key == unset ? "-1" : value) + "\r\n";
    WriteIni(ini);
    Start();
    CRect window;
    Frame().GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(800, 600)) << unset;
    // The keys are read at creation, so each round needs a start and a stop of its own.
    Stop();
  }
}

// STATUS_BAR is absent from this INI file, so the test also covers its default: the bar is shown
// and written back as 1, while the two keys set to 0 keep their value.
TEST_F(MainFrameTest, AHiddenToolbarStartsHiddenAndIsWrittenBackHidden) {
  WriteIni("[WINDOW]\r\nWND_TOOL_BAR=0\r\nSHOW_WARNING=0\r\n");
  Start();
  EXPECT_FALSE(Frame().GetStdToolBar().IsWindowVisible());
  EXPECT_TRUE(Frame().GetStatusToolbar().IsWindowVisible());
  Stop();
  EXPECT_EQ(WindowKey(L"WND_TOOL_BAR"), L"0");
  EXPECT_EQ(WindowKey(L"STATUS_BAR"), L"1");
  EXPECT_EQ(WindowKey(L"SHOW_WARNING"), L"0");
}

TEST_F(MainFrameTest, AMinimisedFrameWritesNoPlacement) {
  WriteIni("[VERSION]\r\nINI VERSION=12\r\n[WINDOW]\r\nMAXIMIZED=0\r\nTOP=40\r\nLEFT=30\r\nBOTTOM=540\r\nRIGHT=730\r\n");
  Start();
  // Moved first, so that a placement written would differ from the one read.
  Frame().MoveWindow(100, 120, 600, 400);
  mfctest::Pump(50);
  Frame().ShowWindow(SW_MINIMIZE);
  mfctest::Pump(100);
  // Without a window manager nobody reports the minimised state: report it as one would.
  if (!Frame().IsIconic()) static_cast<wxTopLevelWindow*>(Frame().GetWx())->SetIconizeState(true);
  // If the frame did not count as minimised, the unchanged keys below would prove nothing about
  // that state.
  ASSERT_TRUE(Frame().IsIconic());
  Stop();
  // The move put the top at 120 and the right edge at 100 + 600 = 700. Finding 40 and 730
  // therefore means that closing left the old values alone.
  EXPECT_EQ(WindowKey(L"TOP"), L"40");
  EXPECT_EQ(WindowKey(L"RIGHT"), L"730");
}

// The standard toolbar's background is the button face a little lighter, the status toolbar's the face.
TEST_F(MainFrameTest, TheStandardToolbarIsALighterFaceThanTheStatusToolbar) {
  Start();
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const COLORREF lighter = AdjustColorLightness(face, 0.03f);
  // If lightening left the colour unchanged, the checks below could not tell the two toolbars
  // apart.
  ASSERT_NE(lighter, face);
  EXPECT_EQ(Frame().GetStdToolBar().GetBackgroundStart(), lighter);
  EXPECT_EQ(Frame().GetStdToolBar().GetBackgroundEnd(), lighter);
  EXPECT_EQ(Frame().GetStatusToolbar().GetBackgroundStart(), face);
  EXPECT_EQ(Frame().GetStatusToolbar().GetBackgroundEnd(), face);
}

// Activated again, the window gives the focus back to the page the user works on.
TEST_F(MainFrameTest, AnActivatedWindowGivesTheFocusToItsActiveView) {
  Start({SampleCopy()});
  Frame().SwitchPage(1, false);
  mfctest::Pump(50);
  CView* view = Frame().GetActiveView();
  ASSERT_NE(view, nullptr);
  // The focus is first moved away from the view; otherwise it might be there already, and the
  // activation would show nothing.
  Frame().GetTabCtrl().SetFocus();
  mfctest::Pump(50);
  CWnd* focus = CWnd::GetFocus();
  // Some displays grant no focus to a test window. The case is then skipped, since the result
  // would say nothing about the frame.
  if (!focus || focus->m_hWnd != Frame().GetTabCtrl().m_hWnd) GTEST_SKIP() << "the display moves no focus";
  Frame().SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
  mfctest::Pump(50);
  focus = CWnd::GetFocus();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->m_hWnd, view->m_hWnd);
}

// Follows the order a journal step needs: open the transaction, write the state before, make the
// change, write the state after. Undo then reads the first record and Redo the second.
TEST_F(MainFrameTest, ReadingTheBeforeRecordShowsTheHiddenStatusToolbarAgain) {
  Start();
  journal_test::JournalWalker walker;
  // Tells the walker which live object takes the records of this type; here it is the frame
  // itself.
  walker.On(KcxTypes::KCX_CMainFrame, [this](const cKCXobject&) -> cKCXobject* { return &Frame(); });
  Frame().jstartTransaction();
  ASSERT_TRUE(Frame().jwrite(JOURNAL_BEFORE));
  // The last FALSE asks for no delay, so the bar is already hidden when the record after the
  // change is written.
  Frame().ShowControlBar(&Frame().GetStatusToolbar(), FALSE, FALSE);
  ASSERT_TRUE(Frame().jwrite(JOURNAL_AFTER));
  ASSERT_FALSE(Frame().GetStatusToolbar().IsWindowVisible());
  ASSERT_TRUE(walker.Undo());
  EXPECT_TRUE(Frame().GetStatusToolbar().IsWindowVisible());
  EXPECT_TRUE(Frame().GetStdToolBar().IsWindowVisible());
  ASSERT_TRUE(walker.Redo());
  EXPECT_FALSE(Frame().GetStatusToolbar().IsWindowVisible());
  EXPECT_EQ(Frame().whoAmI(), CString(L"CMainFrame"));
}

TEST_F(MainFrameTest, ThePrintPreviewHidesTheFramesWindowsAndGivesThemBack) {
  Start({SamplePath()});
  Frame().SendMessage(WM_COMMAND, ID_VIEW_CHART);
  mfctest::Pump(50);
  ASSERT_EQ(Frame().GetActiveView(), Frame().GetVuvaZovaView());
  // The same five windows are checked during the preview and after it, so one that stayed hidden
  // on closing would be caught. The failure message gives its control ID.
  CWnd* windows[] = {&Frame().GetStdToolBar(), &Frame().GetStatusToolbar(), &Frame().GetChartListWnd(),
                     &Frame().GetTabCtrl(), &Frame().GetFormWnd()};
  ASSERT_NE(CTilePrintPreview::DoPrintPreview(Frame().GetVuvaZovaView(), 0, 256), 0);
  mfctest::Pump(100);
  for (CWnd* window : windows) EXPECT_FALSE(window->IsWindowVisible()) << window->GetDlgCtrlID();
  Frame().SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
  mfctest::Pump(100);
  for (CWnd* window : windows) EXPECT_TRUE(window->IsWindowVisible()) << window->GetDlgCtrlID();
  EXPECT_EQ(Frame().GetActiveView(), Frame().GetVuvaZovaView());
}

TEST_F(MainFrameTest, TheDocumentKindShowsOrHidesTheChartFeatures) {
  Start({SamplePath()});
  CStatusToolbar& status = Frame().GetStatusToolbar();
  const int pageButton = status.CommandToIndex(ID_VIEW_CHART);
  ASSERT_GE(pageButton, 0);
  // Kind 2 stands between two others so that both directions are covered: 0 hides the windows, 2
  // has to bring them back, and 7 hides them again.
  for (const WPARAM kind : {WPARAM{0}, WPARAM{2}, WPARAM{7}}) {
    const bool shown = kind == 2;
    Frame().SendMessage(WM_DOCUMENT_KIND, kind);
    EXPECT_EQ(Frame().GetFormWnd().IsWindowVisible() != FALSE, shown) << kind;
    EXPECT_EQ(Frame().GetTabCtrl().IsWindowVisible() != FALSE, shown) << kind;
    EXPECT_EQ(Frame().GetChartListWnd().IsWindowVisible() != FALSE, shown) << kind;
    EXPECT_EQ(status.IsButtonHidden(pageButton) != FALSE, !shown) << kind;
    const int presentation = Frame().GetStdToolBar().CommandToIndex(ID_PRESENTATION);
    EXPECT_EQ(Frame().GetStdToolBar().IsButtonHidden(presentation) != FALSE, !shown) << kind;
    // The toolbar item just before the presentation button has to be hidden and shown together
    // with it.
    EXPECT_EQ(Frame().GetStdToolBar().IsButtonHidden(presentation - 1) != FALSE, !shown) << kind;
  }
}

// Sends the same kind twice, changing only the selected tab, so any difference in the count comes
// from the tab. The second half also proves that the counter does receive hints, without which the
// zero in the first half would mean little.
TEST_F(MainFrameTest, OnTheChronologyTabTheDocumentKindLaysNothingOutAgain) {
  Start({SamplePath()});
  CYarnlogDoc* doc = Doc();
  ASSERT_NE(doc, nullptr);
  // Laying out again shows the current page again, which tells the views with hint 3.
  HintCounter counter;
  doc->AddView(&counter);
  Frame().GetTabCtrl().SetCurSel(2);
  Frame().SendMessage(WM_DOCUMENT_KIND, 2);
  EXPECT_EQ(counter.m_nPageHints, 0);
  Frame().GetTabCtrl().SetCurSel(0);
  Frame().SendMessage(WM_DOCUMENT_KIND, 2);
  EXPECT_GT(counter.m_nPageHints, 0);
  // The counter is a local object, so it must leave the document's list before it goes out of
  // scope. Nothing after AddView ends the test early, so a failed check still reaches this line.
  doc->RemoveView(&counter);
}

}  // namespace
}  // namespace frametest
