// Annotations, titles and footers: the least size the user can drag to, when the frame shows, how the
// text is wrapped and centred in its room, what a new rectangle re-lays, and copying.
#include "core/engine/annotation.h"

#include <gtest/gtest.h>

#include "core/engine/chart_title.h"
#include "core/engine/footer.h"
#include "core/styles/pen_style.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;
using testing_support::FontFields;
using testing_support::LogFont;

// Allows for floating-point error only; it is far smaller than a pixel.
constexpr double kRounding = 1e-9;  // inches

// A framed box: a rectangle with a light fill, a 2-point outline and a 14-point text.
void Frame(CGAnnotation& annotation, const wchar_t* text) {
  // Shape, fill, outline colour and pen are all set, though the shape with any one of the other
  // three would show the frame. A test that wants the frame gone must therefore clear all three.
  annotation.GetNode().SetNodeType(NODE_RECTANGLE);
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, RGB(255, 240, 160));
  annotation.SetFill(&fill);
  const COLORREF outline = RGB(0, 0, 128);
  annotation.GetNode().SetFgColor(&outline);
  const CPenStyle pen(PS_SOLID, 2 * CPenStyle::kOnePoint);
  annotation.GetNode().SetFgStyle(&pen);
  const LOGFONTW font = LogFont(FontFields{.face = L"Arial", .height = 14});
  annotation.GetText().SetFont(&font);
  annotation.GetText().SetText(text);
}

class Annotation : public testing_support::StartedLibrary {
 protected:
  // Serves only as a device for measuring text in WrapText, so its small size does not matter; the
  // drawing test makes larger canvases of its own.
  gditest::Canvas canvas{20, 20};
};

TEST_F(Annotation, IsAChartAnnotationWithTheJournalTypeItWasMadeWith) {
  CGAnnotation free(true, KcxTypes::KCX_CGAnnotation);
  CGTitle title;
  CGFooter footer;
  // A braced list in a range-for needs one element type, hence the casts to the base pointer.
  for (CGAnnotation* a : {&free, static_cast<CGAnnotation*>(&title), static_cast<CGAnnotation*>(&footer)}) {
    EXPECT_EQ(a->GetType(), CO_ANNOTATION);
    EXPECT_EQ(a->whoAmI(), CString(L"CGAnnotation"));
    EXPECT_TRUE(a->IsVisible());
    EXPECT_EQ(a->GetSizingFlag(), 15u);
  }
  EXPECT_EQ(free.getType(), KcxTypes::KCX_CGAnnotation);
  EXPECT_EQ(title.getType(), KcxTypes::KCX_CGTitle);
  EXPECT_EQ(footer.getType(), KcxTypes::KCX_CGFooter);
}

TEST_F(Annotation, TheUserCannotDragASideBelowAFifthOfAnInch) {
  // The asked change is corrected, not refused, and each side on its own. In the second case the
  // width may grow by 0.5, while the height of 1 would end at -1, so its change is cut to -0.8,
  // leaving 0.2.
  struct Case {
    CTRect<double> rect;
    CTPoint<double> asked, left;
  } cases[] = {
      {{0, 0, 1, 1}, {-0.9, -0.9}, {-0.8, -0.8}},  // to 0.1 x 0.1: ends at 0.2 x 0.2
      {{0, 0, 1, 1}, {0.5, -2}, {0.5, -0.8}},
      {{0, 0, 1, 1}, {-0.8, 0.25}, {-0.8, 0.25}},  // exactly the least width
      {{1, 1, 1.1, 1.1}, {0, 0}, {0.1, 0.1}},      // already too small: grows to the least size
  };
  for (const Case& c : cases) {
    CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
    annotation = c.rect;
    // PreProcessDeltaSize changes its argument in place, so it gets a copy and the asked values
    // remain for the message. It returns true even when it had to correct the change.
    CTPoint<double> delta = c.asked;
    EXPECT_TRUE(annotation.PreProcessDeltaSize(delta));
    EXPECT_NEAR(delta.x, c.left.x, kRounding) << c.asked.x << ", " << c.asked.y;
    EXPECT_NEAR(delta.y, c.left.y, kRounding) << c.asked.x << ", " << c.asked.y;
  }
}

TEST_F(Annotation, TheFrameShowsWithAShapeAndAFillAnOutlineColourOrAPen) {
  // The first three rows show nothing: neither the shape alone nor fill, colour and pen without a
  // shape is enough. The last three add one of them to the shape, and each suffices.
  struct Case {
    bool shape, fill, colour, pen, shows;
  } cases[] = {
      {false, false, false, false, false}, {true, false, false, false, false}, {false, true, true, true, false},
      {true, true, false, false, true},    {true, false, true, false, true},   {true, false, false, true, true},
  };
  for (const Case& c : cases) {
    CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
    if (c.shape) annotation.GetNode().SetNodeType(NODE_ROUNDED_RECTANGLE);
    const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, RGB(1, 2, 3));
    if (c.fill) annotation.SetFill(&fill);
    const COLORREF colour = RGB(4, 5, 6);
    if (c.colour) annotation.GetNode().SetFgColor(&colour);
    const CPenStyle pen(PS_DASH);
    if (c.pen) annotation.GetNode().SetFgStyle(&pen);
    EXPECT_EQ(annotation.IsBackVisible(), c.shows) << c.shape << c.fill << c.colour << c.pen;
  }
}

TEST_F(Annotation, AFramedTextIsWrappedInsideThePaddingAndTheAnswerAddsItOnTheRightAndBelow) {
  CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
  Frame(annotation, L"Hearing on the motion to dismiss");
  annotation = CTRect<double>(1, 1, 2.5, 3);
  const CTRect<double> padding = annotation.GetNode().GetInnerTextPadding();
  // With zero padding the checks below could not tell a framed layout from an unframed one.
  ASSERT_GT(padding.left, 0);
  ASSERT_GT(padding.right, 0);

  const CTRect<double> needed = annotation.WrapText(&canvas.dc);
  const CDeviceText& text = annotation.GetText();
  EXPECT_GT(text.GetLines().Length(), 1) << "wrapped into the room";
  EXPECT_NEAR(text.left, 1 + padding.left, kRounding);
  EXPECT_NEAR(text.top, 1 + padding.top, kRounding);
  // Only an upper bound, since lines break between words and the longest one may end short of the
  // room's edge.
  EXPECT_LE(text.right, 2.5 - padding.right + kRounding);
  EXPECT_EQ(needed.left, 1.0);
  EXPECT_EQ(needed.top, 1.0);
  // The answer keeps the rectangle's top left corner and reaches past the wrapped text by the
  // padding. It gives the size needed, not the size set, and the calculated width and height must
  // agree with it.
  EXPECT_NEAR(needed.right, text.right + padding.right, kRounding);
  EXPECT_NEAR(needed.bottom, text.bottom + padding.bottom, kRounding);
  EXPECT_NEAR(annotation.GetCalculatedWidth(), needed.Width(), kRounding);
  EXPECT_NEAR(annotation.GetCalculatedHeight(), needed.Height(), kRounding);
}

TEST_F(Annotation, WithoutAFrameTheTextIsWrappedInTheWholeRectangle) {
  CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
  Frame(annotation, L"Hearing on the motion to dismiss");
  // Clearing these three hides the frame although the node keeps its rectangle shape, so the
  // padding must fall away too.
  annotation.SetFill(nullptr);
  annotation.GetNode().SetFgColor(nullptr);
  annotation.GetNode().SetFgStyle(nullptr);  // a shape with nothing to paint it
  annotation = CTRect<double>(1, 1, 2.5, 3);

  const CTRect<double> needed = annotation.WrapText(&canvas.dc);
  const CDeviceText& text = annotation.GetText();
  EXPECT_EQ(text.left, 1.0);
  EXPECT_EQ(text.top, 1.0);
  // From the rectangle's corner to the end of the text, with nothing added.
  EXPECT_EQ(needed, CTRect<double>(1, 1, text.right, text.bottom));
  EXPECT_NEAR(annotation.GetCalculatedWidth(), text.Width(), kRounding);
}

TEST_F(Annotation, OneWordInALargeFrameIsDrawnCentredBothWaysInTheRoomForText) {
  CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
  Frame(annotation, L"Filed");
  annotation = CTRect<double>(0.25, 0.25, 2.25, 1.75);
  // Wrapping leaves the text at the top left of its room; the centring happens in Draw. The size
  // is copied before drawing, while the reference to the text sees the move.
  annotation.WrapText(&canvas.dc);
  const CTRect<double> room = annotation.GetNode().GetInnerTextArea();
  const CDeviceText& text = annotation.GetText();
  const double width = text.Width(), height = text.Height();
  // The word must be much narrower than the room, or a text left uncentred could come out almost
  // the same.
  ASSERT_LT(width, room.Width() / 2);

  gditest::Canvas page(240, 190);
  CRect clip(0, 0, 240, 190);
  annotation.Draw(&page.dc, &clip, &clip);
  EXPECT_NEAR(text.Width(), width, kRounding) << "the wrapped size is kept";
  EXPECT_NEAR(text.Height(), height, kRounding);
  EXPECT_NEAR(text.left + text.right, room.left + room.right, kRounding);
  EXPECT_NEAR(text.top + text.bottom, room.top + room.bottom, kRounding);

  // Hidden text leaves the frame alone on the page.
  annotation.GetText().SetIsVisible(nullptr);
  gditest::Canvas hidden(240, 190);
  annotation.Draw(&hidden.dc, &clip, &clip);
  // At 96 pixels to the inch the frame spans 24 to 216 across and 24 to 168 down. This is its
  // centre, where the word would otherwise stand, and (24, 96) lies on the left edge.
  EXPECT_EQ(hidden.target->Pixel(120, 96), RGB(255, 240, 160));
  EXPECT_EQ(hidden.target->Pixel(24, 96), RGB(0, 0, 128)) << "the outline";
}

TEST_F(Annotation, ANewRectangleReLaysTheTextOfAFreeAnnotationOnly) {
  CGAnnotation free(true, KcxTypes::KCX_CGAnnotation);
  CGTitle title;
  CGFooter footer;
  for (CGAnnotation* a : {&free, static_cast<CGAnnotation*>(&title), static_cast<CGAnnotation*>(&footer)}) {
    Frame(*a, L"Deposition of the first witness");
    // The cast picks the base assignment, which sets the rectangle without the annotation's own
    // handling. All three then start from the same wrapped layout.
    static_cast<BINDING_OBJ&>(*a) = CTRect<double>(0, 0, 1.5, 1);
    a->WrapText(&canvas.dc);
  }
  // Copied before the move. It serves for the footer as well, which has the same frame, text and
  // rectangle.
  const CTRect<double> wrapped = title.GetText();
  const int lines = title.GetText().GetLines().Length();
  const CTRect<double> moved(2, 2, 4, 3);
  free = moved;
  title = moved;
  footer = moved;
  EXPECT_EQ(CTRect<double>(free), moved);
  EXPECT_EQ(CTRect<double>(title), moved);
  EXPECT_EQ(CTRect<double>(footer), moved);
  // The free annotation's text takes the whole inner area of the new rectangle, while the title
  // and footer keep their old text rectangle although their own has moved.
  EXPECT_EQ(CTRect<double>(free.GetText()), free.GetNode().GetInnerTextArea());
  EXPECT_EQ(CTRect<double>(title.GetText()), wrapped);
  EXPECT_EQ(CTRect<double>(footer.GetText()), wrapped);
  EXPECT_EQ(title.GetText().GetLines().Length(), lines);
}

TEST_F(Annotation, CopiesKeepTheJournalTypeAndShareTheShadowClearingDropsTheLook) {
  CGTitle title;
  Frame(title, L"Timeline");
  CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  title.SetShadow(&shadow);
  title = CTRect<double>(1, 1, 3, 2);
  // Moves the rectangle without resizing it: (1, 1, 3, 2) becomes (1.5, 0.5, 3.5, 1.5), which the
  // copy must show.
  title.Offset(0.5, -0.5);

  const CGAnnotation copy(title);
  // The copy is a plain CGAnnotation object, yet it carries the title's journal type and not one
  // of its own class.
  EXPECT_EQ(copy.getType(), KcxTypes::KCX_CGTitle);
  EXPECT_EQ(CTRect<double>(copy), CTRect<double>(1.5, 0.5, 3.5, 1.5));
  // Compares the pointers, so an equal but separate shadow would fail.
  EXPECT_EQ(copy.GetShadow(), title.GetShadow()) << "one pooled shadow";
  EXPECT_EQ(copy.GetText().GetText(), CString(L"Timeline"));
  EXPECT_TRUE(copy.IsBackVisible());

  // The original is cleared after copying, so the last check shows that the copy's look does not
  // depend on it.
  title.Clear();
  EXPECT_EQ(CTRect<double>(title), CTRect<double>(0, 0, 0, 0));
  EXPECT_FALSE(title.IsBackVisible());
  EXPECT_EQ(title.GetText().GetFont(), nullptr);
  EXPECT_TRUE(copy.IsBackVisible()) << "the copy keeps its own";
}

}  // namespace
