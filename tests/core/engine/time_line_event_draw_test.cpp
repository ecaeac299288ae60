// A time-line event drawn: its node, the grey triangles of the overhanging sides, its caption, an arrow
// drawn around its caption, and its shadow.
#include <gtest/gtest.h>

#include <string>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"
#include "core/events/event.h"
#include "core/styles/shadow.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

// The fill, the white paper, the black caption and the triangles have different colours, so one
// pixel tells which of them was painted there.
constexpr COLORREF kFill = RGB(40, 90, 200), kEventPaper = RGB(255, 255, 255);

class TimeLineEventDrawing : public testing_support::StartedLibrary {
 protected:
  // A bar from 0.5 to 2.5 inches across, running past both ends of the visible range, its caption
  // centred in it.
  void Lay(CGEVENT& event, NODE_TYPE shape, CDC* dc) {
    m_Record.Set(KcxTypes::EP_START_DATE, L"3/7/2001");
    m_Record.Set(KcxTypes::EP_END_DATE, L"3/25/2001");
    event.SetParent(&m_Record);
    // The event runs from March 7 to 25 and the visible range from March 10 to 20. It hangs over
    // by 3 days on the left and 5 on the right, which gives it a triangle on each side.
    event.SetOverhead(CFuzzyDateTime(BIGDATE(2001, 3, 10), BIGTIME(), BIGDATE(), BIGTIME()),
                      CFuzzyDateTime(BIGDATE(2001, 3, 20), BIGTIME(), BIGDATE(), BIGTIME()));
    CDeviceNode& node = event.GetNode();
    node.SetNodeType(shape);
    const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, kFill);
    event.SetHeadFill(&fill);
    const COLORREF outline = kFill;
    node.SetFgColor(&outline);
    // Left and right are equal because the width is passed separately: 0.5 + 2 gives the right
    // side at 2.5.
    const CTRect<double> place(0.5, 0.25, 0.5, 0.75);
    event.PrepareRectWidth(dc, 2, &place);
    event.GetText().SetText(L"Hearing");
    const COLORREF ink = RGB(0, 0, 0);
    event.GetText().SetColor(&ink);
    // The order matters from here on: the node needs its rectangle before it can give its text
    // area, and the caption must be measured in that area before it can be centred.
    CTRect<double> area = node.GetInnerTextArea();
    event.GetText().PrepareRect(dc, &area, 0);
    event.AlignCaption(DIR_CENTRE);
  }
  // A member, so that it outlives the events of each test, which are given a pointer to it.
  cEVENT m_Record;
};

TEST_F(TimeLineEventDrawing, AnArrowIsDrawnAroundItsCaptionBetweenTwoTriangles) {
  struct Case {
    NODE_TYPE shape;
    const char* file;
    COLORREF besideTheText;
  } cases[] = {{NODE_ARROW, "time_line_event_arrow.png", kEventPaper},
               {NODE_RECTANGLE, "time_line_event_rectangle.png", kFill}};
  for (const Case& c : cases) {
    gditest::Canvas canvas(300, 100);
    CGEVENT event;
    Lay(event, c.shape, &canvas.dc);
    CRect origin(0, 0, 300, 100);
    event.DrawAll(&origin, &canvas.dc);
    EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, c.file, "engine/gevents"), 0.01)
        << c.file;

    const CRect text = ConvertPix::InchToPix(event.GetText().GetTextRect(), &canvas.dc);
    // One pixel inside the caption's corner, where no letter is expected: the arrow leaves the
    // paper bare around its caption, while the rectangle's fill runs on behind it.
    EXPECT_EQ(canvas.target->Pixel(text.left + 1, text.top + 1), c.besideTheText) << c.file;
    const CRect node = ConvertPix::InchToPix(CTRect<double>(event.GetNode()), &canvas.dc);
    EXPECT_EQ(canvas.target->Pixel(node.left + 6, (node.top + node.bottom) / 2), kFill) << c.file;
    for (const CTRect<double>& triangle : {event.GetTriRectLeft(), event.GetTriRectRight()}) {
      const CRect pixels = ConvertPix::InchToPix(triangle, &canvas.dc);
      // The middle of the bounding rectangle lies inside the triangle whichever way it points, so
      // this shows only that it was painted. The checks after the loop settle the direction.
      const CPoint middle((pixels.left + pixels.right) / 2, (pixels.top + pixels.bottom) / 2);
      EXPECT_EQ(canvas.target->Pixel(middle.x, middle.y), CGEVENT::kTriangleColor) << c.file;
    }
    const CRect right = ConvertPix::InchToPix(event.GetTriRectRight(), &canvas.dc);
    const CRect left = ConvertPix::InchToPix(event.GetTriRectLeft(), &canvas.dc);
    EXPECT_EQ(canvas.target->Pixel(right.left + 1, (right.top + right.bottom) / 2), CGEVENT::kTriangleColor)
        << "the right triangle's broad side faces the node";
    EXPECT_EQ(canvas.target->Pixel(left.right - 2, (left.top + left.bottom) / 2), CGEVENT::kTriangleColor)
        << "the left triangle's broad side faces the node";
    // A corner on the pointed side lies outside the triangle and must still be paper.
    EXPECT_EQ(canvas.target->Pixel(left.left + 1, left.top + 1), kEventPaper) << "and it points away from it";
  }
}

TEST_F(TimeLineEventDrawing, TheShadowFollowsTheNode) {
  gditest::Canvas canvas(300, 100);
  CGEVENT event;
  Lay(event, NODE_RECTANGLE, &canvas.dc);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  // The canvas's 300 by 100 pixels in inches, at 96 pixels to the inch.
  const CTRect<double> area(0, 0, 300.0 / 96, 100.0 / 96);
  // Drawn before the event, so that the node covers the part of the shadow beneath it.
  shadow.Draw(&canvas.dc, event, area, area);
  CRect origin(0, 0, 300, 100);
  event.DrawAll(&origin, &canvas.dc);
  ASSERT_TRUE(canvas.target->WritePng(gditest::OutputPath("time_line_event_shadow.png")));
  const CRect node = ConvertPix::InchToPix(CTRect<double>(event.GetNode()), &canvas.dc);
  // Just past the node's lower right corner, where only the shadow can have changed the paper.
  EXPECT_NE(canvas.target->Pixel(node.right + 3, node.bottom + 3), kEventPaper) << "shadow below and right";
  EXPECT_EQ(canvas.target->Pixel(node.left - 12, node.top - 12), kEventPaper) << "none above and left";
}

}  // namespace
