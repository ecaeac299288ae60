// Static texts: their text and font, the text painted on the button face, and the mouse handed to the
// parent; picture statics showing the bitmap they are handed.
#include "platform/mfc/static_ctrl.h"

#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Keeps the mouse messages it hears.
class CMouseLog : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  std::vector<std::pair<UINT, CPoint>> m_heard;

 private:
  // Records the message with its point in the receiver's client coordinates. The two macros read
  // the halves of lParam as signed, so points left of or above the window stay negative.
  LRESULT Heard(UINT message, LPARAM lParam) {
    m_heard.emplace_back(message, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    return 0;
  }
  LRESULT OnUp(WPARAM, LPARAM lParam) { return Heard(WM_LBUTTONUP, lParam); }
  LRESULT OnDouble(WPARAM, LPARAM lParam) { return Heard(WM_LBUTTONDBLCLK, lParam); }
};

// Lists the two messages the test sends and chains the others to CWnd.
const CMessageMap* CMouseLog::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(),
                               {msgmap::Message(WM_LBUTTONUP, &CMouseLog::OnUp),
                                msgmap::Message(WM_LBUTTONDBLCLK, &CMouseLog::OnDouble)}};
  return &map;
}

TEST(StaticText, ShowsItsTextInItsFont) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  // A CFrameWnd deletes itself once its window is destroyed, so it is made with new and ended with
  // DestroyWindow, with no delete.
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"static", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CFont font;
  // The size is in tenths of a point: 200 is 20 points. The font is declared before the static
  // that uses it and so outlives it.
  ASSERT_TRUE(font.CreatePointFont(200, L"Arial"));
  CStatic text;
  ASSERT_TRUE(text.Create(L"WWW", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 60), frame));
  EXPECT_EQ(text.GetWindowTextString(), L"WWW");
  // No font has been set yet, and the static reports that as null. Afterwards it answers with the
  // very object it was given, not a copy.
  EXPECT_EQ(text.GetFont(), nullptr);
  text.SetFont(&font);
  EXPECT_EQ(text.GetFont(), &font);
  frame->ShowWindow(SW_SHOW);
  mfctest::Pump(150);
  // A 20-point W is dark across its middle; past the text lies the plain face.
  int dark = 0;
  // Each comparison adds 0 or 1, so this counts the black pixels among the first 60 on row 15.
  // More than 3 are asked for, not an exact number, since the strokes depend on how the font is
  // drawn.
  for (int x = 0; x < 60; ++x) dark += mfctest::ScreenPixel(text, CPoint(x, 15)) == RGB(0, 0, 0);
  EXPECT_GT(dark, 3);
  // The static is 200 by 50, so this point lies inside it but to the right of and below the
  // letters.
  EXPECT_EQ(mfctest::ScreenPixel(text, CPoint(190, 40)), GetSysColor(COLOR_BTNFACE));
  text.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

// A new text shows as soon as the toolkit paints again, as a system static's does: the status bar's
// counts are such statics.
TEST(StaticText, ShowsANewTextWithoutBeingAskedToPaint) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"static", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(200, L"Arial"));
  CStatic text;
  ASSERT_TRUE(text.Create(L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 60), frame));
  text.SetFont(&font);
  frame->ShowWindow(SW_SHOW);
  mfctest::Pump(150);
  // Counts black pixels on row 15 as above. Used before, during and after the text, it shows the
  // letters come and go.
  const auto darkAcross = [&text] {
    int dark = 0;
    for (int x = 0; x < 60; ++x) dark += mfctest::ScreenPixel(text, CPoint(x, 15)) == RGB(0, 0, 0);
    return dark;
  };
  // Without this baseline of 0, dark pixels from something else could pass for the new text.
  ASSERT_EQ(darkAcross(), 0);
  text.SetWindowText(L"WWW");
  mfctest::Pump(150);
  EXPECT_GT(darkAcross(), 3);
  // Going back to an empty text checks that the old letters are erased and not merely painted over
  // by new ones.
  text.SetWindowText(L"");
  mfctest::Pump(150);
  EXPECT_EQ(darkAcross(), 0);
  text.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

TEST(StaticText, HandsTheMouseToItsParent) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto* frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, L"static", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
  CMouseLog parent;
  // The logging parent sits at the frame's origin and the static at (10, 20) in it, which is the
  // offset the points below gain.
  ASSERT_TRUE(parent.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 180), frame, 1));
  CStatic text;
  ASSERT_TRUE(text.Create(L"under", WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 40), &parent));
  frame->ShowWindow(SW_SHOW);
  mfctest::Pump(50);
  // The point (5, 6) in the static becomes (15, 26) in the parent: 5 + 10 and 6 + 20. The corner
  // (0, 0) of the double click becomes (10, 20). The message itself arrives unchanged.
  text.SendMessage(WM_LBUTTONUP, MK_LBUTTON, MAKELPARAM(5, 6));
  text.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(0, 0));
  ASSERT_EQ(parent.m_heard.size(), 2u);
  EXPECT_EQ(parent.m_heard[0], std::make_pair(UINT(WM_LBUTTONUP), CPoint(15, 26)));
  EXPECT_EQ(parent.m_heard[1], std::make_pair(UINT(WM_LBUTTONDBLCLK), CPoint(10, 20)));
  text.DestroyWindow();
  parent.DestroyWindow();
  frame->DestroyWindow();
  mfctest::Pump(20);
}

// A section of the size in one colour.
HBITMAP Filled(int width, int height, COLORREF colour) {
  BITMAPINFO info{};
  // A 40-byte header, one plane of 32 bits, uncompressed. The negative height stores the rows from
  // the top down.
  info.bmiHeader = {40, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(memory, section);
  memory.FillSolidRect(0, 0, width, height, colour);
  // The section must leave the memory DC before the DC goes, so that the caller receives a bitmap
  // that is selected nowhere. The caller has to delete it.
  SelectObject(memory, old);
  return section;
}

TEST(PictureStatic, ShowsTheBitmapItIsHandedAtItsSizeAndOwnsNone) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  constexpr UINT kTemplate = 4150;
  constexpr int kPicture = 1514;
  DialogTemplate t;
  t.caption = L"Picture";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 120;
  t.cy = 80;
  // The template's 20 by 20 is a starting size in dialog units. The static takes on the size of
  // each bitmap it is handed.
  t.items = {{kStaticClass, kPicture, L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, 7, 7, 20, 20}};
  RegisterDialogResource(kTemplate, t);
  CDialog dialog;
  ASSERT_TRUE(dialog.Create(kTemplate));
  CWnd* picture = dialog.GetDlgItem(kPicture);
  auto image = [&] { return reinterpret_cast<HBITMAP>(dialog.SendDlgItemMessage(kPicture, STM_GETIMAGE, IMAGE_BITMAP)); };
  // Hands over a bitmap, waits for the repaint and returns the one shown before. The static does
  // not delete that one, so it stays with the caller.
  auto hand = [&](HBITMAP bitmap) {
    const auto previous = dialog.SendDlgItemMessage(kPicture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    mfctest::Pump(150);
    return reinterpret_cast<HBITMAP>(previous);
  };
  auto size = [&] {
    CRect r;
    picture->GetWindowRect(&r);
    return r.Size();
  };
  HBITMAP red = Filled(30, 20, RGB(255, 0, 0)), blue = Filled(10, 12, RGB(0, 0, 255));
  EXPECT_EQ(image(), nullptr);
  EXPECT_EQ(hand(red), nullptr);
  EXPECT_EQ(size(), CSize(30, 20));
  EXPECT_EQ(mfctest::ScreenPixel(*picture, {0, 0}), RGB(255, 0, 0));
  // With (0, 0) this checks opposite corners: (29, 19) is the last pixel of a 30 by 20 bitmap.
  EXPECT_EQ(mfctest::ScreenPixel(*picture, {29, 19}), RGB(255, 0, 0));
  // The red bitmap comes back as the previous one, and the static shrinks from 30 by 20 to 10 by
  // 12, whose last pixel is (9, 11).
  EXPECT_EQ(hand(blue), red);
  EXPECT_EQ(image(), blue);
  EXPECT_EQ(size(), CSize(10, 12));
  EXPECT_EQ(mfctest::ScreenPixel(*picture, {9, 11}), RGB(0, 0, 255));
  BITMAP described{};
  // GetObjectW returns the number of bytes it wrote and 0 for a dead handle, so the full size
  // shows that the red bitmap still exists.
  EXPECT_EQ(GetObjectW(red, sizeof described, &described), int(sizeof described)) << "the replaced one is still the caller's";
  // A bitmap deleted while shown shows nothing and is still answered.
  DeleteObject(blue);
  picture->Invalidate();
  mfctest::Pump(150);
  // (5, 5) lies inside the 10 by 12 area that was blue before the bitmap was deleted.
  EXPECT_NE(mfctest::ScreenPixel(*picture, {5, 5}), RGB(0, 0, 255));
  EXPECT_EQ(image(), blue);
  dialog.DestroyWindow();
  // The blue bitmap was already deleted above, so the red one is what remains to free.
  DeleteObject(red);
  mfctest::Pump(20);
}

}  // namespace
