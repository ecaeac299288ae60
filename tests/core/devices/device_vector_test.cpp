// The vector clip-art reader and painter: which lines count, operand counts, bounds and scale, colours,
// and what a fill, a stroke and a clip leave on the picture.
#include "core/devices/device_vector.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/events/colour_models.h"
#include "platform/res/resources.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/scratch_folder.h"

namespace {

using gditest::Canvas;

// Opens its reading to the test.
class Drawing : public CDeviceVector {
 public:
  int Read(const std::string& text) { return CreateFromEPS(reinterpret_cast<const unsigned char*>(text.data()), text.size()); }
  VECTOR_OPERATION Operation(int i) const { return GetCommand(i).m_pOperation; }
  int Operands(int i) const { return GetCommand(i).m_Operands.Length(); }
  double Operand(int i, int k) const { return GetCommand(i).m_Operands[k]; }
};

std::string Body(const std::string& lines) { return "%!PS\nf\n%%EndPageSetup\n" + lines + "%%PageTrailer\nEndPageContent\nf\n"; }

TEST(VectorReading, OnlyTheBodyCountsAndOnlyPaintedPathsAreKept) {
  Drawing d;
  ASSERT_EQ(d.Read(Body("% page clip\n37 37 mo\n110 37 li\n110 80 li\ncp\n1 0 0 rgb\n0 0 mo\n")), 0);
  // The "f" before the body and the one after its end are not read; the "% page clip" line is skipped
  // ("li" not at its end); the colour and move after the last "cp" are never painted.
  ASSERT_EQ(d.CommandCount(), 4);
  EXPECT_EQ(d.Operation(0), &CDeviceVector::fnMoveTo);
  EXPECT_EQ(d.Operation(1), &CDeviceVector::fnLineTo);
  EXPECT_EQ(d.Operation(3), &CDeviceVector::fnClosePath);
  // Bounds as read; the coordinates moved to start at (0, 0).
  EXPECT_EQ(d.GetBounds(), CTRect<double>(37, 37, 110, 80));
  EXPECT_EQ(d.Operand(0, 0), 0);
  EXPECT_EQ(d.Operand(1, 0), 73);
  EXPECT_EQ(d.Operand(2, 1), 43);
}

TEST(VectorReading, EachOperatorByItsLine) {
  struct Case {
    const char* line;
    VECTOR_OPERATION operation;  // null: skipped
    int operands;
  } cases[] = {
      {"37 37 mo", &CDeviceVector::fnMoveTo, 2},
      {"1 2 mo x", nullptr, 0},  // "mo" not at the end: skipped whole
      {"1 2 li 3 cv", nullptr, 0},
      {"1 2 3 4 5 6 cv", &CDeviceVector::fnCurveTo, 6},
      {"0.5 0.25 1 rgb", &CDeviceVector::fnSetRGB, 3},
      {"0 0 0 1 cmyk", &CDeviceVector::fnSetCMYK, 4},
      {"2 lw", &CDeviceVector::fnSetLineWidth, 1},
      {"1 lc", &CDeviceVector::fnSetLineCap, 1},
      {"2 lj", &CDeviceVector::fnSetLineJoin, 1},
      {"4 ml", &CDeviceVector::fnSetMiterLimit, 1},
      {"cp", &CDeviceVector::fnClosePath, 0},
      {"@", &CDeviceVector::fnStroke, 0},
      {"clp", &CDeviceVector::fnClip, 0},
      {" f", nullptr, 0},  // only the exact line counts
      {"1 rgb", &CDeviceVector::fnSetRGB, 1},  // missing operands are kept missing
  };
  for (const Case& c : cases) {
    Drawing d;
    d.Read(Body(std::string(c.line) + "\nf\n"));
    if (!c.operation) {
      EXPECT_EQ(d.CommandCount(), 1) << c.line;
      continue;
    }
    ASSERT_GE(d.CommandCount(), 1) << c.line;
    EXPECT_EQ(d.Operation(0), c.operation) << c.line;
    EXPECT_EQ(d.Operands(0), c.operands) << c.line;
  }
}

TEST(VectorReading, TheWholeBufferIsReadAndALastLineWithoutItsEndIsNotACommand) {
  Drawing ended, open;
  ended.Read("%%EndPageSetup\n0 0 mo\n1 1 li\nf\n");
  EXPECT_EQ(ended.CommandCount(), 3);  // the last byte, the "f" line's end, is read
  open.Read("%%EndPageSetup\r\n0 0 mo\r\n1 1 li\r\nf");
  EXPECT_EQ(open.CommandCount(), 0);
}

TEST(VectorReading, NumbersReadTheSameInAnyLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  Drawing d;
  d.Read(Body("0.5 1.25 mo\n2.75 0.5 li\nf\n"));
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_EQ(d.CommandCount(), 3);
  EXPECT_EQ(d.GetBounds(), CTRect<double>(0.5, 0.5, 2.75, 1.25));
}

TEST(VectorReading, SourcesThatCannotBeReadLeaveTheDrawingAlone) {
  Drawing d;
  d.Read(Body("0 0 mo\n1 1 li\nf\n"));
  EXPECT_EQ(d.CreateFromEPS(L"/no/such/picture.eps"), -1);
  res::ScriptedResources resources;
  EXPECT_EQ(d.CreateFromEPS(reinterpret_cast<HINSTANCE>(resources.Module()), MAKEINTRESOURCEW(110)), -1);
  EXPECT_EQ(d.CommandCount(), 3);
  testing_support::ScratchFolder folder;
  folder.Put("a.eps", Body("0 0 mo\n4 0 li\n4 4 li\ncp\n"));
  EXPECT_EQ(d.CreateFromEPS(folder.Wide("a.eps").c_str()), 0);
  EXPECT_EQ(d.CommandCount(), 4);
  const std::string text = Body("0 0 mo\n1 0 li\n@\n");
  resources.Add(RT_RCDATA, UINT{110}, std::vector<uint8_t>(text.begin(), text.end()));
  EXPECT_EQ(d.CreateFromEPS(reinterpret_cast<HINSTANCE>(resources.Module()), MAKEINTRESOURCEW(110)), 0);
  EXPECT_EQ(d.CommandCount(), 3);
}

TEST(VectorOperations, RefuseANullDrawingAndWrongOperandCounts) {
  ARRAY<double> one;
  one.Insert(1);
  const struct {
    VECTOR_OPERATION operation;
    int expected;
  } operations[] = {{&CDeviceVector::fnMoveTo, 2},   {&CDeviceVector::fnLineTo, 2},        {&CDeviceVector::fnCurveTo, 6},
                    {&CDeviceVector::fnSetRGB, 3},   {&CDeviceVector::fnSetCMYK, 4},       {&CDeviceVector::fnSetLineWidth, 1},
                    {&CDeviceVector::fnSetLineCap, 1}, {&CDeviceVector::fnSetLineJoin, 1}, {&CDeviceVector::fnSetMiterLimit, 1},
                    {&CDeviceVector::fnClosePath, 0}, {&CDeviceVector::fnFill, 0},          {&CDeviceVector::fnStroke, 0},
                    {&CDeviceVector::fnClip, 0}};
  CDeviceVector d;
  for (const auto& o : operations) {
    EXPECT_EQ(o.operation(nullptr, one), -1);
    if (o.expected != 1) {
      EXPECT_EQ(o.operation(&d, one), -1);
    }
  }
}

// The colour a square filled after the colour command shows, on white within a 10 x 10 clip.
COLORREF FilledWith(const std::string& colour) {
  Canvas canvas(10, 10);
  Drawing d;
  d.Read(Body("1 1 1 rgb\n0 0 mo\n10 0 li\n10 10 li\n0 10 li\nclp\n" + colour +
              "\n2 2 mo\n8 2 li\n8 8 li\n2 8 li\nf\n"));
  CRect target(0, 0, 10, 10), clip = target;
  d.Paint(&canvas.dc, &target, &clip);
  return canvas.target->Pixel(5, 5);
}

TEST(VectorColours, CmykTurnsIntoRgbByTheBlackRule) {
  struct Case {
    double c, m, y, k;
    COLORREF rgb;
  } cases[] = {{0, 0, 0, 1, RGB(0, 0, 0)}, {0, 0, 0, 0, RGB(255, 255, 255)}, {1, 0, 0, 0, RGB(0, 255, 255)},
               {0.3, 0.6, 0.9, 1, RGB(0, 0, 0)}, {0, 0.5, 1, 0, RGB(255, 127, 0)}};
  for (const Case& c : cases) {
    const std::string colour = std::to_string(c.c) + " " + std::to_string(c.m) + " " + std::to_string(c.y) + " " +
                               std::to_string(c.k) + " cmyk";
    EXPECT_EQ(FilledWith(colour), c.rgb) << colour;
  }
}

// A share beyond 0 to 1 keeps the low byte of its whole part of 255ths, however large (2^70 x 255 ends
// in a zero byte); it never leaves the integers a colour is taken from.
TEST(VectorColours, SharesOutOfRangeKeepTheirLowByte) {
  const struct {
    const char* shares;
    COLORREF rgb;
  } cases[] = {{"257 0 0", RGB(255, 0, 0)}, {"-0.004 -0.0079 0", RGB(255, 254, 0)},
               {"1180591620717411303424 1 0", RGB(0, 255, 0)}, {"1e300 1e300 1", RGB(0, 0, 255)}};
  for (const auto& c : cases) EXPECT_EQ(FilledWith(std::string(c.shares) + " rgb"), c.rgb) << c.shares;
}

TEST(VectorPainting, ScaleFillsTheTargetsWidthOrHeightFromItsCorner) {
  // Coordinates spanning 2 by 1 into a 96 x 96 target at 96 dpi: aspect 2, 96 x 48 pixels at the corner.
  Canvas canvas(120, 120);
  Drawing d;
  d.Read(Body("0 0 1 rgb\n0 0 mo\n2 0 li\n2 1 li\n0 1 li\nf\n"));
  CRect target(10, 20, 106, 116), clip(0, 0, 120, 120);
  d.Paint(&canvas.dc, &target, &clip);
  EXPECT_EQ(gditest::InkBox(*canvas.target), CRect(10, 20, 106, 68));
  EXPECT_EQ(canvas.target->Pixel(50, 40), RGB(0, 0, 255));
  EXPECT_EQ(canvas.target->Pixel(50, 80), RGB(255, 255, 255));
}

TEST(VectorPainting, BoundsAtTheEndsOfThePixelRangeStillScale) {
  // 226666666 inches is past the largest pixel position: the extent is taken apart without overflow, and
  // the drawing shrinks to nothing visible instead of failing.
  Canvas canvas(40, 40);
  Drawing d;
  d.Read(Body("0 0 1 rgb\n-3 0 mo\n226666666 5 li\n0 9 li\nf\n"));
  CRect target(0, 0, 40, 40), clip(0, 0, 40, 40);
  d.Paint(&canvas.dc, &target, &clip);
  EXPECT_EQ(canvas.target->Pixel(30, 30), RGB(255, 255, 255));
}

TEST(VectorPainting, AClippedPathPaintsNothingAndTheClipRectangleHoldsFills) {
  Canvas canvas(40, 20);
  Drawing d;
  d.Read(Body("1 0 0 rgb\n0 0 mo\n40 0 li\n40 20 li\n0 20 li\nclp\nf\n0 1 0 rgb\n20 0 mo\n40 0 li\n40 20 li\n20 20 li\nf\n"));
  CRect target(0, 0, 40, 20), clip(0, 0, 30, 20);
  d.Paint(&canvas.dc, &target, &clip);
  EXPECT_EQ(canvas.target->Pixel(5, 10), RGB(255, 255, 255));  // the clipped red path is gone
  EXPECT_EQ(canvas.target->Pixel(25, 10), RGB(0, 255, 0));
  EXPECT_EQ(canvas.target->Pixel(35, 10), RGB(255, 255, 255));  // beyond the clip rectangle
}

TEST(VectorPainting, StrokesUseTheWidthScaledLikeTheDrawing) {
  Canvas canvas(40, 40);
  Drawing d;
  // 40 units into 40 pixels: a width of 4 units is 4 pixels.
  d.Read(Body("0 0 mo\n40 0 li\n40 40 li\nclp\n0 0 0 rgb\n4 lw\n0 20 mo\n40 20 li\n@\n"));
  CRect target(0, 0, 40, 40), clip = target;
  d.Paint(&canvas.dc, &target, &clip);
  EXPECT_EQ(gditest::Column(*canvas.target, 20, 15, 25), "...####...");
}

}  // namespace
