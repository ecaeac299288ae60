// Font descriptions kept in points: comparing, converting, making and selecting fonts and pens, and the
// font and colour choice dialogs.
#include "core/devices/font_helpers.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/devices/convert_pix_private.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/gdi/printer_target.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/font_dialog.h"

namespace {

// The height is stored as given: positive values are used as points and negative ones as pixels.
// All fields not set here are zero, so two fonts differ only where a test makes them differ.
LOGFONTW Font(LONG height, const wchar_t* face = L"Arial", LONG weight = 400) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  SetFaceName(font, face);
  return font;
}

// A printer page of the given resolution on a picture of its own.
struct PrinterPage {
  explicit PrinterPage(int dpi) : image(200, 200) {
    gdi::DeviceCaps caps;
    caps.width = caps.physicalWidth = 200;
    caps.height = caps.physicalHeight = 200;
    caps.dpiX = caps.dpiY = dpi;
    caps.printer = true;
    dc.CreateOnTarget(std::make_shared<gdi::PrinterTarget>(image.Context(), caps, dpi));
  }
  // Declared before the context so that it is destroyed after it; the printer target draws on this
  // image's context.
  gdi::ImageTarget image;
  CDC dc;
};

class FontHelpers : public testing::Test {
 protected:
  // The resolution set by the conversion test outlives its fixture. Without this reset its last
  // value, 144 dpi, would carry over, and tests that expect 12 points to be 16 pixels would get
  // 24.
  void TearDown() override { convert_pix::UseResolution(0, 0); }
};

// Weight 0 means "don't care" in a LOGFONT and equals 400 from either side, but not 700. Face
// names are compared whole, so "Arial" does not match "Arial Black" although it begins the same.
TEST_F(FontHelpers, CompareFontTreatsWeightZeroAsNormalAndFacesWithoutCase) {
  LOGFONTW italic = Font(12);
  italic.lfItalic = 1;
  struct Case {
    LOGFONTW a, b;
    bool equal;
  } cases[] = {
      {Font(12), Font(12), true},
      {Font(12, L"Arial", 0), Font(12, L"Arial", 400), true},
      {Font(12, L"Arial", 400), Font(12, L"Arial", 0), true},
      {Font(12, L"Arial", 0), Font(12, L"Arial", 700), false},
      {Font(12, L"ARIAL"), Font(12, L"arial"), true},
      {Font(12, L"Arial"), Font(12, L"Arial Black"), false},
      {Font(12), Font(13), false},
      {Font(12), italic, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompareFont(c.a, c.b), c.equal) << GetFaceName(c.a) << " " << c.a.lfWeight << " / " << GetFaceName(c.b);
}

// Pixels are points x dpi / 72, rounded and negated. Both directions have to round: 7 points at 96
// dpi are 9.33, so 9 pixels, and these come back as 6.75, which only rounding turns into 7 again.
TEST_F(FontHelpers, PointsAndPixelsConvertAtTheScreensResolution) {
  struct Case {
    int dpi;
    LONG points, pixels;
  } cases[] = {{96, 12, -16}, {96, 10, -13}, {96, 7, -9}, {120, 12, -20}, {144, 9, -18}};
  for (const Case& c : cases) {
    convert_pix::UseResolution(c.dpi, c.dpi);
    LOGFONTW font = Font(c.points);
    // The width goes through the same conversion as the height, including the change of sign.
    font.lfWidth = c.points;
    PointsToPixels(font, nullptr);
    EXPECT_EQ(font.lfHeight, c.pixels) << c.dpi;
    EXPECT_EQ(font.lfWidth, c.pixels) << c.dpi;
    PixelsToPoints(font, nullptr);
    EXPECT_EQ(font.lfHeight, c.points) << c.dpi;
    EXPECT_EQ(font.lfWidth, c.points) << c.dpi;
  }
}

// Both levels are checked: a null argument and an argument that points to a null pointer each give
// null. On success the target's own address comes back.
TEST_F(FontHelpers, CopyFontNeedsEveryPointer) {
  LOGFONTW source = Font(9, L"Times New Roman"), target = Font(20, L"Courier New");
  LOGFONTW *from = &source, *to = &target, *none = nullptr;
  EXPECT_EQ(CopyFont(&to, &from), &target);
  EXPECT_TRUE(CompareFont(target, source));
  EXPECT_EQ(CopyFont(nullptr, &from), nullptr);
  EXPECT_EQ(CopyFont(&to, nullptr), nullptr);
  EXPECT_EQ(CopyFont(&none, &from), nullptr);
  EXPECT_EQ(CopyFont(&to, &none), nullptr);
}

TEST_F(FontHelpers, FontsAreMadeInPixelsFromPointsAndSelectedTemporarily) {
  gdi::ImageTarget image(20, 20);
  CDC dc;
  // The image lives on the stack, so the shared pointer gets a deleter that does nothing.
  dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&image, [](gdi::Target*) {}));
  CFont made;
  EXPECT_TRUE(CreateFontIndirectW(&dc, Font(12), &made));
  LOGFONTW described{};
  made.GetLogFont(&described);
  EXPECT_EQ(described.lfHeight, -16);
  // This overload returns a new font that the caller must delete.
  std::unique_ptr<CFont> owned(CreateFontIndirectW(&dc, &described));
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(CreateFontIndirectW(&dc, static_cast<const LOGFONTW*>(nullptr)), nullptr);

  // Handles are compared because they, not the CFont objects around them, tell which font is
  // selected.
  const HGDIOBJ original = dc.GetCurrentFont()->m_hObject;
  EXPECT_EQ(SelectFont(&dc, &made)->m_hObject, original);
  const LOGFONTW points = Font(24, L"Courier New");
  // Returns the font it replaced and remembers it for the later call with null. The 24 points are
  // converted on the way, giving -32 at 96 dpi.
  EXPECT_EQ(SelectTemporaryFont(&dc, &points)->m_hObject, made.m_hObject);
  dc.GetCurrentFont()->GetLogFont(&described);
  EXPECT_EQ(described.lfHeight, -32);
  EXPECT_EQ(GetFaceName(described), L"Courier New");
  const LOGFONTW larger = Font(30);
  SelectTemporaryFont(&dc, &larger);  // a second one in a row: the first original is still remembered
  SelectTemporaryFont(&dc, nullptr);
  EXPECT_EQ(dc.GetCurrentFont()->m_hObject, made.m_hObject);
  EXPECT_EQ(SelectTemporaryFont(&dc, nullptr), nullptr);  // nothing remembered any more
}

TEST_F(FontHelpers, TheFontDialogOpensInPixelsAndGivesPointsBack) {
  ui::ScriptedFontDialog dialog;
  LOGFONTW chosen = Font(-21, L"Times New Roman");
  // Answers are used up in the order they are queued: the first call gets the chosen font, the
  // second the cancel.
  dialog.Choose(chosen, RGB(0, 128, 0));
  dialog.Cancel();
  LOGFONTW font = Font(12);
  COLORREF color = RGB(1, 2, 3);
  EXPECT_TRUE(GetFontFromDialog(font, &color));
  ASSERT_EQ(dialog.Requests().size(), 1u);
  EXPECT_EQ(dialog.Requests()[0].font.lfHeight, -16);
  EXPECT_EQ(dialog.Requests()[0].color, RGB(1, 2, 3));
  EXPECT_EQ(dialog.Requests()[0].flags & (CF_SCREENFONTS | CF_EFFECTS), CF_SCREENFONTS | CF_EFFECTS);
  EXPECT_EQ(font.lfHeight, 16);  // 21 pixels are 15.75 points
  EXPECT_EQ(GetFaceName(font), L"Times New Roman");
  EXPECT_EQ(color, RGB(0, 128, 0));
  // Without a colour pointer the dialog opens without a colour, and the cancel leaves the 16
  // points from the first call in place.
  EXPECT_FALSE(GetFontFromDialog(font, nullptr));
  EXPECT_FALSE(dialog.Requests()[1].withColor);
  EXPECT_EQ(font.lfHeight, 16);
}

TEST_F(FontHelpers, TheColourDialogChangesTheColourOnlyOnOk) {
  ui::ScriptedColorDialog dialog;
  // The cancel is queued first, so the first call must return false with the colour untouched.
  dialog.Cancel();
  dialog.Choose(RGB(50, 60, 70));
  COLORREF color = RGB(1, 2, 3);
  EXPECT_FALSE(SelectColor(color));
  EXPECT_EQ(color, RGB(1, 2, 3));
  EXPECT_TRUE(SelectColor(color));
  EXPECT_EQ(color, RGB(50, 60, 70));
  EXPECT_EQ(dialog.Requests()[0].color, RGB(1, 2, 3));
  EXPECT_EQ(dialog.Requests()[0].flags, CC_RGBINIT);
}

// The ratio is cut to a whole number before it multiplies: 600 / 96 is 6.25, used as 6, so width 2
// becomes 12. Width 0 counts as 1 first and becomes 6. A context that is not printing keeps its
// widths, even at 600 dpi.
TEST_F(FontHelpers, PensWidenOnPrinterPagesByTheWholeResolutionRatio) {
  PrinterPage printer(600), preview(300);
  struct Case {
    const char* what;
    CDC* dc;
    bool printing;
    int width, expected;
  } cases[] = {
      {"not printing", &printer.dc, false, 2, 2},
      {"600-dpi page", &printer.dc, true, 2, 12},   // 600 / 96 is 6
      {"zero width", &printer.dc, true, 0, 6},      // at least one screen pixel
  };
  for (const Case& c : cases) {
    c.dc->m_bPrinting = c.printing;
    CPen pen;
    ASSERT_TRUE(CreatePen(pen, c.dc, PS_SOLID, c.width, RGB(0, 0, 0)));
    // The width is scaled once over both calls, giving 12 and not 72.
    SelectScaledPen(c.dc, &pen);
    LOGPEN described{};
    pen.GetLogPen(&described);
    EXPECT_EQ(described.lopnWidth.x, c.expected) << c.what;
    // The pen is destroyed at the end of this pass, so it must not still be selected then.
    c.dc->SelectStockObject(BLACK_PEN);
  }
  // A preview measures on the printer and draws on its own context: the ratio of the two.
  CDC previewDc;
  previewDc.m_hDC = preview.dc.m_hDC;
  previewDc.m_hAttribDC = printer.dc.m_hDC;
  previewDc.m_bPrinting = TRUE;
  CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
  // The caller's own pen is changed: 600 / 300 is 2, so it reads 6 afterwards instead of 3.
  SelectScaledPen(&previewDc, &pen);
  LOGPEN described{};
  pen.GetLogPen(&described);
  EXPECT_EQ(described.lopnWidth.x, 6);
  previewDc.SelectStockObject(BLACK_PEN);
  // Both handles belong to the two pages. They are cleared so that this context's destructor does
  // not delete them, and only after the stock pen was selected, which needs them.
  previewDc.m_hDC = previewDc.m_hAttribDC = nullptr;
}

}  // namespace
