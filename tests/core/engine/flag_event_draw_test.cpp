// A flag event drawn with its connector to a day axis and its shadow: compared with its stored picture
// and checked where the layout puts the head, the body, the connector's stem and arrows, and the shadow.
#include <gtest/gtest.h>

#include <string>

#include "core/axis/device_axis.h"
#include "core/devices/convert_pix.h"
#include "core/engine/graphic_event_flag.h"
#include "core/events/event.h"
#include "core/styles/shadow.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

// Draws a flag event as a chart would show it, on a canvas of 240 by 200 pixels, which the code
// treats as 2.5 by about 2.08 inches at 96 pixels to the inch. The record's dates and the axis
// must be set before the connector is built, because its tips are found from both. One test
// compares the finished picture as a whole and then probes single pixels, so that a difference can
// be traced to one part. The other two draw the shadow alone, on boxes placed by hand, to see
// which shapes let the body take part in it.
constexpr int kFlagEventWidth = 240, kFlagEventHeight = 200;
constexpr COLORREF kFlagEventHead = RGB(40, 90, 200), kBody = RGB(255, 240, 160), kFlagEventOutline = RGB(0, 0, 90),
                   kFlagEventInk = RGB(0, 0, 0), kFlagEventPaper = RGB(255, 255, 255);

class FlagEventDrawing : public testing_support::StartedLibrary {
 protected:
  // Gives one box and its text a complete look: a solid fill, an outline of 1/96 inch, which is
  // one pixel here, and a font of the given point size. Nothing is measured yet, so Look has to
  // run before Reshape, which fits the boxes to these texts.
  static void Look(CDeviceNode& node, CDeviceText& text, COLORREF fill, LONG points, const wchar_t* words) {
    const CFillStyle solid = testing_support::Fill(CFillStyle::FILL_SOLID, fill);
    node.SetFill(&solid, false);
    node.SetFgColor(&kFlagEventOutline);
    const CPenStyle pen(PS_SOLID, 1.0 / 96);
    node.SetFgStyle(&pen);
    const LOGFONTW font = testing_support::LogFont({.face = L"Arial", .height = points});
    text.SetFont(&font);
    text.SetColor(&kFlagEventInk);
    text.SetText(words);
  }
  cEVENT m_Record;
};

TEST_F(FlagEventDrawing, AFlagWithItsConnectorAndShadowMatchesItsPicture) {
  gditest::Canvas canvas(kFlagEventWidth, kFlagEventHeight);
  CDC* dc = &canvas.dc;
  // The two dates are the span the connector has to reach on the axis, so they must be in the
  // record before Build.
  m_Record.Set(KcxTypes::EP_START_DATE, L"1/5/2021");
  m_Record.Set(KcxTypes::EP_END_DATE, L"1/20/2021");
  CGFlagEvent flag(&m_Record);
  const CFlagEventShape shape(FLAG_SHAPE_RECT);
  flag.SetShape(&shape);
  Look(flag.Head().m_Node, flag.Head().m_Text, kFlagEventHead, 10, L"Hearing");
  Look(flag.Body().m_Node, flag.Body().m_Text, kBody, 9, L"Motion to dismiss heard");
  // With the icon hidden, the body holds its text alone.
  flag.GetIcon().Show(false);
  // In pixels the flag runs from 24 to 120 across and from about 19 to 86 down. The axis starts at
  // 1.6 inches, about row 154, which leaves some 67 rows for the connector.
  const CTRect<double> place(0.25, 0.2, 1.25, 0.9);
  flag.Reshape(dc, &place);

  CDeviceAxis axis;
  axis = CTRect<double>(0.25, 1.6, 2.25, 1.9);
  axis.SetVisibleZones(CDeviceAxis::ZONE_TICS_ABOVE | CDeviceAxis::ZONE_MAIN);
  axis_samples::Dress(axis);
  const CFillStyle paleGrey = testing_support::Fill(CFillStyle::FILL_SOLID, RGB(225, 225, 225));
  axis.SetFill(&paleGrey);
  const tagBIGDATETIME start = axis_samples::At(2021, 1, 1), end = axis_samples::At(2021, 1, 31);
  axis.ApproximateDateScale(&start, &end, DTU_DAY, DTU_DAY);
  CConnector& connector = flag.GetConnector();
  connector_samples::Dress(connector);
  // Build comes after Reshape and after the date scale is set: the line starts at the body's
  // middle and its tips are positions on this axis, so either one changing later would leave the
  // connector behind.
  connector.Build(axis, flag);

  // The same area twice: in inches for the shadow and the cells, in pixels for the axis and the
  // connector.
  const CTRect<double> visible(0, 0, double(kFlagEventWidth) / 96, double(kFlagEventHeight) / 96);
  CRect pixels(0, 0, kFlagEventWidth, kFlagEventHeight);
  axis.Draw(dc, &pixels, &pixels);
  connector.Draw(dc, &pixels, &pixels);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  shadow.Draw(dc, flag, visible, visible);
  // The cells are drawn last because the connector starts in the middle of the body; the filled
  // boxes have to cover that part of the line.
  flag.DrawCells(dc, visible, visible);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "flag_event.png", "engine/gevents"), 0.01);

  const gdi::ImageTarget& seen = *canvas.target;
  const CRect head = ConvertPix::InchToPix(CTRect<double>(flag.Head().m_Node), dc);
  const CRect body = ConvertPix::InchToPix(CTRect<double>(flag.Body().m_Node), dc);
  // Three pixels in from a corner lies past the one-pixel outline, so the fill itself is read.
  EXPECT_EQ(seen.Pixel(head.left + 3, head.top + 3), kFlagEventHead);
  EXPECT_EQ(seen.Pixel(body.left + 3, body.bottom - 3), kBody);
  // From the body's middle the line runs across to above the middle of the span and drops to the
  // bracket; the arrows land at the event's first and last day.
  ASSERT_TRUE(connector.GetStartArrow() && connector.GetEndArrow());
  const double middle = (connector.GetStartArrow()->x + connector.GetEndArrow()->x) / 2;
  // Only x is used, so the point's y of 0 has no meaning.
  const int stem = ConvertPix::InchToPix(CTPoint<double>(middle, 0), dc).x;
  // With the body ending near row 86 this probes about row 106, where nothing but the stem should
  // leave ink. The probe six pixels to its right must be blank, which tells a thin line from a
  // filled area.
  EXPECT_NE(seen.Pixel(stem, body.bottom + 20), kFlagEventPaper);
  EXPECT_EQ(seen.Pixel(stem + 6, body.bottom + 20), kFlagEventPaper);
  for (const std::optional<CTPoint<double>>& tip : {connector.GetStartArrow(), connector.GetEndArrow()}) {
    ASSERT_TRUE(tip);
    const CPoint at = ConvertPix::InchToPix(*tip, dc);
    // Three pixels above the tip lies within the arrow, and twelve pixels to the side lies outside
    // it.
    EXPECT_NE(seen.Pixel(at.x, at.y - 3), kFlagEventPaper) << at.x;
    EXPECT_EQ(seen.Pixel(at.x + 12, at.y - 3), kFlagEventPaper) << at.x;
  }
  // The explicit zeros ask for the first instant of the fifth, where the start arrow has to land.
  const tagBIGDATETIME fifth = axis_samples::At(2021, 1, 5, 0, 0, 0, 0);
  EXPECT_NEAR(connector.GetStartArrow()->x, axis.GetXPosFromUnit(&fifth), 1e-9);
  // The shadow falls below and right of the body, not above and left of the head.
  EXPECT_NE(seen.Pixel(body.right + 4, body.bottom + 4), kFlagEventPaper);
  EXPECT_EQ(seen.Pixel(head.left - 6, head.top - 6), kFlagEventPaper);
}

// A rectangular head takes the body into its shadow as a pole; a rounded head has no exact corner to
// hang it from, so only the head casts one, and the body's own box is spared either way.
TEST_F(FlagEventDrawing, TheBodyHangsInTheShadowOnlyFromAHeadWithCorners) {
  // Both cases use the same boxes and differ only in the head's kind, so a different shadow can
  // come from nothing else.
  struct Case {
    NODE_TYPE head;
    bool bodyShadowed;
  } cases[] = {{NODE_RECTANGLE, true}, {NODE_ROUNDED_RECTANGLE, false}};
  for (const Case& c : cases) {
    gditest::Canvas canvas(kFlagEventWidth, kFlagEventHeight);
    CGFlagEvent flag;
    const CFlagEventShape shape(c.head, NODE_RECTANGLE, false, false);
    flag.SetShape(&shape);
    // In pixels the head covers 48 to 144 across and 48 to 72 down, the body 72 to 120 across and
    // 72 to 144 down. The body is narrower than the head, so its own shadow can be told apart.
    flag.Head().m_Node = CTRect<double>(0.5, 0.5, 1.5, 0.75);
    flag.Body().m_Node = CTRect<double>(0.75, 0.75, 1.25, 1.5);
    const CTRect<double> visible(0, 0, double(kFlagEventWidth) / 96, double(kFlagEventHeight) / 96);
    CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT).Draw(&canvas.dc, flag, visible, visible);
    const std::string name = c.head == NODE_RECTANGLE ? "flag_shadow_square_head.png" : "flag_shadow_round_head.png";
    // Written before the pixel checks, so the picture is there to look at when one of them fails.
    ASSERT_TRUE(canvas.target->WritePng(gditest::OutputPath(name)));
    const gdi::ImageTarget& seen = *canvas.target;
    EXPECT_NE(seen.Pixel(150, 60), kFlagEventPaper) << c.head << ": right of the head";
    // Column 126 is six pixels right of the body and row 110 is 38 rows below the head, out of
    // reach of the head's shadow. Ink here can only come from the body.
    EXPECT_EQ(seen.Pixel(126, 110) != kFlagEventPaper, c.bodyShadowed) << c.head << ": right of the body";
    EXPECT_EQ(seen.Pixel(100, 110), kFlagEventPaper) << c.head << ": inside the body";
  }
}

// The shape set on the flag decides whether there is a shadow; kinds set directly on the two boxes
// are not enough.
TEST_F(FlagEventDrawing, AFlagWithoutAShapeCastsNoShadow) {
  gditest::Canvas canvas(kFlagEventWidth, kFlagEventHeight);
  CGFlagEvent flag;
  flag.Head().m_Node = CTRect<double>(0.5, 0.5, 1.5, 0.75);
  flag.Body().m_Node = CTRect<double>(0.5, 0.75, 1.5, 1.25);
  flag.Head().m_Node.SetNodeType(NODE_RECTANGLE);
  flag.Body().m_Node.SetNodeType(NODE_RECTANGLE);
  const CTRect<double> visible(0, 0, double(kFlagEventWidth) / 96, double(kFlagEventHeight) / 96);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  shadow.Draw(&canvas.dc, flag, visible, visible);
  // A right edge of 0 means the canvas holds no ink. This has to be checked before the second
  // Draw, which uses the same canvas.
  EXPECT_EQ(gditest::InkBox(*canvas.target).right, 0);
  const CFlagEventShape inHead(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD);
  flag.SetShape(&inHead);
  shadow.Draw(&canvas.dc, flag, visible, visible);
  EXPECT_NE(gditest::InkBox(*canvas.target).right, 0);
}

}  // namespace
