// The presentation toolbar in a test view under the display: its menu, the commands its buttons and menu
// send, presses that send nothing, and its picture blended over white and over a chart-like picture.
#include "app/mainwnd/presentation_toolbar.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "app/resources/program_resources.h"
#include "core/devices/bmp_painter.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

struct SentCommand {
  UINT id;
  LPARAM source;
  bool operator==(const SentCommand&) const = default;
};

// A window that notes every WM_COMMAND it is sent or posted, and the button releases it is posted.
template <class Base>
class CommandNoting : public Base {
 public:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    m_commands.push_back({LOWORD(wParam), lParam});
    return TRUE;
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONUP) ++m_releases;
    return Base::WindowProc(message, wParam, lParam);
  }
  std::vector<SentCommand> m_commands;
  int m_releases = 0;
};

// The toolbar with its menu's command handling open to the test.
class ToolbarUnderTest : public CPresentationToolBar {
 public:
  using CPresentationToolBar::RunMenuCommand;
  LPARAM Source() const { return reinterpret_cast<LPARAM>(this); }
  CPoint Centre(int button) const { return m_buttons[static_cast<size_t>(button)]->rect.CenterPoint(); }
  int State(int button) const { return m_buttons[static_cast<size_t>(button)]->state; }
  void Move(CPoint to) { SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y)); }
  void Click(CPoint down, CPoint up) {
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  }
};

class PresentationToolBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_frame = new CommandNoting<CFrameWnd>;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, 700, 200);
    m_app.m_pMainWnd = m_frame;
    m_view = new CommandNoting<CWnd>;
    ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 120), m_frame, 1));
    m_frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(m_toolbar.CreateInView(m_view, CRect(20, 80, 620, 105)));
    mfctest::Pump(30);
  }
  void TearDown() override {
    // The frame deletes itself with its window; the plain child window's object is the test's.
    if (m_frame) m_frame->DestroyWindow();
    delete m_view;
    m_app.m_pMainWnd = nullptr;
  }

  // The menu's items as (id, text, checked); a popup's id is -1.
  std::vector<std::tuple<UINT, std::wstring, bool>> MenuItems(CMenu& menu) {
    std::vector<std::tuple<UINT, std::wstring, bool>> items;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT id = menu.GetMenuItemID(i);
      const UINT state = menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
      CString text;
      if (id == static_cast<UINT>(-1)) text = L"(popup)";
      else text = menu.GetMenuString(id);
      items.emplace_back(id, text.str(), (state & MF_CHECKED) != 0);
    }
    return items;
  }

  CWinApp m_app{L"Presentation toolbar test"};
  CommandNoting<CFrameWnd>* m_frame = nullptr;
  CommandNoting<CWnd>* m_view = nullptr;
  ToolbarUnderTest m_toolbar;
};

using ToolbarMenu = std::vector<std::tuple<UINT, std::wstring, bool>>;

TEST_F(PresentationToolBarTest, ItsMenuChecksWhatItsCommandsSwitch) {
  ARRAY<CString> names;
  for (const wchar_t* name : {L"Overview", L"Hiring", L"Dismissal"}) names.Insert(CString(name));
  m_toolbar.SetChartNames(names);
  m_toolbar.SetCurrentChart(1);
  EXPECT_EQ(MenuItems(m_toolbar.GetToolbarMenu()), (ToolbarMenu{{13096, L"End Presentation", false},
                                                                 {13100, L"Restart Presentation", false},
                                                                 {13098, L"Auto Hide Toolbar", false},
                                                                 {13099, L"Hide Scrollbars", false},
                                                                 {static_cast<UINT>(-1), L"(popup)", false}}));
  EXPECT_EQ(m_toolbar.GetToolbarMenu().GetWx()->FindItemByPosition(4)->GetItemLabelText(), L"Go to Chart");
  CMenu* charts = m_toolbar.GetToolbarMenu().GetSubMenu(4);
  ASSERT_TRUE(charts);
  EXPECT_EQ(MenuItems(*charts), (ToolbarMenu{{13400, L"Overview", false}, {13401, L"Hiring", true}, {13402, L"Dismissal", false}}));

  struct Step {
    UINT command;
    bool autoHide, hideScrollbars;
    int chart;
    std::vector<SentCommand> sentToView;
  };
  const LPARAM source = m_toolbar.Source();
  const Step steps[] = {
      {13098, true, false, 1, {}},
      {13099, true, true, 1, {{13099, source}}},
      {13098, false, true, 1, {}},
      {13402, false, true, 2, {{13279, source}}},
      {13402, false, true, 2, {}},  // the chart shown already: nothing
      {13400, false, true, 0, {{13279, source}}},
      {13099, false, false, 0, {{13099, source}}},
      {13100, false, false, 0, {{13100, source}}},
      {0, false, false, 0, {{0, source}}},  // the menu closed without a choice
  };
  for (const Step& step : steps) {
    m_view->m_commands.clear();
    m_toolbar.RunMenuCommand(step.command);
    EXPECT_EQ(m_view->m_commands, step.sentToView) << step.command;
    EXPECT_EQ(m_toolbar.GetCurrentChart(), step.chart) << step.command;
    CMenu& menu = m_toolbar.GetToolbarMenu();
    EXPECT_EQ((menu.GetMenuState(13098, MF_BYCOMMAND) & MF_CHECKED) != 0, step.autoHide) << step.command;
    EXPECT_EQ((menu.GetMenuState(13099, MF_BYCOMMAND) & MF_CHECKED) != 0, step.hideScrollbars) << step.command;
    CMenu* list = menu.GetSubMenu(4);
    ASSERT_TRUE(list);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ((list->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0, i == step.chart) << step.command;
  }
}

TEST_F(PresentationToolBarTest, EndingThePresentationIsPostedToTheMainWindow) {
  for (const UINT command : {13096u, 13097u}) {
    m_frame->m_commands.clear();
    m_toolbar.RunMenuCommand(command);
    EXPECT_TRUE(m_frame->m_commands.empty()) << "posted, not sent";
    mfctest::Pump(30);
    EXPECT_EQ(m_frame->m_commands, (std::vector<SentCommand>{{command, m_toolbar.Source()}}));
    EXPECT_TRUE(m_view->m_commands.empty());
  }
}

TEST_F(PresentationToolBarTest, ButtonsSendTheirCommandsToTheViewOnlyWhenReleasedOnThemEnabled) {
  const LPARAM source = m_toolbar.Source();
  struct Press {
    const char* what;
    int button;
    bool stepsEnabled;
    bool releasedOutside;
    std::vector<SentCommand> sent;
  };
  const Press presses[] = {
      {"zoom in", 1, false, false, {{13165, source}}},
      {"zoom out", 2, false, false, {{13166, source}}},
      {"step back, disabled", 3, false, false, {}},
      {"step forward, disabled", 4, false, false, {}},
      {"step back", 3, true, false, {{13168, source}}},
      {"step forward", 4, true, false, {{13167, source}}},
      {"zoom in, released beside it", 1, false, true, {}},
  };
  for (const Press& press : presses) {
    m_view->m_commands.clear();
    m_toolbar.EnableStepBack(press.stepsEnabled);
    m_toolbar.EnableStepForward(press.stepsEnabled);
    const CPoint on = m_toolbar.Centre(press.button);
    m_toolbar.Click(on, press.releasedOutside ? CPoint(on.x, 24) : on);
    EXPECT_EQ(m_view->m_commands, press.sent) << press.what;
    EXPECT_EQ(m_toolbar.State(press.button), press.sent.empty() ? 0 : 1) << press.what;
  }
  // Between the buttons nothing is pressed.
  m_view->m_commands.clear();
  m_toolbar.Click(CPoint(300, 12), CPoint(300, 12));
  EXPECT_TRUE(m_view->m_commands.empty());
}

TEST_F(PresentationToolBarTest, TheButtonUnderThePointerIsHotAndTheFirstMoveAfterShowingEndsTheViewsPress) {
  m_toolbar.SetShown(true);
  m_view->SetTimer(CPresentationToolBar::kCursorHideTimer, 10000);
  m_toolbar.Move(m_toolbar.Centre(1));
  EXPECT_EQ(m_toolbar.State(1), 1);
  EXPECT_EQ(m_view->GetTimerInterval(CPresentationToolBar::kCursorHideTimer), 0u) << "the cursor stays";
  mfctest::Pump(30);
  EXPECT_EQ(m_view->m_releases, 1);
  // Only the first move after showing does so; the hot button follows the pointer.
  m_toolbar.Move(m_toolbar.Centre(2));
  mfctest::Pump(30);
  EXPECT_EQ(m_view->m_releases, 1);
  EXPECT_EQ(m_toolbar.State(1), 0);
  EXPECT_EQ(m_toolbar.State(2), 1);
  m_toolbar.Move(CPoint(300, 12));
  EXPECT_EQ(m_toolbar.State(2), 0);
  EXPECT_TRUE(m_toolbar.IsShown());
  m_toolbar.SetShown(false);
  EXPECT_FALSE(m_toolbar.IsShown());
}

// Ends the toolbar's menu once it is shown, noting its items and the screen.
class ToolbarMenuCloser : public wxTimer {
 public:
  explicit ToolbarMenuCloser(CMenu& menu) : m_menu(menu) { Start(50); }
  void Notify() override {
    CRect first;
    if (!m_menu.GetMenuItemRect(0, first)) return;
    m_shown = true;
    mfctest::Screenshot("presentation_toolbar_menu.png");
    CMenu::EndMenu();
    Stop();
  }
  CMenu& m_menu;
  bool m_shown = false;
};

TEST_F(PresentationToolBarTest, TheMenuButtonShowsTheMenuAndAClosedMenuGoesToTheView) {
  ToolbarMenuCloser closer(m_toolbar.GetToolbarMenu());
  m_toolbar.Click(m_toolbar.Centre(0), m_toolbar.Centre(0));
  EXPECT_TRUE(closer.m_shown);
  EXPECT_EQ(m_view->m_commands, (std::vector<SentCommand>{{0, m_toolbar.Source()}}));
}

// A 600 x 25 back buffer of one colour with its memory context, as the view paints the toolbar on.
class ToolbarCanvas {
 public:
  explicit ToolbarCanvas(COLORREF fill) {
    BmpPainter::Create32BitDIBSection(m_bitmap, 600, 25);
    m_dc.CreateCompatibleDC(nullptr);
    m_old = m_dc.SelectObject(&m_bitmap);
    m_dc.FillSolidRect(0, 0, 600, 25, fill);
  }
  ~ToolbarCanvas() { m_dc.SelectObject(m_old); }
  CDC& Dc() { return m_dc; }
  // Call Flush after drawing, before reading.
  void Flush() {
    GdiFlush();
    m_bitmap.GetBitmap(&m_section);
  }
  COLORREF Pixel(int x, int y) const {
    const uint8_t* p = static_cast<const uint8_t*>(m_section.bmBits) + static_cast<size_t>(24 - y) * m_section.bmWidthBytes + 4 * x;
    return RGB(p[2], p[1], p[0]);
  }
  // Draws a few coloured boxes and lines as a chart would lie under the bar.
  void DrawChartLikePicture() {
    for (int x = 0; x < 600; x += 40) m_dc.FillSolidRect(x, 3, 30, 8, x % 80 ? RGB(40, 90, 180) : RGB(190, 40, 40));
    m_dc.FillSolidRect(0, 14, 600, 2, RGB(0, 0, 0));
  }
  void Save(const std::string& name) {
    Flush();
    wxImage image(600, 25);
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 600; ++x) {
        const COLORREF c = Pixel(x, y);
        image.SetRGB(x, y, GetRValue(c), GetGValue(c), GetBValue(c));
      }
    wxBitmap(image).SaveFile(mfctest::OutputPath(name), wxBITMAP_TYPE_PNG);
  }

 private:
  CBitmap m_bitmap;
  BITMAP m_section{};
  CDC m_dc;
  CBitmap* m_old = nullptr;
};

TEST_F(PresentationToolBarTest, PaintsTheBarBlendedOverThePictureAndNothingWhileHidden) {
  // By hand: the bar's grey is 200 - 80 * y / 24 at row y, its edge 64, its corners the key; a button's
  // normal pixels are black. Over white each becomes 255 + ((90 * (grey - 255)) >> 8).
  struct Expected {
    int x, y;
    COLORREF overWhite;
  };
  const Expected expected[] = {
      {0, 0, RGB(255, 255, 255)},    // a cut corner
      {300, 0, RGB(187, 187, 187)},  // the edge: 255 + (-17190 >> 8) = 255 - 68
      {300, 1, RGB(234, 234, 234)},   // grey 197: 255 + (-5220 >> 8) = 255 - 21
      {300, 12, RGB(221, 221, 221)},  // grey 160: 255 + (-8550 >> 8) = 255 - 34
      {5 + 11, 2 + 9, RGB(165, 165, 165)},  // inside the menu button's triangle: black, 255 - 90
  };
  ToolbarCanvas white(RGB(255, 255, 255));
  m_toolbar.Paint(&white.Dc());
  white.Save("presentation_toolbar_over_white.png");
  for (const Expected& e : expected)
    EXPECT_EQ(white.Pixel(e.x, e.y), e.overWhite) << e.x << "," << e.y;

  ToolbarCanvas chart(RGB(255, 255, 255));
  chart.DrawChartLikePicture();
  m_toolbar.Paint(&chart.Dc());
  chart.Save("presentation_toolbar_over_chart.png");
  // Over blue (40, 90, 180) at (300, 5), under grey 184: each channel moves 90/256 of the way to 184.
  EXPECT_EQ(chart.Pixel(300, 5), RGB(40 + ((90 * 144) >> 8), 90 + ((90 * 94) >> 8), 180 + ((90 * 4) >> 8)));

  // With auto hide on and the pointer away, the picture stays as it was.
  m_toolbar.RunMenuCommand(CPresentationToolBar::kAutoHideToolbar);
  ToolbarCanvas hidden(RGB(10, 200, 30));
  m_toolbar.Paint(&hidden.Dc());
  hidden.Flush();
  EXPECT_EQ(hidden.Pixel(300, 12), RGB(10, 200, 30));
  m_toolbar.SetShown(true);
  m_toolbar.Paint(&hidden.Dc());
  hidden.Flush();
  EXPECT_NE(hidden.Pixel(300, 12), RGB(10, 200, 30));
}

}  // namespace
