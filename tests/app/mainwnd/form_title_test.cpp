// The form title bar: its button, its painting on each side and state, and the window with its menu font.
#include "app/mainwnd/form_title.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/image_target.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/win/nonclient_metrics.h"
#include "platform/win/system_metrics.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

constexpr int kSides[] = {kFormSideTopBar, kFormSideBottomBar, kFormSideLeftBar, kFormSideRightBar};

LOGFONTW MenuFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return metrics.lfMenuFont;
}

bool Horizontal(int side) { return side == kFormSideTopBar || side == kFormSideBottomBar; }

// One bar painted alone: 200 by 20 on the top and bottom sides, 20 by 200 on the others.
struct Bar {
  Bar(int side, bool expanded, bool highlight, const wchar_t* text = L"Style Selector")
      : client(0, 0, Horizontal(side) ? 200 : 20, Horizontal(side) ? 20 : 200),
        picture(std::make_shared<gdi::ImageTarget>(client.Width(), client.Height(), RGB(255, 0, 255))) {
    dc.CreateOnTarget(picture);
    look = {text, MenuFont(), side, expanded, highlight};
    PaintFormTitle(dc, client, look);
  }
  // The smallest rectangle of caption ink (dark pixels) outside the button.
  CRect CaptionInk() const {
    const CRect button = FormTitleButtonRect(client, look.side);
    CRect ink(1 << 20, 1 << 20, -1, -1);
    for (int y = 0; y < client.bottom; ++y)
      for (int x = 0; x < client.right; ++x) {
        if (button.PtInRect({x, y}) || GetGValue(picture->Pixel(x, y)) > 120) continue;
        ink = CRect(std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
                    std::max<LONG>(ink.bottom, y + 1));
      }
    return ink;
  }
  CRect client;
  std::shared_ptr<gdi::ImageTarget> picture;
  CDC dc;
  FormTitleLook look;
};

int BlankWidth() {
  gdi::ImageTarget scratch(10, 10);
  CDC dc;
  dc.CreateOnTarget(std::shared_ptr<gdi::ImageTarget>(&scratch, [](gdi::ImageTarget*) {}));
  const LOGFONTW font = MenuFont();
  CFont f;
  f.CreateFontIndirect(&font);
  dc.SelectObject(&f);
  return dc.GetTextExtent(L" ", 1).cx;
}

TEST(FormTitleLook, TheButtonSitsByTheSide) {
  const CRect wide(0, 0, 200, 20), tall(0, 0, 20, 200);
  EXPECT_EQ(FormTitleButtonRect(wide, kFormSideTopBar), CRect(2, 2, 18, 18));
  EXPECT_EQ(FormTitleButtonRect(wide, kFormSideBottomBar), CRect(2, 2, 18, 18));
  EXPECT_EQ(FormTitleButtonRect(tall, kFormSideLeftBar), CRect(2, 182, 18, 198));
  EXPECT_EQ(FormTitleButtonRect(tall, kFormSideRightBar), CRect(2, 2, 18, 18));
  EXPECT_EQ(FormTitleButtonRect(CRect(0, 0, 300, 30), kFormSideRightBar), CRect(272, 2, 298, 28));
}

// Every side, expanded and collapsed, plain and highlighted, in one picture against its reference.
TEST(FormTitleLook, EverySideAndStateAgainstTheReference) {
  gdi::ImageTarget sheet(380, 200, RGB(255, 255, 255));
  int row = 0, column = 0;
  for (int side : kSides)
    for (bool expanded : {true, false})
      for (bool highlight : {false, true}) {
        const Bar bar(side, expanded, highlight);
        const int x = Horizontal(side) ? 0 : 220 + 20 * column++, y = Horizontal(side) ? 20 * row++ : 0;
        cairo_set_source_surface(sheet.Context(), bar.picture->Surface(), x, y);
        cairo_paint(sheet.Context());
      }
  EXPECT_LT(testing_support::DifferenceFromReference(sheet, "form_titles.png", "mainwnd"), 0.01);
}

TEST(FormTitleLook, TheTopCaptionStartsOneBlankRightOfTheButton) {
  const Bar bar(kFormSideTopBar, true, false);
  const CRect ink = bar.CaptionInk();
  const int start = 18 + BlankWidth();
  EXPECT_GE(ink.left, start);
  EXPECT_LE(ink.left, start + 2);  // the S's own side bearing
  EXPECT_GT(ink.Width(), ink.Height());
}

// On the right side the caption runs downward below the button, and the expanded arrow points left.
TEST(FormTitleLook, TheRightCaptionRunsDownBelowTheButton) {
  const Bar bar(kFormSideRightBar, true, false);
  const CRect ink = bar.CaptionInk();
  EXPECT_GE(ink.top, 18 + BlankWidth());
  EXPECT_GT(ink.Height(), 3 * ink.Width());
  // The arrow: inset 16 / 3.5 = 4 into the button, so inside (6, 6, 14, 14); its left column holds only
  // the point, its right column the whole base.
  auto darkRows = [&](int x) {
    int n = 0;
    for (int y = 6; y < 14; ++y) n += bar.picture->Pixel(x, y) == GetSysColor(COLOR_BTNTEXT);
    return n;
  };
  EXPECT_LE(darkRows(6), 2);
  EXPECT_GE(darkRows(13), 7);
  const Bar collapsed(kFormSideRightBar, false, false);
  EXPECT_GE(collapsed.picture->Pixel(6, 10) == GetSysColor(COLOR_BTNTEXT) ? 1 : 0, 1);
}

// The highlight changes the button's fill and border only: the caption and the arrow keep their pixels.
TEST(FormTitleLook, TheHighlightChangesOnlyTheButtonFace) {
  for (int side : kSides) {
    const Bar plain(side, true, false), lit(side, true, true);
    const CRect button = FormTitleButtonRect(plain.client, side);
    int changed = 0;
    for (int y = 0; y < plain.client.bottom; ++y)
      for (int x = 0; x < plain.client.right; ++x) {
        const COLORREF a = plain.picture->Pixel(x, y), b = lit.picture->Pixel(x, y);
        if (a == b) continue;
        ++changed;
        EXPECT_TRUE(button.PtInRect({x, y})) << side << " at " << x << "," << y;
        EXPECT_NE(a, GetSysColor(COLOR_BTNTEXT)) << side << " arrow at " << x << "," << y;
      }
    EXPECT_GT(changed, 100) << side;
    EXPECT_EQ(lit.picture->Pixel(button.left, button.top), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(lit.picture->Pixel(button.left + 2, button.top + 2), RGB(153, 153, 153));  // 51 / 2 + 127.5
  }
}

// The window: its menu font made at creation and let go at destruction, and what the screen shows.
TEST(FormTitleWindow, PaintsWhatThePictureShows) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"title", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CWnd holder;  // a frame's only child would be stretched over its client area
  ASSERT_TRUE(holder.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), frame, 1));
  CFormTitle title;
  EXPECT_TRUE(title.m_bExpanded);
  EXPECT_EQ(title.m_nSide, kFormSideTopBar);
  EXPECT_EQ(title.m_nCollapseSide, kFormSideBottomBar);
  ASSERT_TRUE(title.Create(L"Style Selector", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 30), &holder));
  ASSERT_NE(title.GetFont(), nullptr);
  LOGFONTW font{};
  title.GetFont()->GetLogFont(&font);
  EXPECT_EQ(GetFaceName(font), GetFaceName(MenuFont()));
  EXPECT_EQ(title.GetButtonRect(), CRect(2, 2, 18, 18));
  frame->ShowWindow(SW_SHOW);
  title.SetHighlight(true);
  mfctest::Pump(150);
  const Bar expected(kFormSideTopBar, true, true);
  int different = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 200; x += 7) different += mfctest::ScreenPixel(title, {x, y}) != expected.picture->Pixel(x, y);
  EXPECT_LT(different, 20);
  mfctest::Screenshot("mainwnd-title-window.png");
  title.DestroyWindow();
  EXPECT_EQ(title.GetFont(), nullptr);
  holder.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

}  // namespace
