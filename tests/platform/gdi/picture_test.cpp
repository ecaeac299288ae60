// The reference-picture sampler against its stored reference.
#include <gtest/gtest.h>

#include "canvas.h"
#include "tests/support/reference.h"
#include "tests/support/log_font.h"

namespace {

using testing_support::LogFont;

// Lines, shapes, texts in three faces and a clipped region: the layer's everyday output in one picture.
void DrawSampler(CDC& dc) {
  // The paper covers the whole picture first, so the result does not depend on the canvas's own
  // ground.
  CBrush paper(RGB(250, 248, 240));
  const CRect all(0, 0, 320, 200);
  dc.FillRect(&all, &paper);

  const struct {
    int style, width;
    COLORREF color;
  } pens[] = {{PS_SOLID, 1, RGB(0, 0, 0)},     {PS_DASH, 1, RGB(0, 0, 160)},   {PS_DOT, 1, RGB(160, 0, 0)},
              {PS_DASHDOT, 1, RGB(0, 120, 0)}, {PS_DASHDOTDOT, 1, RGB(0, 0, 0)}, {PS_SOLID, 3, RGB(90, 0, 120)},
              {PS_SOLID, 6, RGB(0, 110, 110)}};
  int y = 12;
  // Seven lines, ten pixels apart from y = 12 to y = 72. The old pen is selected back before each
  // local pen is destroyed at the end of its round.
  for (const auto& p : pens) {
    CPen pen(p.style, p.width, p.color);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(10, y);
    dc.LineTo(150, y);
    dc.SelectObject(old);
    y += 10;
  }
  CPen diagonal(PS_SOLID, 1, RGB(200, 80, 0));
  dc.SelectObject(&diagonal);
  dc.MoveTo(160, 10);
  dc.LineTo(310, 80);

  CPen outline(PS_SOLID, 2, RGB(0, 0, 0));
  CBrush yellow(RGB(255, 220, 80)), blue(RGB(80, 140, 230)), hatch(HS_DIAGCROSS, RGB(200, 0, 0));
  // The two-pixel outline stays selected for all four shapes; only the brush changes between them.
  dc.SelectObject(&outline);
  dc.SelectObject(&yellow);
  dc.Rectangle(10, 90, 70, 130);
  dc.SelectObject(&blue);
  dc.RoundRect(80, 90, 140, 130, 16, 16);
  dc.Ellipse(150, 90, 210, 130);
  const POINT star[] = {{250, 85}, {262, 128}, {225, 100}, {275, 100}, {238, 128}};
  // The star's outline crosses itself, so the fill mode shows: ALTERNATE leaves the pentagon in
  // the middle unfilled, where WINDING would fill it.
  dc.SetPolyFillMode(ALTERNATE);
  dc.SelectObject(&yellow);
  dc.Polygon(star, 5);

  // Keeps the paper visible between the letters of the three captions.
  dc.SetBkMode(TRANSPARENT);
  const LOGFONTW faces[] = {LogFont({.face = L"Arial", .height = -16, .weight = FW_BOLD}),
                            LogFont({.face = L"Times New Roman", .height = -16, .weight = FW_NORMAL, .italic = 1}),
                            LogFont({.face = L"Courier New", .height = -14, .weight = FW_NORMAL, .underline = 1})};
  const wchar_t* texts[] = {L"Arial bold 12", L"Times italic 12", L"Courier underlined"};
  for (int i = 0; i < 3; ++i) {
    CFont font;
    font.CreateFontIndirect(&faces[i]);
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(i == 1 ? RGB(120, 0, 0) : RGB(0, 0, 0));
    // The baselines of the layout are not used; the rows simply start at 136, 156 and 176.
    dc.TextOut(10, 136 + i * 20, texts[i], int(wcslen(texts[i])));
    dc.SelectObject(old);
  }

  // A triangle-shaped clip region with a hole, filled with a hatch and crossed by a text.
  const POINT triangle[] = {{200, 140}, {310, 140}, {255, 195}};
  CRgn clip, hole;
  clip.CreatePolygonRgn(triangle, 3, ALTERNATE);
  hole.CreateRectRgn(245, 148, 265, 160);
  // The result is written back into the first source region, leaving the triangle without the 20 x
  // 12 hole.
  clip.CombineRgn(&clip, &hole, RGN_DIFF);
  // Saved before the clip and colours change, so the RestoreDC at the end undoes all of them
  // together.
  dc.SaveDC();
  dc.SelectClipRgn(&clip);
  // In opaque mode the gaps of the hatch and the cells behind the text are painted in the white
  // background colour, so the clip's shape stands out from the paper.
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(RGB(255, 255, 255));
  dc.FillRect(&all, &hatch);
  dc.SetTextColor(RGB(0, 0, 120));
  dc.TextOut(205, 160, L"clipped text", 12);
  dc.RestoreDC(-1);
}

TEST(Picture, SamplerMatchesItsReference) {
  gditest::Canvas c(320, 200);
  DrawSampler(c.dc);
  // A small difference is allowed, so the picture need not match its reference exactly.
  EXPECT_LT(testing_support::DifferenceFromReference(*c.target, "sampler.png"), 0.005);
}

}  // namespace
