// The toolbar base's layout and painting: the size rule, the bar's layouts, the spring, the gradient and
// the colours behind the spring, spacers and carriers.
#include <vector>

#include "app/controls/custom_tool_bar.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

constexpr int kLeft = 300, kMiddle = 301, kRight = 302, kLast = 303, kField = 600;
constexpr COLORREF kStart = RGB(0, 0, 0), kEnd = RGB(200, 100, 50);

// Fills TBBUTTON by position: picture index, command id, state, style, padding, user data, string
// index. Each button has picture index 0, because these tests measure places and colours rather
// than pictures.
constexpr TBBUTTON Push(int id, BYTE state = TBSTATE_ENABLED, BYTE style = TBSTYLE_BUTTON) {
  return {0, id, state, style, {}, 0, 0};
}
// A separator uses the first field for its width in pixels, so Gap(8) is 8 wide. Id 0 makes an
// ordinary separator. A nonzero id makes one that can carry a control, and the size rule measures
// it differently.
constexpr TBBUTTON Gap(int width, int id = 0, BYTE state = TBSTATE_ENABLED) {
  return {width, id, state, TBSTYLE_SEP, {}, 0, 0};
}

// A bar whose buttons the test gives, and which lets the test choose the common-controls version.
class CLayoutBar : public CCustomToolBar {
 public:
  explicit CLayoutBar(std::vector<TBBUTTON> buttons = {}) : m_buttons(std::move(buttons)) {}
  // s_dwComCtlVersion outlives a single bar. The initializer of m_dwVersion reads it at
  // construction, before UseVersion can change it, and the destructor writes that value back. A
  // version chosen for one case therefore doesn't reach the next bar.
  ~CLayoutBar() override { s_dwComCtlVersion = m_dwVersion; }
  // Adds to the toolbar control, so the tests call it after CreateEx. With the default empty list
  // there is nothing to add, and the size and gradient tests leave the call out.
  void SetupButtons() override {
    GetToolBarCtrl().AddButtons(static_cast<int>(m_buttons.size()), m_buttons.data());
  }
  void UseVersion(DWORD version) { s_dwComCtlVersion = version; }
  using CCustomToolBar::Gradient;

 private:
  std::vector<TBBUTTON> m_buttons;
  DWORD m_dwVersion = s_dwComCtlVersion;
};

// A carried control that counts its paints.
class CCountingField : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  int m_nPaints = 0;

 private:
  void OnPaint() {
    // The paint DC is needed although nothing is drawn: by the Windows paint rules it marks the
    // area as painted. Without it the paint messages would go on coming and the count would not
    // settle.
    CPaintDC dc(this);
    ++m_nPaints;
  }
};

const CMessageMap* CCountingField::GetThisMessageMap() {
  // The map is a function-local static, so the returned pointer stays valid. It names CWnd's map
  // as its base, which lets messages other than paint fall through to CWnd's handlers.
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Paint(&CCountingField::OnPaint)}};
  return &map;
}

// The bars stand on a window of their own inside the frame, so that the frame's layout leaves them
// where the test puts them.
class ToolBarLayout : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base SetUp leaves that function only. Without this test the host would be
    // created under a frame that may not exist.
    if (IsSkipped()) return;
    ASSERT_TRUE(m_host.Create(nullptr, L"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 150), m_frame, 1234));
  }
  void TearDown() override {
    // The handle is null when SetUp stopped early. The host is a child of the frame, so it goes
    // before the frame is taken down.
    if (m_host.m_hWnd) m_host.DestroyWindow();
    ControlFrame::TearDown();
  }
  // The result of GetItemRect is dropped, so ask for an index that exists and is not hidden; for a
  // hidden button the call fails.
  CRect Item(CCustomToolBar& bar, int index) {
    CRect r;
    bar.GetItemRect(index, &r);
    return r;
  }
  CRect Last(CCustomToolBar& bar) { return Item(bar, bar.GetToolBarCtrl().GetButtonCount() - 1); }

  CWnd m_host;
};

// Buttons are 20 x 18. Widths add up along a row, so a button, an 8 pixel gap and a button give 20
// + 8 + 20 = 48. A drop-down arrow adds 9, but only under the extended style: 20 + 9 + 20 = 49. A
// row gets its 18 of height from a button or from a separator with an id, which is why an ordinary
// separator alone measures 100 x 0.
TEST_F(ToolBarLayout, TheSizeRuleCountsButtonsSeparatorsAndWrappedRows) {
  constexpr BYTE kWrap = TBSTATE_ENABLED | TBSTATE_WRAP;
  struct Case {
    const char* name;
    bool flat;
    DWORD version;
    bool arrows;
    std::vector<TBBUTTON> buttons;
    // A wrapping entry ends its row. A wrapping separator of width 9 also adds height: 18 + 9 + 18
    // = 45. On a bar that is not flat under version 4.0 it adds two thirds of that, 6, which gives
    // 42. With id 0 its width is left out (20), with id 5 it counts (20 + 9 = 29). The version
    // holds the major number in the high word and the minor in the low one, so 0x40047 is 4.71.
    CSize size;
  } cases[] = {
      {"three buttons", true, 0x40000, false, {Push(1), Push(2), Push(3)}, {60, 18}},
      {"an ordinary separator adds its width only", true, 0x40000, false, {Push(1), Gap(8), Push(2)}, {48, 18}},
      {"a hidden button takes nothing", true, 0x40000, false, {Push(1), Push(2, TBSTATE_HIDDEN), Push(3)}, {40, 18}},
      {"a drop-down with arrows", true, 0x40000, true, {Push(1, TBSTATE_ENABLED, TBSTYLE_DROPDOWN), Push(2)}, {49, 18}},
      {"a drop-down without arrows", true, 0x40000, false, {Push(1, TBSTATE_ENABLED, TBSTYLE_DROPDOWN), Push(2)}, {40, 18}},
      {"a wrapping separator of id 0, flat", true, 0x40000, false, {Push(1), Gap(9, 0, kWrap), Push(2)}, {20, 45}},
      {"a wrapping separator of id 0, version 4.0", false, 0x40000, false, {Push(1), Gap(9, 0, kWrap), Push(2)}, {20, 42}},
      {"a wrapping separator of id 0, version 4.71", false, 0x40047, false, {Push(1), Gap(9, 0, kWrap), Push(2)}, {20, 45}},
      {"a wrapping separator of id 5 adds its width", true, 0x40000, false, {Push(1), Gap(9, 5, kWrap), Push(2)}, {29, 45}},
      {"a wrapping button starts a row", true, 0x40000, false, {Push(1, kWrap), Push(2)}, {20, 36}},
      {"a carrier on a row without buttons", true, 0x40000, false, {Gap(100, 7)}, {100, 18}},
      {"an ordinary separator alone", true, 0x40000, false, {Gap(100)}, {100, 0}},
  };
  for (const Case& c : cases) {
    // CalcButtonsSize measures the array it is given, so the bar itself stays empty. A new bar for
    // each case also brings the version back between cases.
    CLayoutBar bar;
    ASSERT_TRUE(bar.CreateEx(&m_host, c.flat ? TBSTYLE_FLAT : 0)) << c.name;
    bar.UseVersion(c.version);
    bar.GetToolBarCtrl().SetButtonSize(CSize(20, 18));
    // Written in both cases, so the result doesn't depend on the extended style a new bar starts
    // with.
    bar.SetExtendedStyle(c.arrows ? TBSTYLE_EX_DRAWDDARROWS : 0);
    EXPECT_EQ(bar.CalcButtonsSize(c.buttons.data(), static_cast<int>(c.buttons.size())), c.size) << c.name;
  }
}

// The entries are 20 + 8 + 20 + 20 = 68 wide, and the top and bottom borders add 4 to the height
// of 18. With a limit of 50 the first three fit (48) and the fourth would reach 68, so it starts a
// second row: 18 + 18 + 4 = 40.
TEST_F(ToolBarLayout, TheLayoutsAddTheBordersAndWrapUprightOrToALength) {
  CLayoutBar bar({Push(1), Gap(8), Push(2), Push(3)});
  ASSERT_TRUE(bar.CreateEx(&m_host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM));
  bar.SetupButtons();
  bar.GetToolBarCtrl().SetButtonSize(CSize(20, 18));
  // The layouts are computed while this array is initialized, before any commit, so each of them
  // starts from the same unwrapped buttons.
  struct Case {
    const char* name;
    CSize size;
    CSize expected;
  } cases[] = {
      {"fixed, across", bar.CalcFixedLayout(TRUE, TRUE), {68, 22}},
      {"docked across without a length: the fixed layout", bar.CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK), {68, 22}},
      // A wrapped separator is a row of its own, a button high and its width more.
      {"fixed, upright: one entry a row", bar.CalcFixedLayout(FALSE, FALSE), {20, 18 + (18 + 8) + 18 + 18 + 4}},
      {"rows no longer than 50", bar.CalcDynamicLayout(50, LM_HORZ), {48, 18 + 18 + 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
  // Only a committed layout writes its rows into the buttons.
  TBBUTTON b{};
  bar.GetToolBarCtrl().GetButton(2, &b);
  EXPECT_FALSE(b.fsState & TBSTATE_WRAP);
  // The wrap state sits on the last entry of a row. Here that is index 2, the second button, and
  // not index 3, which begins the new row.
  bar.CalcDynamicLayout(50, LM_HORZ | LM_COMMIT);
  bar.GetToolBarCtrl().GetButton(2, &b);
  EXPECT_TRUE(b.fsState & TBSTATE_WRAP);
  EXPECT_EQ(Item(bar, 3).top, 18);
}

// The spring takes up whatever width is left over, so the last button ends at 594 in a bar of 600
// and at 794 in a bar of 800. The width has to be worked out again on a resize and also whenever a
// button is hidden or shown.
TEST_F(ToolBarLayout, TheSpringKeepsTheLastButtonSixPixelsFromTheRightEdge) {
  CLayoutBar bar({Push(kLeft), Push(kMiddle), CCustomToolBar::MakeSpring(), Push(kRight), Push(kLast)});
  ASSERT_TRUE(bar.CreateEx(&m_host));
  bar.SetupButtons();
  bar.MoveWindow(0, 0, 600, 30);
  EXPECT_EQ(Last(bar).right, 600 - 6) << "placed";
  bar.HideButton(kLeft, TRUE);
  EXPECT_EQ(Last(bar).right, 600 - 6) << "a button before the spring hidden";
  bar.HideButton(kLeft, FALSE);
  EXPECT_EQ(Last(bar).right, 600 - 6) << "and shown again";
  bar.MoveWindow(0, 0, 800, 30);
  EXPECT_EQ(Last(bar).right, 800 - 6) << "resized";
  // Hiding the spring leaves the buttons after it where the others end.
  bar.HideButton(static_cast<UINT>(CCustomToolBar::kSpringId), TRUE);
  // Index 2 is the hidden spring, so equal edges mean that it takes no width at all.
  EXPECT_EQ(Item(bar, 3).left, Item(bar, 1).right);

  CLayoutBar plain({Push(kLeft), Push(kMiddle), Gap(8), Push(kRight)});
  ASSERT_TRUE(plain.CreateEx(&m_host));
  plain.SetupButtons();
  // Read before the resize, while the bar still has the size it was created with.
  const CRect before = Last(plain);
  plain.MoveWindow(0, 0, 600, 30);
  EXPECT_EQ(Last(plain), before) << "without a spring nothing moves";
}

// Strip i of n has the colour start + (end - start) * i / n in integers. At 50 of 100 this is 100,
// 50, 25; at 99 it is 198, 99 and 49, the last cut down from 49.5, so the end colour itself is not
// reached. On the 20 x 100 bar i counts down the rows, and the position across the shorter side
// makes no difference.
TEST_F(ToolBarLayout, TheGradientRunsAlongTheLongerSideInOnePixelStrips) {
  struct Case {
    CSize bar;
    CPoint probe;
    COLORREF expected;
  } cases[] = {
      {{100, 20}, {50, 3}, RGB(100, 50, 25)},  {{100, 20}, {50, 17}, RGB(100, 50, 25)},
      {{100, 20}, {0, 10}, kStart},            {{100, 20}, {99, 0}, RGB(198, 99, 49)},
      {{20, 100}, {3, 50}, RGB(100, 50, 25)},  {{20, 100}, {17, 99}, RGB(198, 99, 49)},
  };
  for (const Case& c : cases) {
    CLayoutBar bar;
    ASSERT_TRUE(bar.CreateEx(&m_host));
    bar.MoveWindow(0, 0, c.bar.cx, c.bar.cy);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap paper;
    paper.CreateCompatibleBitmap(&dc, c.bar.cx, c.bar.cy);
    CBitmap* old = dc.SelectObject(&paper);
    // A colour that doesn't occur in the gradient, so a pixel left unpainted fails the comparison.
    dc.FillSolidRect(0, 0, c.bar.cx, c.bar.cy, RGB(1, 2, 3));
    bar.Gradient(&dc, CRect(0, 0, c.bar.cx, c.bar.cy), kStart, kEnd);
    EXPECT_EQ(dc.GetPixel(c.probe.x, c.probe.y), c.expected) << c.bar.cx << " x " << c.bar.cy << " at " << c.probe.x << "," << c.probe.y;
    // Only the strips inside the rectangle are drawn.
    bar.Gradient(&dc, CRect(0, 0, 0, 0), kEnd, kEnd);
    // The second call used the end colour for both ends, so any strip drawn from the empty
    // rectangle would show here.
    EXPECT_EQ(dc.GetPixel(c.probe.x, c.probe.y), c.expected);
    // GDI doesn't delete a bitmap that is selected into a DC, and paper is destroyed before dc, so
    // the old bitmap goes back first.
    dc.SelectObject(old);
  }
}

// With one colour set, the spacer is filled with that colour, whichever of the two it is. With
// neither set it falls back to the system's button face.
TEST_F(ToolBarLayout, TheSeparatorsWithMeaningShowTheColourThatIsSet) {
  const COLORREF red = RGB(200, 0, 0), blue = RGB(0, 0, 200);
  struct Case {
    COLORREF start, end, spacer;
  } cases[] = {
      {red, kToolBarColorUnset, red},
      {kToolBarColorUnset, blue, blue},
      {kToolBarColorUnset, kToolBarColorUnset, GetSysColor(COLOR_BTNFACE)},
  };
  for (const Case& c : cases) {
    CLayoutBar bar({Push(kLeft), CCustomToolBar::MakeSpacer(40), Gap(40), Push(kRight)});
    bar.SetBackgroundColors(c.start, c.end);
    ASSERT_TRUE(bar.CreateEx(&m_host));
    bar.SetupButtons();
    bar.MoveWindow(0, 0, 400, 30);
    // The pixels are read from the screen, so the bar needs time to paint first.
    mfctest::Pump(100);
    CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
    EXPECT_EQ(mfctest::ScreenPixel(ctrl, Item(bar, 1).TopLeft() + CSize(3, 3)), c.spacer) << c.start << " " << c.end;
    // An ordinary separator keeps the bar's face and its line.
    EXPECT_EQ(mfctest::ScreenPixel(ctrl, Item(bar, 2).TopLeft() + CSize(3, 3)), GetSysColor(COLOR_BTNFACE));
  }
}

TEST_F(ToolBarLayout, ABarWithBothColoursShowsItsGradientBehindSpringSpacerAndField) {
  constexpr COLORREF kLight = RGB(250, 250, 210), kDeep = RGB(120, 160, 220);
  CLayoutBar bar({Push(kLeft), CCustomToolBar::MakeSpacer(30), Gap(160, kField), CCustomToolBar::MakeSpring(),
                  Push(kRight), Push(kLast)});
  bar.SetBackgroundColors(kLight, kDeep);
  // A toolbar asks for custom drawing of its background only under TBSTYLE_CUSTOMERASE; the
  // gradient check at the left edge depends on it.
  ASSERT_TRUE(bar.CreateEx(&m_host, TBSTYLE_FLAT | TBSTYLE_CUSTOMERASE));
  bar.SetupButtons();
  CEdit field;
  ASSERT_TRUE(bar.PlaceEditControl(field, kField, 150, 18, nullptr));
  field.SetWindowText(L"carried");
  // Resized after the field is placed, because placing it sets the width of its separator and with
  // it what is left for the spring.
  bar.MoveWindow(0, 0, 480, 26);
  bar.ShowWindow(SW_SHOW);
  mfctest::Pump(200);
  CToolBarCtrl& ctrl = bar.GetToolBarCtrl();
  EXPECT_EQ(Last(bar).right, 480 - 6);
  // The control's own background is the gradient too, from the start at the left edge.
  EXPECT_EQ(mfctest::ScreenPixel(ctrl, CPoint(0, 10)), kLight);
  const CRect spacer = Item(bar, 1);
  const int n = 480;
  // The expected colour is worked out along the whole bar, not within the spacer. Halfway, at 240
  // of 480, it would be 185, 205, 215. The product is divided last and cut towards zero, so at 5
  // the red is 250 - 1 = 249.
  const COLORREF inSpacer = RGB(250 + (120 - 250) * (spacer.left + 5) / n, 250 + (160 - 250) * (spacer.left + 5) / n,
                                210 + (220 - 210) * (spacer.left + 5) / n);
  EXPECT_EQ(mfctest::ScreenPixel(ctrl, CPoint(spacer.left + 5, 4)), inSpacer);
  CRect client;
  bar.GetClientRect(&client);
  EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(bar, client), "custom_tool_bar_gradient.png",
                                                     "controls"),
            0.02);
}

// Painting a separator asks its carried control to repaint; that repaint must not paint the bar again,
// or the two keep each other busy for as long as the bar is shown. Side by side, the controls' repaints
// come back as one paint over both.
TEST_F(ToolBarLayout, AnIdleBarAndTheControlsItCarriesComeToRest) {
  constexpr int kSecondField = kField + 1;
  CLayoutBar bar({Push(kLeft), Gap(160, kField), Gap(100, kSecondField), Push(kRight)});
  bar.SetBackgroundColors(kStart, kEnd);
  ASSERT_TRUE(bar.CreateEx(&m_host, TBSTYLE_FLAT | TBSTYLE_CUSTOMERASE));
  bar.SetupButtons();
  CCountingField fields[2];
  for (int n = 0; n < 2; ++n) {
    const CRect place = Item(bar, 1 + n);
    // The fields are children of the toolbar control and span their separators exactly, so their
    // edges touch.
    ASSERT_TRUE(fields[n].Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(place.left, 2, place.right, 20),
                                 &bar.GetToolBarCtrl(), kField + n));
  }
  bar.MoveWindow(0, 0, 480, 26);
  bar.ShowWindow(SW_SHOW);
  mfctest::Pump(300);
  for (const CCountingField& field : fields) {
    // A field that had not painted at all would pass the check for rest below, so a first paint is
    // required.
    ASSERT_GT(field.m_nPaints, 0);
    const int settled = field.m_nPaints;
    mfctest::Pump(500);
    // One late repaint is tolerated; a bar and a field that set each other off would add many in
    // half a second.
    EXPECT_LE(field.m_nPaints - settled, 1);
  }
}

}  // namespace
