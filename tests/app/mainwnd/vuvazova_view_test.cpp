// The time-line view on a new document: its chart, the scroll area that follows the printable page,
// the document's update hints, its undo record and its zoom commands.
#include <gtest/gtest.h>

#include "app/shell/frame_messages.h"
#include "core/devices/convert_pix.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/platform/mfc/toolkit.h"

namespace timeline_view {
namespace {

TEST_F(TimelineViewTest, ShowsTheDocumentsBarChartWithTheScrollAreaOfItsPages) {
  EXPECT_EQ(m_view->GetChart(), Chart());
  EXPECT_EQ(m_view->GetChartType(), KcxTypes::KCX_TIMELINE);
  EXPECT_EQ(m_view->whoAmI(), L"CVuvaZovaView");
  EXPECT_EQ(m_view->getType(), KcxTypes::KCX_CVuvaZovaView);

  double width = 0, height = 0;
  m_doc->GetPrintableAreaInches(width, height);
  EXPECT_EQ(Chart()->GetOptions().GetPageSize().cx, width) << "the printable page is the chart's page";
  EXPECT_EQ(Chart()->GetOptions().GetPageSize().cy, height);

  // The chart made one page wider: the scroll range covers one more page across.
  const CSize before = m_view->GetTotalSize();
  CTRect<double> rect = Chart()->GetChartRect();
  // Only the right edge moves, to two page widths from the left; top and bottom stay, so the
  // height of the scroll area must not change.
  Chart()->SetChartRect(CTRect<double>(rect.left, rect.top, rect.left + 2 * width, rect.bottom));
  // Emptied here so that the count below covers only what the recalculation sends.
  m_frame->m_heard.clear();
  m_view->RecalcScrollSizes();
  Settle();
  const CSize after = m_view->GetTotalSize();
  EXPECT_EQ(after.cy, before.cy);
  // Ten pixels of the width do not grow with the pages, so they come off both sides before
  // doubling: 810 before would call for 1610 after, give or take 2.
  EXPECT_NEAR(after.cx - 10, 2 * (before.cx - 10), 2);
  EXPECT_EQ(m_frame->Count(WM_REFRESH_STATUS_TEXTS), 1) << "the main window refreshes its page count";
}

TEST_F(TimelineViewTest, ANewOrOpenedDocumentResetsZoomAndScrollASavedOneOnlyTheSelection) {
  struct Case {
    LPARAM hint;
    bool zoomReset, selectionReset, relayout;
  };
  // Hint 6 keeps the zoom at 2.0 yet drops the selection and asks for a new layout; 7 and 3 leave
  // all three alone.
  for (const Case c : {Case{4, true, true, true}, Case{5, true, true, true}, Case{6, false, true, true},
                       Case{7, false, false, false}, Case{3, false, false, false}}) {
    SCOPED_TRACE(c.hint);
    // Each pass starts away from the reset state, at zoom 2.0 with one object selected, so that a
    // reset and no reset give different results.
    m_view->SetZoom(2.0);
    m_view->m_Selection.SelectLegend(&Chart()->GetLegend(), false);
    m_frame->m_heard.clear();
    m_view->OnUpdate(nullptr, c.hint, nullptr);
    EXPECT_EQ(m_view->GetZoom(), c.zoomReset ? 1.0 : 2.0);
    EXPECT_EQ(m_view->m_Selection.GetCount(), c.selectionReset ? 0 : 1);
    // A failed count must stop the test here, because the next line reads the last message heard
    // and the list could be empty.
    ASSERT_EQ(m_frame->Count(WM_RELAYOUT), c.relayout ? 1 : 0);
    if (c.relayout) EXPECT_EQ(m_frame->m_heard.back().wParam, 1u) << "the page is measured again";
    m_view->m_Selection.Clear();
  }
}

TEST_F(TimelineViewTest, FitToWindowStaysFittedAcrossResizes) {
  m_view->SendMessage(WM_COMMAND, 12935, 0);
  ASSERT_TRUE(m_view->IsFitToWindow());
  const double fitted = m_view->GetZoom();
  m_view->MoveWindow(0, 0, kWidth / 2, kHeight / 2);
  Settle();
  EXPECT_TRUE(m_view->IsFitToWindow());
  // Half the window in both directions needs a smaller zoom, which shows that the resize computed
  // the fit anew.
  EXPECT_LT(m_view->GetZoom(), fitted);
  m_view->SendMessage(WM_COMMAND, 12870, 0);  // zoom in leaves fitting
  EXPECT_FALSE(m_view->IsFitToWindow());
}

TEST_F(TimelineViewTest, ItsUndoRecordCarriesZoomAndFit) {
  journal_test::JournalWalker walker;
  // Undo and redo look up the object to restore by its type; this hands them the live view.
  walker.On(KcxTypes::KCX_CVuvaZovaView, [this](const cKCXobject&) -> cKCXobject* { return m_view; });
  m_view->SetZoom(1.5);
  m_view->jstartTransaction();
  // The record before the change holds 1.5 and the one after it 0.5, so each must be written on
  // its own side of the second SetZoom.
  ASSERT_TRUE(m_view->jwrite(JOURNAL_BEFORE));
  m_view->SetZoom(0.5);
  ASSERT_TRUE(m_view->jwrite(JOURNAL_AFTER));
  ASSERT_TRUE(walker.Undo());
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1.5);
  ASSERT_TRUE(walker.Redo());
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 0.5);
}

}  // namespace
}  // namespace timeline_view
