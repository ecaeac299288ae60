// The "Chart" page as the time-line view shows it: the sample case at half size with two selected
// events and their marks, compared with a small reference picture.
#include <gtest/gtest.h>

#include <wx/window.h>

#include "tests/app/mainwnd/vuvazova_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace timeline_view {
namespace {

TEST_F(TimelineViewTest, TheSampleCaseWithTwoSelectedEvents) {
  m_view->MoveWindow(0, 0, 400, 300);
  Settle();
  OpenSample();
  m_view->SetZoom(0.5);
  for (long i : {2L, 5L}) {
    ASSERT_TRUE(Event(i).IsVisible());
    m_view->m_Selection.SelectBarEvent(&Event(i), false);
  }
  m_view->ReloadSelectionHandles();
  m_view->SetHandleMode(nullptr, CSelectionHandler::kMarksOnly);
  m_frame->GetWx()->Raise();
  m_view->Invalidate();
  Settle();
  mfctest::Screenshot("mainwnd-timeline-view-selection.png");

  EXPECT_LT(testing_support::DifferenceFromReference(*Paint(), "timeline_view_selection.png", "mainwnd"), 0.01);
}

}  // namespace
}  // namespace timeline_view
