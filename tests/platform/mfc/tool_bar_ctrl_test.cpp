// The toolbar control: where its buttons stand, what a click does to push, check and check-group
// buttons, which pictures it draws, and the clicks its parent hears.
#include <set>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "platform/gdi/dc.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/tool_bar_ctrl.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Puts toolbars on a host window and checks their layout, the effect of clicks, the pictures
// painted and the parent's custom drawing. The host records the commands and draw stages it hears
// and gives the answers a test has set. The fixture builds one bar of six buttons with a normal
// and a disabled picture list; some tests make further bars on the same host. Mouse input is sent
// straight to the bar as messages, while painting is checked by reading screen pixels, which needs
// a pump first.
inline constexpr int ID_NEW = 57600, ID_BOLD = 1201, ID_LEFT = 1202, ID_RIGHT = 1203, ID_PRINT = 57607;
inline constexpr COLORREF kRed = RGB(200, 0, 0), kGreen = RGB(0, 160, 0), kBlue = RGB(0, 0, 200),
                          kGrey = RGB(128, 128, 128);

// The parent: every command with its sender, and the custom-draw stages it was asked about, each
// answered as the test says (the pre-paint answer also giving the buttons' face).
class CBarHost : public CWnd {
 public:
  // The command id with the window handle of the bar that sent it.
  std::vector<std::pair<UINT, LPARAM>> m_commands;
  // The fixture's own bar sits on the same host and paints too, so notifications from bars other
  // than this one are left unanswered.
  HWND m_watched = nullptr;
  std::set<DWORD> m_stages;  // of the watched bar
  LRESULT m_eraseAnswer = CDRF_DODEFAULT, m_paintAnswer = CDRF_DODEFAULT;
  COLORREF m_face = CLR_INVALID_FACE;
  // RGB leaves the top byte zero, so no colour made with it equals this value, and it can stand
  // for "no face given".
  static constexpr COLORREF CLR_INVALID_FACE = 0xFFFFFFFF;
  // TRUE marks the command as handled, so it goes no further.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    m_commands.emplace_back(LOWORD(wParam), lParam);
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    // The cast is made before the kind of notification is known. Until the code has matched, just
    // the header is read, which all notifications begin with.
    auto* draw = reinterpret_cast<NMTBCUSTOMDRAW*>(lParam);
    if (draw->nmcd.hdr.code != NM_CUSTOMDRAW) return FALSE;
    if (draw->nmcd.hdr.hwndFrom != m_watched) return FALSE;
    // A set, so repeated paints do not change the result.
    m_stages.insert(draw->nmcd.dwDrawStage);
    if (draw->nmcd.dwDrawStage == CDDS_PREERASE) {
      *result = m_eraseAnswer;
      // This answer tells the bar not to erase, so the host has to fill the background itself.
      if (m_eraseAnswer & CDRF_SKIPDEFAULT) {
        CDC dc;
        // The DC belongs to the bar's painting. It is detached again before dc goes out of scope,
        // because a CDC deletes the DC it still holds.
        dc.Attach(draw->nmcd.hdc);
        dc.FillSolidRect(&draw->nmcd.rc, kErased);
        dc.Detach();
      }
    } else {
      *result = m_paintAnswer;
      // The face goes back through the notification's structure and not through the result.
      if (m_face != CLR_INVALID_FACE) draw->clrBtnFace = m_face;
    }
    return TRUE;
  }
  static constexpr COLORREF kErased = RGB(10, 200, 10);
};

// Style comes before state in the parameters but after it in TBBUTTON, so the two change places
// here. For a separator the image argument is its width in pixels.
TBBUTTON Button(int image, int id, BYTE style = TBSTYLE_BUTTON, BYTE state = TBSTATE_ENABLED) {
  return TBBUTTON{image, id, state, style, {}, 0, 0};
}

// A strip of 16 x 16 pictures in the colours given, each with a magenta corner that must stay unseen.
void FillPictures(CImageList& images, std::initializer_list<COLORREF> colours) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap strip;
  strip.CreateCompatibleBitmap(&memory, 16 * static_cast<int>(colours.size()), 16);
  CBitmap* old = memory.SelectObject(&strip);
  int x = 0;
  for (COLORREF c : colours) {
    memory.FillSolidRect(x, 0, 16, 16, c);
    memory.FillSolidRect(x, 0, 4, 4, RGB(255, 0, 255));
    x += 16;
  }
  // The strip has to leave the memory DC before the image list reads it.
  memory.SelectObject(old);
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
  // Add cuts the strip into 16-pixel pictures and makes its magenta pixels transparent. Three
  // colours give a 48-pixel strip and pictures 0 to 2.
  images.Add(&strip, RGB(255, 0, 255));
}

class ToolBarCtrl : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_frame = new wxFrame(nullptr, wxID_ANY, "toolbar", wxDefaultPosition, wxSize(320, 120));
    m_frame->Show();
    m_frame->Raise();
    ASSERT_TRUE(m_host.Create(nullptr, L"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 120),
                              CWnd::FromHandle(HandleOf(m_frame)), 100));
    ASSERT_TRUE(m_bar.Create(WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT, CRect(0, 0, 300, 10), &m_host, 59392));
    FillPictures(m_images, {kRed, kGreen, kBlue});
    // The same picture number is looked up in either list, so this one needs as many pictures as
    // the first.
    FillPictures(m_disabled, {kGrey, kGrey, kGrey});
    m_bar.SetImageList(&m_images);
    m_bar.SetDisabledImageList(&m_disabled);
    // The separator is 6 pixels wide. ID_LEFT and ID_RIGHT stand side by side as one check group,
    // with the left one checked at the start. ID_PRINT has no state bits and is therefore
    // disabled.
    const TBBUTTON buttons[] = {Button(0, ID_NEW),
                                Button(6, 0, TBSTYLE_SEP, 0),
                                Button(1, ID_BOLD, TBSTYLE_CHECK),
                                Button(0, ID_LEFT, TBSTYLE_CHECKGROUP, TBSTATE_ENABLED | TBSTATE_CHECKED),
                                Button(2, ID_RIGHT, TBSTYLE_CHECKGROUP),
                                Button(2, ID_PRINT, TBSTYLE_BUTTON, 0)};
    ASSERT_TRUE(m_bar.AddButtons(6, buttons));
    // The bar was created 10 pixels high. This fits it to its buttons, so it has to follow
    // AddButtons.
    m_bar.AutoSize();
    mfctest::Pump(100);
  }
  void TearDown() override {
    if (m_frame) m_frame->Destroy();
    mfctest::Pump(10);
  }
  // In the bar's client coordinates: ID_BOLD at (29, 0, 52, 22) gives (40, 11).
  CPoint Centre(int id) {
    CRect r;
    EXPECT_TRUE(m_bar.GetItemRect(m_bar.CommandToIndex(static_cast<UINT>(id)), &r));
    return r.CenterPoint();
  }
  // Presses at the button's centre and releases at the centre plus the offset. With an offset of
  // (0, 40) the release is at y 51, well below the 22-pixel bar, and counts as dragged off.
  void Click(int id, CPoint offset = CPoint(0, 0)) {
    const CPoint down = Centre(id);
    const CPoint up = down + offset;
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(up.x, up.y));
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  }

  wxFrame* m_frame = nullptr;
  CBarHost m_host;
  CToolBarCtrl m_bar;
  CImageList m_images, m_disabled;
};

// Buttons are 23 wide and the separator 6, so the left edges run 0, 23, 29, 52, 75 and 98.
TEST_F(ToolBarCtrl, ButtonsStandSideBySideAndHiddenOnesTakeNoRoom) {
  struct Case {
    int index;
    CRect place;
  } cases[] = {{0, {0, 0, 23, 22}}, {1, {23, 0, 29, 22}}, {2, {29, 0, 52, 22}}, {5, {98, 0, 121, 22}}};
  for (const Case& c : cases) {
    CRect r;
    ASSERT_TRUE(m_bar.GetItemRect(c.index, &r)) << c.index;
    EXPECT_EQ(r, c.place) << c.index;
  }
  CRect client;
  m_bar.GetClientRect(&client);
  EXPECT_EQ(client.Height(), 22) << "as high as a button";
  ASSERT_TRUE(m_bar.HideButton(ID_BOLD));
  CRect r;
  // A hidden button keeps its index but has no place. The last button is still index 5 and moves
  // left by one width, from 98 to 75.
  EXPECT_FALSE(m_bar.GetItemRect(2, &r));
  ASSERT_TRUE(m_bar.GetItemRect(5, &r));
  EXPECT_EQ(r.left, 98 - 23);
  EXPECT_TRUE(m_bar.IsButtonHidden(ID_BOLD));
  EXPECT_FALSE(m_bar.HideButton(4242)) << "no such button";
  EXPECT_EQ(m_bar.GetState(4242), -1);
  TBBUTTON got{};
  ASSERT_TRUE(m_bar.GetButton(3, &got));
  EXPECT_EQ(got.idCommand, ID_LEFT);
  // Six buttons have indexes 0 to 5, so 6 is one past the end.
  EXPECT_FALSE(m_bar.GetButton(6, &got));
}

// The rows build on each other, as the bar is not reset between them: the second click on ID_BOLD
// undoes the first, and ID_RIGHT stays checked from its row to the end. New rows must continue
// from the state the row before leaves.
TEST_F(ToolBarCtrl, AClickTellsTheParentAndSetsTheCheckState) {
  struct Case {
    const char* name;
    int id;
    CPoint dragTo;
    std::vector<UINT> heard;
    bool bold, left, right;
  } cases[] = {
      {"push button", ID_NEW, {0, 0}, {ID_NEW}, false, true, false},
      {"check button on", ID_BOLD, {0, 0}, {ID_BOLD}, true, true, false},
      {"check button off again", ID_BOLD, {0, 0}, {ID_BOLD}, false, true, false},
      {"the group's other one", ID_RIGHT, {0, 0}, {ID_RIGHT}, false, false, true},
      {"the checked one of a group stays", ID_RIGHT, {0, 0}, {ID_RIGHT}, false, false, true},
      {"dragged off: nothing", ID_BOLD, {0, 40}, {}, false, false, true},
      {"disabled: nothing", ID_PRINT, {0, 0}, {}, false, false, true},
  };
  for (const Case& c : cases) {
    m_host.m_commands.clear();
    Click(c.id, c.dragTo);
    std::vector<UINT> heard;
    for (const auto& [id, sender] : m_host.m_commands) {
      heard.push_back(id);
      EXPECT_EQ(sender, reinterpret_cast<LPARAM>(m_bar.m_hWnd)) << c.name;
    }
    EXPECT_EQ(heard, c.heard) << c.name;
    EXPECT_EQ(m_bar.IsButtonChecked(ID_BOLD) != FALSE, c.bold) << c.name;
    EXPECT_EQ(m_bar.IsButtonChecked(ID_LEFT) != FALSE, c.left) << c.name;
    EXPECT_EQ(m_bar.IsButtonChecked(ID_RIGHT) != FALSE, c.right) << c.name;
  }
  // Enabling alone makes the same click count. The last row cleared the commands and its click on
  // the disabled button added none, so exactly one is expected.
  EXPECT_TRUE(m_bar.EnableButton(ID_PRINT));
  Click(ID_PRINT);
  ASSERT_EQ(m_host.m_commands.size(), 1u);
  EXPECT_EQ(m_host.m_commands[0].first, static_cast<UINT>(ID_PRINT));
}

TEST_F(ToolBarCtrl, PicturesComeFromTheListThatFitsTheState) {
  // A pressed button draws its picture a little lower, but the centre still falls inside the red
  // square.
  m_bar.PressButton(ID_NEW);
  mfctest::Pump(100);
  struct Case {
    int id;
    COLORREF centre;
  } cases[] = {{ID_NEW, kRed}, {ID_BOLD, kGreen}, {ID_RIGHT, kBlue}, {ID_PRINT, kGrey}};
  for (const Case& c : cases) EXPECT_EQ(mfctest::ScreenPixel(m_bar, Centre(c.id)), c.centre) << c.id;
  // The magenta corner of a picture lets the bar's face through (a pushed-in picture sits a pixel lower).
  const CPoint corner = Centre(ID_BOLD) - CSize(7, 7);
  EXPECT_NE(mfctest::ScreenPixel(m_bar, corner), RGB(255, 0, 255));
  // Six button widths of 23 make x 138, past the last button's right edge at 121, where the bare
  // bar shows.
  EXPECT_EQ(mfctest::ScreenPixel(m_bar, corner), mfctest::ScreenPixel(m_bar, CPoint(m_bar.GetButtonSize().cx * 6, 1))) << "the face";
  mfctest::Screenshot("tool_bar_ctrl.png");
}

TEST_F(ToolBarCtrl, DropDownArrowsAndWrapsShapeTheRows) {
  EXPECT_EQ(CToolBarCtrl::DropDownArrowWidth(), 9) << "two thirds of a 13-pixel check mark, rounded up";
  // The second button ends the first row. The separator has the second row to itself because it
  // wraps too.
  const TBBUTTON buttons[] = {Button(0, 1, TBSTYLE_DROPDOWN), Button(1, 2, TBSTYLE_BUTTON, TBSTATE_ENABLED | TBSTATE_WRAP),
                              Button(9, 0, TBSTYLE_SEP, TBSTATE_WRAP), Button(2, 3)};
  // An arrow widens the first button from 23 to 32. The separator's row ends at 44, and the next
  // one starts after a gap: the full 9 on a flat bar gives 53, two thirds of 9 on a raised one
  // gives 50. Adding the 22 of the last row gives the heights 75 and 72.
  struct Case {
    const char* name;
    DWORD exStyle;
    DWORD bar;
    CRect places[4];
    int height;
  } cases[] = {
      {"flat, arrows", TBSTYLE_EX_DRAWDDARROWS, TBSTYLE_FLAT,
       {{0, 0, 32, 22}, {32, 0, 55, 22}, {0, 22, 9, 44}, {0, 53, 23, 75}}, 75},
      {"flat, no arrows", 0, TBSTYLE_FLAT, {{0, 0, 23, 22}, {23, 0, 46, 22}, {0, 22, 9, 44}, {0, 53, 23, 75}}, 75},
      {"raised: a wrapped separator leaves two thirds", 0, 0,
       {{0, 0, 23, 22}, {23, 0, 46, 22}, {0, 22, 9, 44}, {0, 50, 23, 72}}, 72},
  };
  for (const Case& c : cases) {
    CToolBarCtrl bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | c.bar, CRect(0, 0, 300, 10), &m_host, 59393)) << c.name;
    bar.AddButtons(4, buttons);
    // The message answers with the style it replaces, which is 0 on a new bar.
    EXPECT_EQ(bar.SendMessage(TB_SETEXTENDEDSTYLE, 0, static_cast<LPARAM>(c.exStyle)), 0) << "the style replaced";
    EXPECT_EQ(static_cast<DWORD>(bar.SendMessage(TB_GETEXTENDEDSTYLE)), c.exStyle);
    for (int i = 0; i < 4; ++i) {
      CRect r;
      ASSERT_TRUE(bar.GetItemRect(i, &r));
      EXPECT_EQ(r, c.places[i]) << c.name << " " << i;
    }
    bar.AutoSize();
    CRect client;
    bar.GetClientRect(&client);
    EXPECT_EQ(client.Height(), c.height) << c.name;
  }
}

TEST_F(ToolBarCtrl, TheParentsCustomDrawAnswersErasePaintAndFace) {
  constexpr COLORREF kFace = RGB(250, 230, 0);
  struct Case {
    const char* name;
    DWORD style;
    LRESULT erase, paint;
    std::set<DWORD> stages;
    COLORREF background, picture;
  } cases[] = {
      {"asked before painting only", TBSTYLE_FLAT, CDRF_DODEFAULT, CDRF_DODEFAULT, {CDDS_PREPAINT},
       GetSysColor(COLOR_BTNFACE), kRed},
      {"the parent's erase", TBSTYLE_FLAT | TBSTYLE_CUSTOMERASE, CDRF_SKIPDEFAULT, CDRF_DODEFAULT,
       {CDDS_PREERASE, CDDS_PREPAINT}, CBarHost::kErased, kRed},
      {"the buttons skipped", TBSTYLE_FLAT | TBSTYLE_CUSTOMERASE, CDRF_DODEFAULT, CDRF_SKIPDEFAULT,
       {CDDS_PREERASE, CDDS_PREPAINT}, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)},
  };
  for (const Case& c : cases) {
    CToolBarCtrl bar;
    // Placed from y 30 down, clear of the fixture's 22-pixel bar, so the screen pixels read below
    // are this bar's own.
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(0, 30, 300, 60), &m_host, 59394)) << c.name;
    bar.SetImageList(&m_images);
    const TBBUTTON button = Button(0, ID_NEW);
    bar.AddButtons(1, &button);
    m_host.m_eraseAnswer = c.erase;
    m_host.m_paintAnswer = c.paint;
    m_host.m_stages.clear();
    // The handle is known only after Create. Answers, cleared stages and watched bar all have to
    // be set before the pump, in which the bar paints and asks.
    m_host.m_watched = bar.m_hWnd;
    mfctest::Pump(100);
    EXPECT_EQ(m_host.m_stages, c.stages) << c.name;
    // The bar has a single 23-pixel button, so x 200 is background, while (11, 11) is the middle
    // of the button's picture. With the buttons skipped, the face shows there too.
    EXPECT_EQ(mfctest::ScreenPixel(bar, CPoint(200, 10)), c.background) << c.name;
    EXPECT_EQ(mfctest::ScreenPixel(bar, CPoint(11, 11)), c.picture) << c.name;
  }
  // A raised button shows the face the parent gives.
  CToolBarCtrl raised;
  ASSERT_TRUE(raised.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 300, 60), &m_host, 59395));
  const TBBUTTON button = Button(0, ID_NEW);
  raised.AddButtons(1, &button);
  // The last case left the paint answer at skip, which would keep the button from being drawn.
  m_host.m_eraseAnswer = m_host.m_paintAnswer = CDRF_DODEFAULT;
  m_host.m_face = kFace;
  m_host.m_watched = raised.m_hWnd;
  mfctest::Pump(100);
  // The given face colours the button. The bar beside it keeps the system face, as the next check
  // shows.
  EXPECT_EQ(mfctest::ScreenPixel(raised, CPoint(3, 3)), kFace);
  EXPECT_EQ(mfctest::ScreenPixel(raised, CPoint(200, 10)), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
