// Dragging the time-line view's objects with the mouse through the chart view base, on the sample case:
// a bar event keeps its size, a time axis keeps its place while the rest of the selection moves, and
// each drag is one undo step.
#include <gtest/gtest.h>

#include <wx/window.h>

#include "tests/app/mainwnd/vuvazova_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace timeline_view {
namespace {

class TimelineDrag : public TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    OpenSample();
    m_frame->GetWx()->Raise();
    Settle();
    RestartJournal();
  }
  void Down(CPoint p, UINT keys = 0) { m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y)); }
  void Move(CPoint p) { m_view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
  void Up(CPoint p, UINT keys = 0) { m_view->SendMessage(WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y)); }
  void Click(CPoint p, UINT keys = 0) {
    Down(p, keys);
    Up(p, keys);
  }
  void Drag(CPoint from, CPoint to) {
    Down(from);
    Move(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    Move(to);
    Up(to);
  }
  CPoint Centre(const CTRect<double>& r) {
    return m_view->ChartPointToClient(CTPoint<double>((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  }
  // A visible event whose node lies inside the window.
  long ShownEvent() {
    CRect client;
    m_view->GetClientRect(&client);
    for (long i = 0; i < Chart()->BrosLength(); ++i) {
      if (Event(i).IsVisible() && client.PtInRect(Centre(Event(i).GetNode()))) return i;
    }
    return -1;
  }
};

TEST_F(TimelineDrag, AResizeHandleOfABarEventChangesNothing) {
  const long k = ShownEvent();
  ASSERT_GE(k, 0);
  Click(Centre(Event(k).GetNode()));
  ASSERT_EQ(m_view->m_Selection.m_BarEvents.Length(), 1);
  const std::vector<CTRect<double>> before = EventPlaces();
  // Just outside the node's bottom-right corner, where its resize handle sits.
  const CTRect<double> node = Event(k).GetNode();
  const CPoint corner = m_view->ChartPointToClient(CTPoint<double>(node.right, node.bottom));
  const CPoint handle(corner.x + CSelectionHandler::kHandleSize / 2, corner.y + CSelectionHandler::kHandleSize / 2);
  // No handle is offered there, and a drag from it moves nothing.
  EXPECT_EQ(m_view->HitTestSelectionHandles(handle), 0);
  Drag(handle, CPoint(handle.x + 40, handle.y + 30));
  EXPECT_EQ(EventPlaces(), before);
  // Nor does a resize that reaches the view with other objects' handles.
  Click(Centre(node));
  RectGroup& group = m_view->m_SelectionHandler.GetGroup(0);
  ASSERT_EQ(group.GetBarEvent(), &Event(k));
  CTRect<double> larger = group.GetBounds();
  larger.InflateRect(0.5, 0.5);
  m_view->ApplyTrackedRect(&group, CSelectionHandler::kResize, group.GetBounds(), larger);
  EXPECT_EQ(EventPlaces(), before);
}

TEST_F(TimelineDrag, MovingASelectionWithTheTimeAxisMovesTheOthersAndLeavesTheAxisAsOneStep) {
  const long k = ShownEvent();
  ASSERT_GE(k, 0);
  CDeviceAxis& axis = Chart()->GetAxis();
  const CTRect<double> axisBefore = axis;
  const CTRect<double> nodeBefore = Event(k).GetNode();
  Click(Centre(nodeBefore));
  m_view->m_Selection.SelectAxis(&axis, false);
  m_view->ReloadSelectionHandles();
  ASSERT_EQ(m_view->m_SelectionHandler.GetGroupCount(), 2);

  const CPoint from = Centre(nodeBefore);
  Drag(from, CPoint(from.x + 48, from.y + 24));  // half an inch right, a quarter down
  // The event moves down; across, the layout puts it back at its dates.
  const CTRect<double> nodeAfter = Event(k).GetNode();
  EXPECT_NEAR(nodeAfter.top - nodeBefore.top, 0.25, 0.02);
  EXPECT_NEAR(nodeAfter.left, nodeBefore.left, 1e-9);
  EXPECT_EQ(static_cast<CTRect<double>>(axis), axisBefore);
  EXPECT_TRUE(m_doc->IsModified());

  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(static_cast<CTRect<double>>(Event(k).GetNode()), nodeBefore);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
}

TEST_F(TimelineDrag, WritingBackMovesAllButAxesAndResizesAllButBarEvents) {
  CGVuvaZova& chart = *Chart();
  CGImage picture;
  picture = CTRect<double>(3, 3, 4, 3.5);
  chart.GetImages().Insert(picture);
  CGImage& placed = chart.GetImages()[chart.GetImages().Length() - 1];
  CSelectionCollection& selection = m_view->m_Selection;
  selection.SelectAxis(&chart.GetAxis(), false);
  selection.SelectPicture(&placed, false);
  selection.SelectLegend(&chart.GetLegend(), false);
  ARRAY<RectGroup> groups;
  selection.BuildHandleGroups(groups);  // picture, axis, legend
  ASSERT_EQ(groups.Length(), 3);
  auto moved = [](CTRect<double> r) {
    r.OffsetRect(0.5, 0.25);
    return r;
  };
  const CTRect<double> axis = chart.GetAxis(), legend = chart.GetLegend();
  for (int32_t i = 0; i < groups.Length(); ++i) {
    const CTRect<double> bounds = groups[i].GetBounds();
    m_view->ApplyTrackedRect(&groups[i], CSelectionHandler::kMove, bounds, moved(bounds));
  }
  EXPECT_EQ(static_cast<CTRect<double>>(placed), CTRect<double>(3.5, 3.25, 4.5, 3.75));
  EXPECT_EQ(static_cast<CTRect<double>>(chart.GetAxis()), axis);
  EXPECT_EQ(static_cast<CTRect<double>>(chart.GetLegend()), moved(legend));

  const CTRect<double> wider(3.5, 3.25, 5.5, 3.75);
  m_view->ApplyTrackedRect(&groups[0], CSelectionHandler::kResize, placed, wider);
  EXPECT_EQ(static_cast<CTRect<double>>(placed), wider);

  // Moved objects without a bar event leave the layout as it is; with one, it becomes a custom one.
  chart.SetCustomLayout(false);
  m_view->OnObjectsMoved(true);
  EXPECT_FALSE(chart.IsCustomLayout());
  selection.SelectBarEvent(&Event(0), false);
  m_view->OnObjectsMoved(true);
  EXPECT_TRUE(chart.IsCustomLayout());
}

}  // namespace
}  // namespace timeline_view
