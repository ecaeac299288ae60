// The time-line view's side of the style gallery on the sample case: the target a dragged style picks,
// what a drop restyles and journals, and the replacement and re-application of a style.
#include <gtest/gtest.h>

#include <memory>

#include "app/mainwnd/style_drop_notify.h"
#include "core/engine/annotation.h"
#include "core/engine/background.h"
#include "core/styles/object_styles.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"

namespace timeline_view {
namespace {

class TimelineStyleDrops : public TimelineSampleTest {
 protected:
  void SetUp() override {
    TimelineSampleTest::SetUp();
    if (IsSkipped()) return;
    // A drag left outside the window: no target is left over from another test's drag.
    Send(style_drop::kDragMoves, nullptr, CPoint(-10000, -10000), false);
    m_frame->m_heard.clear();
  }
  // The gallery's record, sent as the main window passes it on; the point is in client coordinates
  // unless screen is false.
  LRESULT Send(UINT code, const CGBaseObjectStyle* style, CPoint point, bool client = true,
               const CGBaseObjectStyle* second = nullptr) {
    if (client) m_view->ClientToScreen(&point);
    StyleDropNotify record{};
    record.hdr.code = code;
    record.nIndex = -1;
    record.pStyle = const_cast<CGBaseObjectStyle*>(style);
    record.pSecond = const_cast<CGBaseObjectStyle*>(second);
    record.ptScreen = point;
    return m_view->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
  }
  CPoint ClientCentre(const CTRect<double>& rect) { return m_view->ChartRectToClient(rect).CenterPoint(); }
  // A text box of the sample's, below the time axis and clear of the events.
  CGAnnotation& AddTextBox() {
    CGAnnotation box;
    box.GetText().SetText(L"Note");
    const CTRect<double> axis = Chart()->GetAxis();
    box = CTRect<double>(axis.left + 0.2, axis.bottom + 0.3, axis.left + 1.4, axis.bottom + 0.8);
    const long index = Chart()->AddAnnotation(box);
    ARRAY<CChartObject*> annotations;
    Chart()->GetAnnotations(annotations);
    return *dynamic_cast<CGAnnotation*>(annotations[static_cast<int32_t>(index)]);
  }
  std::unique_ptr<CGBaseObjectStyle> StyleOf(const CChartObject& object) {
    return std::unique_ptr<CGBaseObjectStyle>(object.GetStyle());
  }
  size_t JournalSize() { return journal_test::JournalContents().size(); }
};

TEST_F(TimelineStyleDrops, ADraggedStyleTargetsOnlyObjectsOfItsKind) {
  CGAnnotation& box = AddTextBox();
  m_view->OnChartChanged();
  const auto eventStyle = StyleOf(Event(2));
  const auto boxStyle = StyleOf(box);
  struct Case {
    const char* name;
    const CGBaseObjectStyle* style;
    bool overEvent;
    int events, boxes;  // selected by the drag
  };
  const Case cases[] = {
      {"event style over the text box", eventStyle.get(), false, 0, 0},
      {"text box style over the text box", boxStyle.get(), false, 0, 1},
      {"event style over an event", eventStyle.get(), true, 1, 0},
      {"text box style over an event", boxStyle.get(), true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send(style_drop::kDragMoves, nullptr, CPoint(-10000, -10000), false);
    m_frame->m_heard.clear();
    Send(style_drop::kDragBegins, c.style, CPoint(0, 0));
    const CPoint point = c.overEvent ? ClientCentre(Event(2).GetNode()) : ClientCentre(box);
    EXPECT_EQ(Send(style_drop::kDragMoves, c.style, point), TRUE);
    EXPECT_EQ(m_view->m_Selection.m_BarEvents.Length(), c.events);
    EXPECT_EQ(m_view->m_Selection.m_Annotations.Length(), c.boxes);
    // A target reported once; no target is no news after the drag began without one.
    EXPECT_EQ(m_frame->CountNotified(CBaseChartView::kSelectionChanged), c.events + c.boxes);
  }
}

TEST_F(TimelineStyleDrops, MovingOverTheSameTargetReportsItOnce) {
  const auto style = StyleOf(Event(2));
  const CRect event = m_view->ChartRectToClient(Event(2).GetNode());
  Send(style_drop::kDragBegins, style.get(), CPoint(0, 0));
  for (int step = -1; step <= 1; ++step) {
    Send(style_drop::kDragMoves, style.get(), event.CenterPoint() + CPoint(step, 0));
  }
  ASSERT_EQ(m_view->m_Selection.m_BarEvents.Length(), 1);
  EXPECT_EQ(m_view->m_Selection.m_BarEvents[0], &Event(2));
  EXPECT_EQ(m_frame->CountNotified(CBaseChartView::kSelectionChanged), 1);
  // Leaving the window loses the target: news again, once.
  Send(style_drop::kDragMoves, style.get(), CPoint(-10000, -10000), false);
  Send(style_drop::kDragMoves, style.get(), CPoint(-10001, -10000), false);
  EXPECT_EQ(m_view->m_Selection.GetCount(), 0);
  EXPECT_EQ(m_frame->CountNotified(CBaseChartView::kSelectionChanged), 2);
}

TEST_F(TimelineStyleDrops, ABackgroundStyleDroppedOnNothingRestylesTheBackgroundInOneStep) {
  CGBackground look;
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_SOLID;
  fill.m_Color1 = RGB(12, 34, 56);
  look.SetFill(&fill);
  const auto style = StyleOf(look);
  const auto before = StyleOf(Chart()->GetBackground());
  ASSERT_NE(before->Compare(*style), 0);
  m_walker.On(KcxTypes::KCX_CGBackground, [this](const cKCXobject&) -> cKCXobject* { return &Chart()->GetBackground(); });

  ASSERT_EQ(m_view->m_Selection.GetCount(), 0);
  EXPECT_EQ(Send(style_drop::kDropped, style.get(), CPoint(0, 0)), TRUE);
  EXPECT_EQ(StyleOf(Chart()->GetBackground())->Compare(*style), 0);
  EXPECT_TRUE(m_doc->IsModified());
  EXPECT_EQ(m_frame->CountNotified(style_drop::kStyleApplied), 1);
  EXPECT_EQ(m_frame->CountNotified(CBaseChartView::kFormatted), 1);

  ASSERT_TRUE(m_walker.Undo());
  EXPECT_EQ(StyleOf(Chart()->GetBackground())->Compare(*before), 0);
  EXPECT_FALSE(m_walker.Undo()) << "one step";
}

TEST_F(TimelineStyleDrops, AStyleOfAnotherKindDroppedOnNothingChangesNothing) {
  const auto style = StyleOf(Event(2));
  const size_t journal = JournalSize();
  EXPECT_EQ(Send(style_drop::kDropped, style.get(), CPoint(0, 0)), TRUE);
  EXPECT_EQ(JournalSize(), journal);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_EQ(m_frame->CountNotified(style_drop::kStyleApplied), 0);
}

TEST_F(TimelineStyleDrops, AReplacedStyleIsJournaledOnlyWhereTheChartUsesIt) {
  CGAnnotation& box = AddTextBox();
  m_view->OnChartChanged();
  const auto used = StyleOf(box);
  // Two looks no object of the chart has: a style nobody uses, and the replacement.
  CGAnnotation other;
  other.GetText().SetText(L"Other");
  CFillStyle fill;
  fill.m_nKind = CFillStyle::FILL_SOLID;
  fill.m_Color1 = RGB(10, 200, 10);
  other.SetFill(&fill);
  const auto unused = StyleOf(other);
  fill.m_Color1 = RGB(200, 10, 10);
  other.SetFill(&fill);
  const auto replacement = StyleOf(other);
  ASSERT_NE(replacement->Compare(*used), 0);
  ASSERT_NE(unused->Compare(*used), 0);

  // Nobody looks like the replaced style: nothing changes, nothing is journaled.
  const size_t journal = JournalSize();
  EXPECT_EQ(Send(style_drop::kReplaced, unused.get(), CPoint(0, 0), true, replacement.get()), TRUE);
  EXPECT_EQ(JournalSize(), journal);
  EXPECT_EQ(StyleOf(box)->Compare(*used), 0);

  // The text box looks like it: it takes the replacement, and the change is journaled.
  EXPECT_EQ(Send(style_drop::kReplaced, used.get(), CPoint(0, 0), true, replacement.get()), TRUE);
  EXPECT_EQ(StyleOf(box)->Compare(*replacement), 0);
  EXPECT_GT(JournalSize(), journal);
}

TEST_F(TimelineStyleDrops, AStyleAppliedAgainWritesNoJournal) {
  const auto style = StyleOf(Event(2));
  Send(style_drop::kDragBegins, style.get(), CPoint(0, 0));
  Send(style_drop::kDragMoves, style.get(), ClientCentre(Event(2).GetNode()));
  ASSERT_EQ(m_view->m_Selection.m_BarEvents.Length(), 1);
  m_frame->m_heard.clear();
  const size_t journal = JournalSize();
  EXPECT_EQ(Send(style_drop::kReapply, style.get(), CPoint(1, 1)), TRUE);
  EXPECT_EQ(JournalSize(), journal);
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_EQ(m_frame->CountNotified(style_drop::kStyleApplied), 0);
  EXPECT_EQ(m_frame->CountNotified(CBaseChartView::kFormatted), 1);
}

}  // namespace
}  // namespace timeline_view
