// The flag event laid out: the head fitted to its text (or to a font's height without one), the fit-head
// shapes, the event icon beside the body text, the body inside the head, resizing by dragging, the
// cells' bounds, captions and a missing icon file.
#include <gtest/gtest.h>

#include "core/devices/convert_pix.h"
#include "core/engine/graphic_event_flag.h"
#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

// Lays flags out without painting them and checks the resulting rectangles, in inches. Reshape
// sizes a flag from its texts, ReformatLayout fits it to a given rectangle, and WrapTextToFlag
// adjusts it after a text has changed. In these layouts the head is settled first from its wrapped
// text and padding, and the body is placed relative to it. Other tests set the boxes by hand, so
// that icon placement, dragging limits and bounds can be worked out without any text measurement.
constexpr double kTolerance = 1e-9;

class FlagEventLayout : public testing_support::StartedLibrary {
 protected:
  // A flag of the given shape with a body text in 12-point Arial, without an event icon.
  static void Dress(CGFlagEvent& flag, const CFlagEventShape& shape, const wchar_t* headText, LONG headPoints) {
    flag.SetShape(&shape);
    const LOGFONTW body = testing_support::LogFont({.face = L"Arial", .height = 12});
    flag.Body().m_Text.SetFont(&body);
    flag.Body().m_Text.SetText(L"Hearing before the court");
    // With 0 points the head is left without a font, which is the case where its height has to
    // come from the body.
    if (headPoints > 0) {
      const LOGFONTW head = testing_support::LogFont({.face = L"Arial", .height = headPoints});
      flag.Head().m_Text.SetFont(&head);
    }
    flag.Head().m_Text.SetText(headText);
    // A visible icon can move the body text and make the body grow, which would disturb the sizes
    // expected here.
    flag.GetIcon().Show(false);
  }
  // Nothing is painted on it; it only supplies the device context needed to measure text, so its
  // size does not matter.
  gditest::Canvas m_Canvas{10, 10};
};

TEST_F(FlagEventLayout, AHeadWithoutTextIsAFontHighAndFitHeadShapesNarrowIt) {
  // Fitting takes a third off the default width, except for the arrow head, which stays full width
  // even when fit is set. Only the tab slanted left loses the width on its left side.
  struct Case {
    NODE_TYPE head;
    bool fit;
    LONG points;  // 0: no head font
    double narrower;  // by this share of the default width
    bool fromTheLeft;
  } cases[] = {
      {NODE_RECTANGLE, false, 18, 0, false},         {NODE_RECTANGLE, true, 18, 1.0 / 3, false},
      {NODE_ROUNDED_RECTANGLE, true, 0, 1.0 / 3, false}, {NODE_TAB_SLANTED_LEFT, true, 18, 1.0 / 3, true},
      {NODE_TAB_SLANTED_RIGHT, true, 18, 1.0 / 3, false}, {NODE_TAB_UPRIGHT, true, 0, 1.0 / 3, false},
      {NODE_ROUNDER_RECTANGLE, true, 18, 1.0 / 3, false}, {NODE_ARROW, true, 18, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.head << (c.fit ? " fit " : " ") << c.points);
    CGFlagEvent flag;
    Dress(flag, CFlagEventShape(c.head, NODE_RECTANGLE, c.fit, false), L"", c.points);
    // Without a rectangle the flag starts at the origin with the default size, which is why the
    // widths below are measured against kDefaultSize.
    flag.Reshape(&m_Canvas.dc, nullptr);
    const CDeviceNode& head = flag.Head().m_Node;
    const CTRect<double> padding = head.GetInnerTextPadding();
    // Without a font the head is a third of the body's first height, the default square's.
    const double content = c.points > 0 ? c.points / 72.0 : CGFlagEvent::kDefaultSize / 3;
    EXPECT_NEAR(head.Height(), content + padding.top + padding.bottom, kTolerance);
    const double cut = c.narrower * CGFlagEvent::kDefaultSize;
    EXPECT_NEAR(head.Width(), CGFlagEvent::kDefaultSize - cut, kTolerance);
    // For the left-slanted tab the right edge stays where it was, so the left edge moves in by the
    // whole cut.
    EXPECT_NEAR(head.left, c.fromTheLeft ? cut : 0, kTolerance);
    // The body hangs from the head, as wide as the wider of the two.
    EXPECT_NEAR(flag.Body().m_Node.top, flag.Head().GetBoundingRect().bottom, kTolerance);
    EXPECT_GE(flag.Body().m_Node.right, head.right);
  }
}

TEST_F(FlagEventLayout, AHeadTextIsWrappedAndTheHeadFitsItsLines) {
  CGFlagEvent flag;
  Dress(flag, CFlagEventShape(FLAG_SHAPE_RECT), L"A long heading that needs more than one line", 12);
  flag.Reshape(&m_Canvas.dc, nullptr);
  const CDeviceNode& head = flag.Head().m_Node;
  const CDeviceText& text = flag.Head().m_Text;
  const CTRect<double> padding = head.GetInnerTextPadding();
  // More than one line has to be there first; otherwise the height check would say nothing about
  // wrapping.
  EXPECT_GT(text.GetLines().Length(), 1);
  EXPECT_NEAR(head.Height(), text.Height() + padding.top + padding.bottom, kTolerance);
  EXPECT_LE(text.right, head.right);
}

// A slanted head narrows as it grows: a long head text in a narrow flag squeezes its text area below
// nothing, and the head still ends up sized to its wrapped lines, not taller than any chart.
TEST_F(FlagEventLayout, AHeadSqueezedBelowNoWidthStillEndsSizedToItsLines) {
  CGFlagEvent flag;
  Dress(flag, CFlagEventShape(NODE_TAB_SLANTED_LEFT, NODE_RECTANGLE, false, false),
        L"one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen", 12);
  // At 0.6 inch wide the slanted head has little room for fifteen words, and every line added
  // makes its text area narrower still.
  const CTRect<double> narrow(0, 0, 0.6, 0.6);
  flag.Reshape(&m_Canvas.dc, &narrow);
  const CDeviceNode& head = flag.Head().m_Node;
  const CTRect<double> padding = head.GetInnerTextPadding();
  EXPECT_GT(flag.Head().m_Text.GetLines().Length(), 1);
  EXPECT_NEAR(head.Height(), flag.Head().m_Text.Height() + padding.top + padding.bottom, 1e-9);
  // A generous limit in inches that catches a height run away while the head was growing and
  // narrowing in turn.
  EXPECT_LT(head.Height(), 280.0);
}

TEST_F(FlagEventLayout, ABodyInsideTheHeadKeepsEightPixelsBelowTheHeadText) {
  CGFlagEvent flag;
  Dress(flag, CFlagEventShape(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD), L"Title", 12);
  flag.Reshape(&m_Canvas.dc, nullptr);
  // Eight pixels as inches, for example 8/96, about 0.083, at 96 pixels to the inch.
  const double margin = 8 * ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_Y);
  const CDeviceNode& head = flag.Head().m_Node;
  const CDeviceNode& body = flag.Body().m_Node;
  EXPECT_NEAR(body.top, flag.Head().m_Text.bottom + margin, kTolerance);
  // The head encloses the body here, so its bottom follows from the body's: text, margin, body,
  // margin, head edge.
  EXPECT_NEAR(head.bottom, body.bottom + margin, kTolerance);
  EXPECT_GE(head.right, body.right);
  EXPECT_GE(body.left, head.left);
}

TEST_F(FlagEventLayout, ReshapingToARectanglePutsTheFlagAtItsCornerAndGrowsTheBodyToItsHeight) {
  CGFlagEvent flag;
  Dress(flag, CFlagEventShape(FLAG_SHAPE_RECT), L"Title", 12);
  const CTRect<double> rect(2, 3, 4, 7);
  flag.Reshape(&m_Canvas.dc, &rect);
  const CTRect<double> bounds = flag.GetBoundingRect();
  EXPECT_NEAR(bounds.left, 2, kTolerance);
  EXPECT_NEAR(bounds.top, 3, kTolerance);
  // The rectangle is 4 inches high, far more than the two short texts need. The head stays as high
  // as its text asks, so the body has to fill the rest for the bottom to land on 7.
  EXPECT_NEAR(bounds.bottom, 7, kTolerance);
  // The body text is centred in the body's text area.
  const CDeviceText& text = flag.Body().m_Text;
  const CTRect<double> area = flag.GetInnerBodyTextArea();
  // Equal gaps above and below the text mean it is centred, whatever its height.
  EXPECT_NEAR(text.top - area.top, area.bottom - text.bottom, kTolerance);
}

// A format page sizing a flag: the head keeps its text's height and the body takes the rest of the
// rectangle, below the head or inside it; a rectangle no taller than the head collapses the body.
TEST_F(FlagEventLayout, ReformattingGivesTheBodyWhatTheHeadLeavesOfTheRectangle) {
  // The last rectangle is 0.1 inch high, less than the 12/72, about 0.167 inch, of the title's
  // font alone, so nothing is left for the body.
  struct Case {
    FLAG_SHAPE shape;
    CTRect<double> rect;
    bool collapsed;
  } cases[] = {{FLAG_SHAPE_RECT, {0, 0, 2, 3}, false},
               {FLAG_SHAPE_ROUNDED_BODY_IN_HEAD, {0, 0, 2, 3}, false},
               {FLAG_SHAPE_RECT, {0, 0, 2, 0.1}, true}};
  const double margin = 8 * ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_Y);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shape << " " << c.rect.bottom);
    CGFlagEvent flag;
    Dress(flag, CFlagEventShape(c.shape), L"Title", 12);
    // The flag is laid out at its default size first, so that ReformatLayout has an existing
    // layout to change.
    flag.Reshape(&m_Canvas.dc, nullptr);
    flag.ReformatLayout(&m_Canvas.dc, c.rect);
    const CDeviceNode& head = flag.Head().m_Node;
    const CDeviceNode& body = flag.Body().m_Node;
    const CTRect<double> padding = head.GetInnerTextPadding();
    // With the body inside it, the head is higher than its own text, so the checks after this
    // branch do not hold for this shape.
    if (c.shape == FLAG_SHAPE_ROUNDED_BODY_IN_HEAD) {
      EXPECT_NEAR(body.top, flag.Head().m_Text.bottom + margin, kTolerance);
      EXPECT_NEAR(head.bottom, body.bottom + margin, kTolerance);
      continue;
    }
    EXPECT_NEAR(head.Width(), c.rect.Width(), kTolerance);
    EXPECT_NEAR(head.Height(), flag.Head().m_Text.Height() + padding.top + padding.bottom, kTolerance);
    EXPECT_NEAR(body.top, head.bottom, kTolerance);
    EXPECT_NEAR(body.Width(), c.rect.Width(), kTolerance);
    // In the 3-inch case the body gets 3 minus the head's height; in the collapsed case the same
    // subtraction would be negative, and the height stops at 0.
    EXPECT_NEAR(body.Height(), c.collapsed ? 0 : c.rect.Height() - head.Height(), kTolerance);
  }
}

TEST_F(FlagEventLayout, RewrappingALongerHeadTextMovesTheBodyDownByWhatTheHeadGrew) {
  CGFlagEvent flag;
  Dress(flag, CFlagEventShape(FLAG_SHAPE_RECT), L"Title", 12);
  flag.Reshape(&m_Canvas.dc, nullptr);
  // Both edges are noted before the text changes, since the test compares movements and not
  // absolute positions.
  const double headBottom = flag.Head().m_Node.bottom, bodyTop = flag.Body().m_Node.top;
  flag.Head().m_Text.SetText(L"A much longer title that takes several lines in this head");
  flag.WrapTextToFlag(&m_Canvas.dc);
  const double grown = flag.Head().m_Node.bottom - headBottom;
  // Without growth the next check would pass for a body that never moved.
  EXPECT_GT(grown, 0);
  EXPECT_NEAR(flag.Body().m_Node.top, bodyTop + grown, kTolerance);
  EXPECT_GT(flag.Body().m_Text.GetLines().Length(), 0);
}

TEST_F(FlagEventLayout, TheEventIconStandsBesideTheBodyTextAndGrowsALowBody) {
  struct Case {
    double icon;  // the icon's side
    DIRECTION alignment;
    // The body is 0.5 inch high and the icon 0.8, so the bottom moves from 1.5 by 0.3 + 0.1 to
    // 1.9. An icon of 0.3 fits and leaves the body as it is.
    double bodyBottom;
  } cases[] = {
      {0.8, DIR_LEFT, 1.5 + 0.3 + 0.1},  // taller than the 0.5 inch body: grown by the difference + 0.1
      {0.3, DIR_LEFT, 1.5},
      {0.8, DIR_RIGHT, 1.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.icon << " " << c.alignment);
    CGFlagEvent flag;
    flag.Body().m_Node = CTRect<double>(0, 1, 3, 1.5);
    flag.Body().m_Text = CTRect<double>(1, 1, 2, 1.5);
    CGImage& icon = flag.GetIcon();
    // Only the size counts here; ResetIconPos gives the icon its place.
    icon.SetRect(0, 0, c.icon, c.icon);
    flag.SetIconAlignment(&c.alignment);
    // Taken before ResetIconPos, which may move the body text and enlarge the body; the icon is
    // expected beside the area as it was.
    const CTRect<double> area = flag.GetInnerBodyTextArea();
    flag.ResetIconPos();
    EXPECT_NEAR(flag.Body().m_Node.bottom, c.bodyBottom, kTolerance);
    // 1.25 is the middle of the body before it grows. The 0.8 inch icon therefore starts at 0.85,
    // above the body's top, and the 0.3 inch icon at 1.1.
    EXPECT_NEAR(icon.top, 1.25 - c.icon / 2, kTolerance);
    EXPECT_NEAR(icon.Height(), c.icon, kTolerance);
    if (c.alignment == DIR_RIGHT) {
      EXPECT_NEAR(icon.right, area.right, kTolerance);
      // A right-hand icon ends at the area's right edge and the text moves left from 1 by the
      // icon's width and the gap. A left-hand icon stands outside the area, so the text stays at
      // 1.
      EXPECT_NEAR(flag.Body().m_Text.left, 1 - c.icon - CGFlagEvent::kIconGap, kTolerance);
    } else {
      EXPECT_NEAR(icon.right, area.left - CGFlagEvent::kIconGap, kTolerance);
      EXPECT_NEAR(flag.Body().m_Text.left, 1, kTolerance);
    }
  }
}

TEST_F(FlagEventLayout, DraggingNeverMakesTheFlagNarrowerOrLowerThanTheSmallestFlag) {
  // The flag is 2 inches wide and 3 high, and 0.2 inch must remain each way. A drag of -1.9 would
  // leave 0.1, so it is cut to -1.8; each direction is limited on its own, and growing is not
  // limited.
  struct Case {
    double dx, dy, wantX, wantY;
  } cases[] = {
      {-1.9, 0, -1.8, 0}, {-0.5, -2.9, -0.5, -2.8}, {-5, -5, -1.8, -2.8}, {0.5, 0.5, 0.5, 0.5}, {-1.8, -2.8, -1.8, -2.8},
  };
  CGFlagEvent flag;
  flag.Head().m_Node = CTRect<double>(1, 1, 3, 2);
  flag.Body().m_Node = CTRect<double>(1, 2, 3, 4);
  const bool hidden = false;
  // With the texts hidden, the flag's size comes from the two boxes alone.
  flag.Head().m_Text.SetIsVisible(&hidden);
  flag.Body().m_Text.SetIsVisible(&hidden);
  for (const Case& c : cases) {
    CTPoint<double> delta(c.dx, c.dy);
    // The call trims delta in place and returns true even when it had to cut. One flag serves all
    // the cases, so the call must not resize the flag itself.
    EXPECT_TRUE(flag.PreProcessDeltaSize(delta));
    EXPECT_NEAR(delta.x, c.wantX, kTolerance) << c.dx;
    EXPECT_NEAR(delta.y, c.wantY, kTolerance) << c.dy;
  }
}

TEST_F(FlagEventLayout, BoundsJoinTheVisibleCellsAndSkipEmptyOnes) {
  // The head's text reaches higher (0.5) and further right (3.5) than any box, and the head's box
  // furthest left (0.5), so each hidden cell changes an edge that can be seen. In the last case a
  // rectangle of zeros, if joined, would pull the left and top to 0.
  struct Case {
    bool headNode, headText;
    CTRect<double> bodyText;
    CTRect<double> bounds;
  } cases[] = {
      {true, true, {1, 2, 3, 4}, {0.5, 0.5, 3.5, 4}},
      {false, true, {1, 2, 3, 4}, {1, 0.5, 3.5, 4}},  // the head's text alone
      {false, false, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {false, false, {0, 0, 0, 0}, {1, 2, 3, 4}},  // an empty text adds nothing to the body's box
  };
  for (const Case& c : cases) {
    CGFlagEvent flag;
    flag.Head().m_Node = CTRect<double>(0.5, 1, 3, 2);
    flag.Head().m_Node.Show(c.headNode);
    flag.Head().m_Text = CTRect<double>(1.5, 0.5, 3.5, 1);
    const bool shown = c.headText;
    flag.Head().m_Text.SetIsVisible(&shown);
    flag.Body().m_Node = CTRect<double>(1, 2, 3, 4);
    flag.Body().m_Text = c.bodyText;
    if (c.bodyText.IsRectNull()) {
      const bool hidden = false;
      flag.Body().m_Text.SetIsVisible(&hidden);
    }
    EXPECT_EQ(flag.GetBoundingRect(), c.bounds) << c.headNode << c.headText;
    // The flag is itself a rectangle, and that one has to agree with the computed bounds.
    EXPECT_EQ(CTRect<double>(flag), c.bounds);
  }
}

TEST_F(FlagEventLayout, TheCaptionJoinsTheHeadAndBodyCaptions) {
  using KcxTypes::CAPTION_PARTS;
  struct Case {
    LONG head, body, caption;  // -1: unset
  } cases[] = {{-1, -1, 0}, {KcxTypes::CP_NAME, -1, KcxTypes::CP_NAME}, {-1, KcxTypes::CP_NOTES, KcxTypes::CP_NOTES},
               {KcxTypes::CP_NAME, KcxTypes::CP_NOTES, KcxTypes::CP_NAME | KcxTypes::CP_NOTES}};
  for (const Case& c : cases) {
    CGFlagEvent flag;
    const auto head = static_cast<CAPTION_PARTS>(c.head), body = static_cast<CAPTION_PARTS>(c.body);
    // A negative entry is passed as null, so the value cast from -1 never reaches the flag.
    flag.SetHeadCaption(c.head < 0 ? nullptr : &head);
    flag.SetBodyCaption(c.body < 0 ? nullptr : &body);
    // The two parts are joined bit by bit, and an unset one adds nothing, so two unset captions
    // give 0.
    EXPECT_EQ(flag.GetCaption(), c.caption);
    EXPECT_EQ(flag.GetHeadCaption() != nullptr, c.head >= 0);
    flag.SetHeadCaption(nullptr);
    EXPECT_EQ(flag.GetHeadCaption(), nullptr);
  }
}

TEST_F(FlagEventLayout, AnIconFileThatCannotBeOpenedLeavesAHiddenZeroSizeIcon) {
  struct Case {
    // The second case needs SampleImg.jpg to lie beside the test program.
    std::string file;
    bool shown;
  } cases[] = {{"no such picture.png", false}, {proc::BesideProgram("SampleImg.jpg"), true}};
  for (const Case& c : cases) {
    CGFlagEvent flag;
    // The icon starts with a size of 0.5 inch, so a zero size after a failed load is the work of
    // LoadEventIcon. The top left corner has to survive in both cases.
    flag.GetIcon().SetRect(1, 2, 1.5, 2.5);
    flag.SetIconFileName(CString(text::FromUtf8(c.file)).GetString());
    flag.LoadEventIcon();
    const CGImage& icon = flag.GetIcon();
    EXPECT_EQ(icon.IsVisible(), c.shown) << c.file;
    EXPECT_EQ(icon.TopLeft(), CTPoint<double>(1, 2));
    if (c.shown)
      EXPECT_GE(icon.Width(), CGFlagEvent::kIconGap);
    else
      EXPECT_TRUE(icon.IsRectNull() || (icon.Width() == 0 && icon.Height() == 0));
  }
}

}  // namespace
