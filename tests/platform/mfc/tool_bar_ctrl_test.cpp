// The toolbar control: where its buttons stand, what a click does to push, check and check-group
// buttons, which pictures it draws, and the clicks its parent hears.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "platform/gdi/dc.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/tool_bar_ctrl.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

inline constexpr int ID_NEW = 57600, ID_BOLD = 1201, ID_LEFT = 1202, ID_RIGHT = 1203, ID_PRINT = 57607;
inline constexpr COLORREF kRed = RGB(200, 0, 0), kGreen = RGB(0, 160, 0), kBlue = RGB(0, 0, 200),
                          kGrey = RGB(128, 128, 128);

// The parent: every command with its sender.
class CBarHost : public CWnd {
 public:
  std::vector<std::pair<UINT, LPARAM>> m_commands;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    m_commands.emplace_back(LOWORD(wParam), lParam);
    return TRUE;
  }
};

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
  memory.SelectObject(old);
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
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
    FillPictures(m_disabled, {kGrey, kGrey, kGrey});
    m_bar.SetImageList(&m_images);
    m_bar.SetDisabledImageList(&m_disabled);
    const TBBUTTON buttons[] = {Button(0, ID_NEW),
                                Button(6, 0, TBSTYLE_SEP, 0),
                                Button(1, ID_BOLD, TBSTYLE_CHECK),
                                Button(0, ID_LEFT, TBSTYLE_CHECKGROUP, TBSTATE_ENABLED | TBSTATE_CHECKED),
                                Button(2, ID_RIGHT, TBSTYLE_CHECKGROUP),
                                Button(2, ID_PRINT, TBSTYLE_BUTTON, 0)};
    ASSERT_TRUE(m_bar.AddButtons(6, buttons));
    m_bar.AutoSize();
    mfctest::Pump(100);
  }
  void TearDown() override {
    if (m_frame) m_frame->Destroy();
    mfctest::Pump(10);
  }
  CPoint Centre(int id) {
    CRect r;
    EXPECT_TRUE(m_bar.GetItemRect(m_bar.CommandToIndex(static_cast<UINT>(id)), &r));
    return r.CenterPoint();
  }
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
  EXPECT_FALSE(m_bar.GetItemRect(2, &r));
  ASSERT_TRUE(m_bar.GetItemRect(5, &r));
  EXPECT_EQ(r.left, 98 - 23);
  EXPECT_TRUE(m_bar.IsButtonHidden(ID_BOLD));
  EXPECT_FALSE(m_bar.HideButton(4242)) << "no such button";
  EXPECT_EQ(m_bar.GetState(4242), -1);
  TBBUTTON got{};
  ASSERT_TRUE(m_bar.GetButton(3, &got));
  EXPECT_EQ(got.idCommand, ID_LEFT);
  EXPECT_FALSE(m_bar.GetButton(6, &got));
}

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
  EXPECT_TRUE(m_bar.EnableButton(ID_PRINT));
  Click(ID_PRINT);
  ASSERT_EQ(m_host.m_commands.size(), 1u);
  EXPECT_EQ(m_host.m_commands[0].first, static_cast<UINT>(ID_PRINT));
}

TEST_F(ToolBarCtrl, PicturesComeFromTheListThatFitsTheState) {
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
  EXPECT_EQ(mfctest::ScreenPixel(m_bar, corner), mfctest::ScreenPixel(m_bar, CPoint(m_bar.GetButtonSize().cx * 6, 1))) << "the face";
  mfctest::Screenshot("tool_bar_ctrl.png");
}

}  // namespace
