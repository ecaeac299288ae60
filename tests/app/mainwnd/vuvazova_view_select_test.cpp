// The time-line view's hit test on the sample case's chart with its objects stacked at known places: a
// click takes the topmost object in drawing order, Ctrl toggles, and a rubber band takes what it touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine/time_line_chart.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"

namespace timeline_view {
namespace {

class TimelineHitTest : public TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped()) return;
    OpenSample();
    CGVuvaZova& chart = *Chart();
    CGAnnotation note;
    chart.AddAnnotation(note);
    CGImage picture;
    chart.GetImages().Insert(picture);
    ARRAY<CChartObject*> annotations;
    chart.GetAnnotations(annotations);
    ASSERT_GT(chart.BrosLength(), 0);
    m_event = static_cast<CGEVENT*>(chart.GetBros(0));
    // Object k of the drawing order spans 1 to 1.5 + k/2 inches across a strip far below the layout,
    // so at 1.25 + k/2 inches it is the topmost object, with all the later ones under it.
    m_objects = {static_cast<CGAnnotation*>(annotations[annotations.Length() - 1]),
                 &m_event->GetNode(),
                 &chart.GetImages()[chart.GetImages().Length() - 1],
                 &chart.GetLegend(),
                 &chart.GetFooter(),
                 &chart.GetTitle(),
                 &chart.GetAxis(),
                 &chart.GetSecondAxis()};
    for (size_t k = 0; k < m_objects.size(); ++k) {
      static_cast<CTRect<double>&>(*m_objects[k]) = CTRect<double>(1, kStripTop, 1.5 + 0.5 * k, kStripTop + 0.5);
      m_objects[k]->Show(true);
    }
    // The event's caption within its node; its attachment row and icon without area, at the origin.
    static_cast<CTRect<double>&>(m_event->GetText()) = CTRect<double>(1.1, kStripTop + 0.1, 1.4, kStripTop + 0.3);
    static_cast<CTRect<double>&>(m_event->GetDocList()) = CTRect<double>();
    static_cast<CTRect<double>&>(m_event->GetIcon()) = CTRect<double>();
    m_event->Show(true);
  }

  // Logical pixels at 96 per inch, the view at 100 % from the chart's top-left.
  static CPoint At(double x, double y) { return CPoint(static_cast<int>(x * 96), static_cast<int>(y * 96)); }
  int Click(double x, double y, bool control = false) {
    const CPoint p = At(x, y);
    return m_view->SelectInRect(CRect(p, p), control);
  }
  int Band(double left, double top, double right, double bottom, bool control = false) {
    return m_view->SelectInRect(CRect(At(left, top), At(right, bottom)), control);
  }
  // Which of the stacked objects are selected, as a string of 0 and 1 in drawing order.
  std::string Selected() {
    const CSelectionCollection& s = m_view->m_Selection;
    CGVuvaZova& chart = *Chart();
    std::string marks;
    auto mark = [&](bool on) { marks += on ? '1' : '0'; };
    mark(s.m_Annotations.Find(static_cast<CGAnnotation*>(m_objects[0]), 0, -1) >= 0);
    mark(s.m_BarEvents.Find(m_event, 0, -1) >= 0);
    mark(s.m_Pictures.Find(static_cast<CGImage*>(m_objects[2]), 0, -1) >= 0);
    mark(s.m_Legends.Find(&chart.GetLegend(), 0, -1) >= 0);
    mark(s.m_Annotations.Find(&chart.GetFooter(), 0, -1) >= 0);
    mark(s.m_Annotations.Find(&chart.GetTitle(), 0, -1) >= 0);
    mark(s.m_Axes.Find(&chart.GetAxis(), 0, -1) >= 0);
    mark(s.m_Axes.Find(&chart.GetSecondAxis(), 0, -1) >= 0);
    return marks;
  }

  static constexpr double kStripTop = 20;
  CGEVENT* m_event = nullptr;
  std::vector<BINDING_OBJ*> m_objects;
};

TEST_F(TimelineHitTest, AClickSelectsTheTopmostObjectOnly) {
  const char* expected[] = {"10000000", "01000000", "00100000", "00010000",
                            "00001000", "00000100", "00000010", "00000001"};
  for (size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Click(1.25 + 0.5 * k, kStripTop + 0.25), 1);
    EXPECT_EQ(Selected(), expected[k]);
  }
  // Beside the strip nothing is hit, though the event's empty parts lie at the origin.
  EXPECT_EQ(Click(0.5, kStripTop + 0.25), 0);
  EXPECT_EQ(Selected(), "00000000");
  // Hidden objects are passed over.
  m_objects[0]->Show(false);
  m_event->Show(false);
  EXPECT_EQ(Click(1.25, kStripTop + 0.25), 1);
  EXPECT_EQ(Selected(), "00100000") << "the picture is the topmost visible object";
}

TEST_F(TimelineHitTest, ControlClickTogglesAndTheBandTogglesWhatItTouches) {
  Click(1.25, kStripTop + 0.25);
  Click(2.25, kStripTop + 0.25, true);
  EXPECT_EQ(Selected(), "10100000");
  Click(1.25, kStripTop + 0.25, true);
  EXPECT_EQ(Selected(), "00100000") << "Ctrl-click on a selected object removes it";

  // A band over 2.1 to 2.4 inches touches the picture and everything under it.
  Band(2.1, kStripTop + 0.1, 2.4, kStripTop + 0.4);
  EXPECT_EQ(Selected(), "00111111");
  // With Ctrl, a band from 1.6 inches touches the event (now unselected) and those under it: the event
  // joins, the touched selected ones leave, the annotation it misses keeps its state.
  Click(1.25, kStripTop + 0.25, true);
  Band(1.6, kStripTop + 0.1, 2.4, kStripTop + 0.4, true);
  EXPECT_EQ(Selected(), "11000000");
}

}  // namespace
}  // namespace timeline_view
