// The time-line event: how far it runs past the visible range, the visible part, its triangles and
// bounds, the caption fit tests, hit tests, visibility, head fill, caption options, style and colours.
#include "core/engine/time_line_event.h"

#include <gtest/gtest.h>

#include <string>

#include "core/devices/convert_pix.h"
#include "core/events/event.h"
#include "core/styles/object_styles.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

// Picoseconds in a second, the unit of the time part of an overhang. Divided by 1000 it gives a
// millisecond, so 86'399'999 of those make 23:59:59.999, the last millisecond of a day.
constexpr int64_t kSecond = 1'000'000'000'000;
// The width of one pixel in inches. A bar without a pen of its own keeps its triangles two of
// these away from its node.
const double kConvertedPixel = ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_X);

// Builds a record from date and time texts; an empty text stands for a part that is not given.
// Each test holds the result in a local declared ahead of the bar, because the bar is built on the
// record's address.
cEVENT Dated(const wchar_t* startDate, const wchar_t* startTime, const wchar_t* endDate, const wchar_t* endTime) {
  cEVENT event;
  event.Set(EP_START_DATE, startDate);
  event.Set(EP_START_TIME, startTime);
  event.Set(EP_END_DATE, endDate);
  event.Set(EP_END_TIME, endTime);
  return event;
}

// A single moment in March 2001, with the end half of the fuzzy date left empty. Without a time it
// marks the very start of the day, which decides the overhangs at both ends of the visible range.
CFuzzyDateTime At(int day, BIGTIME time = BIGTIME()) {
  return CFuzzyDateTime(BIGDATE(2001, 3, static_cast<uint8_t>(day)), time, BIGDATE(), BIGTIME());
}

class TimeLineEvent : public testing_support::StartedLibrary {};

// Visible from 10 March 2001 (or a time on that day) to 20 March 2001.
TEST_F(TimeLineEvent, OverhangOnEachSide) {
  // The expected overhang is split into whole days and a remainder below one day. From 7 March
  // 9:30 to 10 March 0:00 is 2 days and 14.5 hours, hence 2 and 14 * 3600 + 1800 seconds. BIGTIME
  // fields run one above the clock reading: BIGTIME(13, 1, 6) is 12:00:05, five seconds after
  // noon. On the right the visible range stops as 20 March begins, while an end date runs to the
  // end of its day, so even an event ending on the 20th overhangs by 23:59:59.999.
  struct Case {
    const wchar_t* why;
    const wchar_t *startDate, *startTime, *endDate;
    BIGTIME visibleStartTime;
    int64_t leftDays, leftTime, rightDays, rightTime;
  } cases[] = {
      {L"three days before", L"3/7/2001", L"", L"3/12/2001", {}, 3, 0, 0, 0},
      {L"two days and a part before", L"3/7/2001", L"9:30", L"3/12/2001", {}, 2, (14 * 3600 + 1800) * kSecond, 0,
       0},
      {L"one whole day before", L"3/9/2001", L"", L"3/12/2001", {}, 1, 0, 0, 0},
      {L"half a day before", L"3/9/2001", L"12:00", L"3/12/2001", {}, 0, 12 * 3600 * kSecond, 0, 0},
      {L"a day and a quarter before", L"3/8/2001", L"18:00", L"3/12/2001", {}, 1, 6 * 3600 * kSecond, 0, 0},
      {L"five seconds before", L"3/10/2001", L"12:00:00", L"3/12/2001", BIGTIME(13, 1, 6), 0, 5 * kSecond, 0, 0},
      {L"half a second before gives none", L"3/10/2001", L"12:00:00", L"3/12/2001", BIGTIME(13, 1, 1, 501), 0, 0,
       0, 0},
      {L"starts after the visible start", L"3/10/2001", L"6:00", L"3/12/2001", {}, 0, 0, 0, 0},
      {L"five days after, up to the end of the day", L"3/12/2001", L"", L"3/25/2001", {}, 0, 0, 5,
       86'399'999 * (kSecond / 1000)},
      {L"on the visible end's day", L"3/12/2001", L"", L"3/20/2001", {}, 0, 0, 0, 86'399'999 * (kSecond / 1000)},
      {L"inside", L"3/12/2001", L"", L"3/15/2001", {}, 0, 0, 0, 0},
      {L"no dates at all", L"", L"", L"", {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    cEVENT record = Dated(c.startDate, c.startTime, c.endDate, L"");
    CGEVENT event(&record);
    event.SetOverhead(At(10, c.visibleStartTime), At(20));
    // Starting from -1 shows that both values are written even when the call returns false: a side
    // without an overhang must give zeros, not leave the caller's variables alone.
    int64_t days = -1, time = -1;
    // The result is true as soon as either part is nonzero, so an overhang of less than a day
    // still counts.
    EXPECT_EQ(event.GetOverLeft(&days, &time), c.leftDays != 0 || c.leftTime != 0) << c.why;
    EXPECT_EQ(days, c.leftDays) << c.why;
    EXPECT_EQ(time, c.leftTime) << c.why;
    EXPECT_EQ(event.GetOverRight(&days, &time), c.rightDays != 0 || c.rightTime != 0) << c.why;
    EXPECT_EQ(days, c.rightDays) << c.why;
    EXPECT_EQ(time, c.rightTime) << c.why;
  }
}

TEST_F(TimeLineEvent, TheDateRangeIsTheVisiblePart) {
  cEVENT inside = Dated(L"3/12/2001", L"", L"3/15/2001", L"");
  CGEVENT within(&inside);
  within.SetOverhead(At(10), At(20));
  tagBIGDATETIME start, end;
  within.GetDateRange(start, end);
  // With no overhang the range is the event's own, from the earliest moment its start can mean to
  // the latest its end can mean, so a plain end date reaches the end of that day.
  EXPECT_EQ(start, inside.GetStartDate().Expand().GetEarliest());
  EXPECT_EQ(end, inside.GetEndDate().Expand().GetLatest());

  cEVENT across = Dated(L"3/7/2001", L"9:30", L"3/25/2001", L"");
  CGEVENT both(&across);
  both.SetOverhead(At(10), At(20));
  both.GetDateRange(start, end);
  // Both ends are cut to the visible range. The times are zero because the range was given without
  // times; the event's own 9:30 belongs to the part that was cut off.
  EXPECT_EQ(start.date, BIGDATE(2001, 3, 10));
  EXPECT_EQ(start.time.AsPicoseconds(), 0);
  EXPECT_EQ(end.date, BIGDATE(2001, 3, 20));
  EXPECT_EQ(end.time.AsPicoseconds(), 0);
}

TEST_F(TimeLineEvent, TrianglesBesideTheNodeOnTheOverhangingSides) {
  gditest::Canvas canvas;
  cEVENT record = Dated(L"3/7/2001", L"", L"3/25/2001", L"");
  CGEVENT event(&record);
  event.GetNode().SetNodeType(NODE_RECTANGLE);
  // This caption lies within the node, which starts at 1 and takes its width from the 2 passed
  // below, so it adds nothing to the event's bounds and any growth must come from the triangles or
  // the icon.
  event.GetText() = CTRect<double>(1.5, 1.1, 2, 1.3);
  const CTRect<double> place(1, 1, 1, 1.5);
  event.PrepareRectWidth(&canvas.dc, 2, &place);
  EXPECT_TRUE(CTRect<double>(event) == CTRect<double>(event.GetNode()))
      << "no overhang yet, no triangles; an empty icon and an empty icon row take no part";

  event.SetOverhead(At(10), At(20));
  event.PrepareRectWidth(&canvas.dc, 2, &place);
  const CDeviceNode& node = event.GetNode();
  // Copies, since they serve as the yardstick after the icon and the pen change, whereas the node
  // is held by reference and read as it stands.
  const CTRect<double> right = event.GetTriRectRight(), left = event.GetTriRectLeft();
  EXPECT_DOUBLE_EQ(right.left, node.right + 2 * kConvertedPixel);
  EXPECT_DOUBLE_EQ(left.right, node.left - 2 * kConvertedPixel);
  for (const CTRect<double>& triangle : {left, right}) {
    EXPECT_NEAR(triangle.Width(), 0.1, 1e-12);
    // The node runs from 1 to 1.5, so its middle is 1.25 and a triangle 0.1 high spans 1.2 to 1.3.
    EXPECT_DOUBLE_EQ(triangle.top, 1.2) << "centred on the node";
    EXPECT_DOUBLE_EQ(triangle.bottom, 1.3);
  }
  // The triangles widen the bounds only sideways; top and bottom remain the node's 1 and 1.5.
  EXPECT_TRUE(event.GetNodeAndTriRect() == CTRect<double>(left.left, 1, right.right, 1.5));
  EXPECT_TRUE(CTRect<double>(event) == CTRect<double>(left.left, 1, right.right, 1.5));
  // The left triangle ends little more than 0.1 outside the node's edge at 1, so an icon starting
  // at 0.5 reaches further out, and the left bound tells whether it was counted.
  event.GetIcon().SetRect(0.5, 1.1, 0.75, 1.35);
  EXPECT_EQ(CTRect<double>(event).left, 0.5) << "a visible icon counts";
  event.GetIcon().Show(false);
  EXPECT_EQ(CTRect<double>(event).left, left.left) << "a hidden one does not";

  const CPenStyle pen(PS_SOLID, 0.03);
  event.GetNode().SetFgStyle(&pen);
  // The triangle follows the node's current pen: the new gap shows without another
  // PrepareRectWidth. A pen of 0.03 gives 2 * 0.03 = 0.06.
  EXPECT_DOUBLE_EQ(event.GetTriRectRight().left, node.right + 0.06) << "the gap is twice the outline's width";
}

TEST_F(TimeLineEvent, CaptionFitsInTheNode) {
  gditest::Canvas canvas;
  const wchar_t* const longText = L"one two three four five six seven eight nine ten eleven twelve thirteen";
  // Positions are combined from the bits 1, 2, 4, 8 and 16, where 16 is inside and 31 has them
  // all. A position such as 15, which names sides but lacks 16, is refused at any width, and
  // exactly 16 is accepted at any length. Only 31 and 0 depend on measuring the text against the
  // node.
  struct Case {
    const wchar_t* why;
    int32_t position;
    const wchar_t* text;
    double nodeWidth;
    NODE_TYPE shape;
    bool fits;
  } cases[] = {
      {L"above is never measured", 4, L"Short", 3, NODE_RECTANGLE, false},
      {L"left is never measured", 1, L"Short", 3, NODE_RECTANGLE, false},
      {L"right is never measured", 2, L"Short", 3, NODE_RECTANGLE, false},
      {L"position 8", 8, L"Short", 3, NODE_RECTANGLE, false},
      {L"position 15", 15, L"Short", 3, NODE_RECTANGLE, false},
      {L"inside always fits", 16, longText, 0.5, NODE_RECTANGLE, true},
      {L"automatic, short", 31, L"Short", 3, NODE_RECTANGLE, true},
      {L"automatic, short, in an arrow", 31, L"Short", 3, NODE_ARROW, true},
      {L"position 0 is measured", 0, L"Short", 3, NODE_ROUNDED_RECTANGLE, true},
      {L"three lines never fit", 31, longText, 1.5, NODE_RECTANGLE, false},
  };
  for (const Case& c : cases) {
    // A new event for each case keeps the shape, text and wrapping of one case out of the next.
    CGEVENT event;
    event.SetTextPos(static_cast<EVENT_TEXT_POS>(c.position));
    event.GetNode().SetNodeType(c.shape);
    event.GetNode() = CTRect<double>(0, 0, c.nodeWidth, 0.5);
    event.GetText().SetText(c.text);
    // The last argument asks for the caption to be wrapped to the node afresh, so no earlier
    // PrepareRect is needed here.
    EXPECT_EQ(event.TextCanFitInNode(&canvas.dc, false, true), c.fits) << c.why;
  }
}

TEST_F(TimeLineEvent, TightFitAndDotsWithoutRewrapping) {
  gditest::Canvas canvas;
  CGEVENT event;
  event.GetNode().SetNodeType(NODE_RECTANGLE);
  event.GetNode() = CTRect<double>(0, 0, 3, 0.5);
  event.GetText().SetText(L"Short");
  CTRect<double> area = event.GetNode().GetInnerTextArea();
  // When the fit test is told not to rewrap, it works with the caption's present size, so the
  // caption has to be prepared for the node's inner area first.
  event.GetText().PrepareRect(&canvas.dc, &area, 0);
  EXPECT_TRUE(event.TextCanFitInNode(&canvas.dc, true, false));
  // Only the height shrinks, to less than a line of text, so the two calls below differ by the
  // tight argument alone.
  event.GetNode() = CTRect<double>(0, 0, 3, 0.05);
  EXPECT_FALSE(event.TextCanFitInNode(&canvas.dc, true, false)) << "the caption is taller than the node";
  EXPECT_TRUE(event.TextCanFitInNode(&canvas.dc, false, false)) << "without tight only the width counts";

  const CTRect<double> place(0, 0, 0, 0.5);
  // No width is passed and the rectangle has none either, which turns the node into a dot. That
  // overrides the fit: the same short caption is now refused even with rewrapping.
  event.PrepareRectWidth(&canvas.dc, 0, &place);
  EXPECT_TRUE(event.GetNode().DotOverride());
  EXPECT_FALSE(event.TextCanFitInNode(&canvas.dc, false, true)) << "a dot holds no caption";
}

TEST_F(TimeLineEvent, WhereTheCaptionLiesAndWhatAPointMeets) {
  CGEVENT event;
  // The node covers 1 to 3 and the caption 2 to 4 in both directions, so they share the square
  // from 2 to 3. InsideWhich adds 1 for the node and 2 for the caption, giving 3 in the shared
  // part.
  event.GetNode() = CTRect<double>(1, 1, 3, 3);
  event.GetText() = CTRect<double>(2, 2, 4, 4);
  EXPECT_EQ(event.InsideWhich(1, 1), 1);
  EXPECT_EQ(event.InsideWhich(3, 1), 0) << "the node's right edge lies outside";
  EXPECT_EQ(event.InsideWhich(2, 2), 3);
  // Left and top edges belong to a rectangle, right and bottom edges do not: (3, 3) is the node's
  // excluded corner but still within the caption, hence 2.
  EXPECT_EQ(event.InsideWhich(3, 3), 2);
  // The four numbers are left, right, top, bottom, unlike the left, top, right, bottom of CTRect.
  // This is the square from 0 to 1, which meets the node only at the point (1, 1).
  EXPECT_EQ(event.InsideWhich(0, 1, 0, 1), 0) << "touching a corner";
  EXPECT_EQ(event.InsideWhich(2, 3, 0, 5), 3);
  EXPECT_EQ(event.InsideWhich(CTRect<double>(3.5, 3.5, 5, 5)), 2);
  // Overlapping is not enough: the caption reaches 4 while the node stops at 3.
  EXPECT_FALSE(event.TextIsInNode());

  // The node is still 1 to 3 both ways. A caption that exactly fills it is inside, while one that
  // merely shares an edge lies on that side; for example, a caption ending at 1 is left of the
  // node.
  struct Case {
    CTRect<double> caption;
    bool inside, left, right, top, bottom;
  } cases[] = {
      {{1, 1, 3, 3}, true, false, false, false, false},
      {{0, 1, 1, 2}, false, true, false, false, false},
      {{3, 1, 4, 2}, false, false, true, false, false},
      {{1, 0, 2, 1}, false, false, false, true, false},
      {{1, 3, 2, 4}, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    event.GetText() = c.caption;
    EXPECT_EQ(event.TextIsInNode(), c.inside) << c.caption.left << "," << c.caption.top;
    EXPECT_EQ(event.IsTextLeftAligned(), c.left) << c.caption.left << "," << c.caption.top;
    EXPECT_EQ(event.IsTextRightAligned(), c.right) << c.caption.left << "," << c.caption.top;
    EXPECT_EQ(event.IsTextTopAligned(), c.top) << c.caption.left << "," << c.caption.top;
    EXPECT_EQ(event.IsTextBottomAligned(), c.bottom) << c.caption.left << "," << c.caption.top;
  }
}

TEST_F(TimeLineEvent, TheIconsFlankTheCaptionAndMoveWithIt) {
  gditest::Canvas canvas;
  CGEVENT event;
  event.GetText().SetText(L"Hearing");
  // The icon is 0.25 wide and the attachment row 0.5. From the area's 1 to 4 this leaves the
  // caption to start at 1.25 and end before 4 - 0.5 = 3.5.
  event.GetIcon().SetRect(0, 0.5, 0.25, 0.75);
  event.GetDocList().AbsSize(0, 0.5, 0.5, 0.75);
  event.PrepareTextAndIcons(&canvas.dc, CTRect<double>(1, 1, 4, 2));
  const CDeviceText& caption = event.GetText();
  const CGImage& icon = event.GetIcon();
  const CGDocList& docs = event.GetDocList();
  EXPECT_DOUBLE_EQ(caption.left, 1.25) << "room is kept for the icon";
  EXPECT_LT(caption.right, 3.5) << "and for the attachment icons";
  // Reads the caption and icons through references, so each call checks them where the latest step
  // left them: icon ending where the caption starts, attachments starting where it ends, widths
  // unchanged.
  const auto flanked = [&](const char* when) {
    EXPECT_DOUBLE_EQ(icon.right, caption.left) << when;
    EXPECT_DOUBLE_EQ(icon.Width(), 0.25) << when;
    EXPECT_DOUBLE_EQ(docs.left, caption.right) << when;
    EXPECT_DOUBLE_EQ(docs.Width(), 0.5) << when;
  };
  flanked("laid out");
  EXPECT_DOUBLE_EQ(icon.top, 0.5) << "the icons keep their height";

  event.GetNode() = CTRect<double>(5, 1, 6, 1.5);
  // Moving left sets the caption's right edge on the node's left edge, 5, and the icons are
  // carried along with it.
  event.MoveTextAndIcons(DIR_LEFT);
  EXPECT_DOUBLE_EQ(caption.right, 5);
  flanked("moved beside the node");

  // Converting the event to a rectangle takes its overall bounds at that moment, so the two copies
  // measure how far the whole group went.
  const CTRect<double> before = event;
  event.Offset(0.5, 0.25);
  const CTRect<double> after = event;
  EXPECT_DOUBLE_EQ(after.left, before.left + 0.5);
  EXPECT_DOUBLE_EQ(after.bottom, before.bottom + 0.25);
  EXPECT_DOUBLE_EQ(event.GetNode().left, 5.5);
  flanked("offset");
}

TEST_F(TimeLineEvent, ShowingLeavesAHiddenIconHidden) {
  CGEVENT event;
  EXPECT_TRUE(event.IsVisible());
  EXPECT_TRUE(event.CanAutoArrange());
  // Automatic arrangement has its own switch, and a bar is arranged only while that switch is on
  // and the bar is visible.
  event.SetAutoArrange(false);
  EXPECT_FALSE(event.CanAutoArrange());
  event.SetAutoArrange(true);
  event.Show(false);
  EXPECT_FALSE(event.IsVisible());
  EXPECT_FALSE(event.CanAutoArrange()) << "a hidden event is not arranged";
  EXPECT_FALSE(event.GetIcon().IsVisible());
  // Hiding reaches the icon too, but showing brings back only the event.
  event.Show(true);
  EXPECT_TRUE(event.IsVisible());
  EXPECT_FALSE(event.GetIcon().IsVisible());
}

TEST_F(TimeLineEvent, HeadFillAndCaptionOptions) {
  CGEVENT event;
  EXPECT_EQ(event.GetHeadFill(), nullptr);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(10, 20, 30));
  event.SetHeadFill(&fill);
  ASSERT_NE(event.GetHeadFill(), nullptr);
  EXPECT_EQ(*event.GetHeadFill(), fill);
  // The head fill has no storage of its own: it is the node's fill, reached by the same pointer.
  EXPECT_EQ(event.GetNode().GetFill(), event.GetHeadFill());

  EXPECT_EQ(event.GetCaptionOptions(), nullptr);
  // Without options the pointer is null, and GetCaption reports that as 0, so callers need no null
  // check.
  EXPECT_EQ(event.GetCaption(), 0);
  event.SetCaptionOptions(CP_NAME | CP_PLACE);
  CGEVENT copy(event);
  ASSERT_NE(copy.GetCaptionOptions(), nullptr);
  EXPECT_EQ(copy.GetCaptionOptions(), event.GetCaptionOptions()) << "one pooled value shared";
  EXPECT_EQ(copy.GetCaption(), CP_NAME | CP_PLACE);
  // Clearing drops the copy's hold on the shared value without changing it, so the original still
  // has its caption parts.
  copy.Clear();
  EXPECT_EQ(copy.GetCaption(), 0);
  EXPECT_EQ(copy.GetHeadFill(), nullptr);
  EXPECT_EQ(event.GetCaption(), CP_NAME | CP_PLACE);
}

TEST_F(TimeLineEvent, StylesComeBackAndFlagStylesConvert) {
  CGEVENT event;
  const COLORREF ink = RGB(1, 2, 3), outline = RGB(4, 5, 6);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_GRADIENT, RGB(7, 8, 9), RGB(10, 11, 12));
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  event.GetText().SetColor(&ink);
  event.GetNode().SetFgColor(&outline);
  event.GetNode().SetFill(&fill, false);
  event.SetShadow(&shadow);

  // GetStyle hands over a new object that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CGBaseObjectStyle> style(event.GetStyle());
  ASSERT_NE(dynamic_cast<CGEventStyle*>(style.get()), nullptr);
  CGEVENT styled;
  styled.SetStyle(style.get());
  EXPECT_EQ(*styled.GetText().GetColor(), ink);
  EXPECT_EQ(*styled.GetNode().GetFgColor(), outline);
  EXPECT_EQ(*styled.GetHeadFill(), fill);
  ASSERT_NE(styled.GetShadow(), nullptr);
  EXPECT_EQ(*styled.GetShadow(), shadow);

  CFlagEventPropertySet flag;
  const CFillStyle head = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(200, 0, 0));
  // A flag has a separate head node. When its style is applied to a bar, that node's fill goes to
  // the bar's only node.
  flag.m_HeadNode.SetFill(&head);
  const CGFlagEventStyle flagStyle(flag);
  styled.SetStyle(&flagStyle);
  EXPECT_EQ(*styled.GetHeadFill(), head) << "the flag's head box becomes the bar's box";

  // An image style and a null pointer are both accepted and ignored, so the red head fill set just
  // before must survive.
  const CGImageStyle other;
  styled.SetStyle(&other);
  styled.SetStyle(nullptr);
  EXPECT_EQ(*styled.GetHeadFill(), head) << "other styles change nothing";
}

TEST_F(TimeLineEvent, ColoursTravelCaptionFirst) {
  CGEVENT event;
  ARRAY<unsigned long> colours;
  for (unsigned long colour : {0x000001ul, 0x000002ul, 0x000003ul, 0x000004ul}) colours.Insert(colour);
  colours.Insert(0x000005ul);
  // Reading starts at index 1 and the result is the index after the last colour used: four are
  // taken, from 1 to 4. The caption gets the first and the node's outline the second, while the
  // colour at index 0 is skipped.
  EXPECT_EQ(event.SetColors(colours, 1), 5);
  EXPECT_EQ(*event.GetText().GetColor(), 0x000002u);
  EXPECT_EQ(*event.GetNode().GetFgColor(), 0x000003u);
  ARRAY<unsigned long> back;
  // GetColors appends to what is there. One filler entry puts the bar's colours at 1 to 4, the
  // same indices they were read from.
  back.Insert(0x99ul);
  event.GetColors(back);
  ASSERT_EQ(back.Length(), 5);
  for (int32_t i = 1; i < 5; ++i) EXPECT_EQ(back[i], colours[i]) << i;
}

}  // namespace
