// The owner-drawn buttons and transparent pictures: the classic face's rings, default frame and
// checkerboard at known pixels, the themed road's part and state, the key colour of a picture letting
// the background through, and real clicks toggling a button after its parent heard them.
#include <cstring>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "app/controls/clr_button.h"
#include "app/controls/custom_button.h"
#include "app/controls/trans_bitmap_button.h"
#include "app/controls/transparent_bitmap.h"
#include "app/resources/program_pictures.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/text/encoding.h"
#include "platform/win/system_metrics.h"
#include "tests/app/controls/ux_theme_fixture/theme_calls.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255), kBlue = RGB(0, 0, 255), kPaper = RGB(1, 2, 3);
constexpr UINT kFixturePicture = 4390;

// A memory picture of the given size and colour to draw on.
struct Surface {
  Surface(int width, int height, COLORREF paper) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    old = dc.SelectObject(&bitmap);
    // This also leaves the paper colour as the context's background colour, which a later check
    // relies on.
    dc.FillSolidRect(0, 0, width, height, paper);
  }
  // A bitmap must not be deleted while a context holds it, and the bitmap member is destroyed
  // before the context, so the old one is selected back first.
  ~Surface() { dc.SelectObject(old); }
  COLORREF At(int x, int y) { return dc.GetPixel(x, y); }
  CDC dc;
  CBitmap bitmap;
  CBitmap* old = nullptr;
};

// A stored 4 x 4 picture, rows top-down: grey with a red first row and magenta at (1, 1) and (2, 3).
std::vector<uint8_t> FixtureBlock() {
  // The negative height marks the rows as top-down, and 64 is the pixel data: 4 x 4 pixels of 4
  // bytes. No file header comes first, as is usual for a bitmap resource.
  BITMAPINFOHEADER h{40, 4, -4, 1, 32, BI_RGB, 64, 0, 0, 0, 0};
  std::vector<uint8_t> block(40 + 64);
  std::memcpy(block.data(), &h, 40);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      COLORREF c = y == 0 ? RGB(200, 0, 0) : RGB(90, 90, 90);
      if ((x == 1 && y == 1) || (x == 2 && y == 3)) c = kMagenta;
      // Pixel (2, 3) lies at 40 + (3 * 4 + 2) * 4 = 96. The bytes go blue, green, red, and the
      // fourth stays 0.
      uint8_t* p = block.data() + 40 + (y * 4 + x) * 4;
      p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
    }
  return block;
}

// The same pattern as FixtureBlock, given as colours to expect; the two must be changed together.
COLORREF FixtureColour(int x, int y) {
  if ((x == 1 && y == 1) || (x == 2 && y == 3)) return kMagenta;
  return y == 0 ? RGB(200, 0, 0) : RGB(90, 90, 90);
}

class TransparentBitmap : public ::testing::Test {
 protected:
  void SetUp() override {
    m_resources.Add(RT_BITMAP, res::ResourceName{kFixturePicture}, FixtureBlock());
    res::RegisterResources(AfxGetInstanceHandle(), &m_resources);
  }
  // The table was registered by its address and dies with the fixture, so the program's pictures
  // are registered in its place before that.
  void TearDown() override { yarnlog::RegisterProgramPictures(); }
  res::ResourceTable m_resources;
};

TEST_F(TransparentBitmap, TheKeyColourShowsTheBackgroundExactlyThere) {
  CTransparentBitmap picture;
  ASSERT_TRUE(picture.LoadBitmap(kFixturePicture, kMagenta));
  Surface s(8, 8, kBlue);
  // A text colour other than black must not tint the picture.
  s.dc.SetTextColor(RGB(0, 255, 0));
  // The picture covers x 2 to 5 and y 3 to 6, so its key pixel (1, 1) falls on (3, 4). The two
  // points checked after the loop lie just outside.
  picture.Draw(&s.dc, {2, 3});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const COLORREF expected = FixtureColour(x, y) == kMagenta ? kBlue : FixtureColour(x, y);
      EXPECT_EQ(s.At(2 + x, 3 + y), expected) << x << "," << y;
    }
  EXPECT_EQ(s.At(1, 3), kBlue);
  EXPECT_EQ(s.At(6, 7), kBlue);
  EXPECT_EQ(s.dc.GetTextColor(), RGB(0, 255, 0));
  EXPECT_EQ(s.dc.GetBkColor(), kBlue);  // FillSolidRect left it so
}

TEST_F(TransparentBitmap, AnAbsentKeyDrawsOpaqueAndASourcePartDrawsOnlyThatPart) {
  CTransparentBitmap picture;
  // Green occurs nowhere in the picture, so even its magenta pixels must be drawn as they are.
  ASSERT_TRUE(picture.LoadBitmap(kFixturePicture, RGB(0, 255, 0)));
  Surface whole(4, 4, kBlue);
  picture.Draw(&whole.dc, {0, 0});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(whole.At(x, y), FixtureColour(x, y)) << x << "," << y;

  ASSERT_TRUE(picture.LoadBitmap(kFixturePicture, kMagenta));
  Surface part(6, 6, kBlue);
  // Right and bottom are exclusive, so a 2 x 2 part lands on x and y 3 to 4; the last loop looks
  // at its neighbours on each side.
  const RECT source{1, 0, 3, 2};  // columns 1-2 of the red row and the row with the first key pixel
  picture.Draw(&part.dc, {3, 3}, &source);
  EXPECT_EQ(part.At(3, 3), RGB(200, 0, 0));
  EXPECT_EQ(part.At(4, 3), RGB(200, 0, 0));
  EXPECT_EQ(part.At(3, 4), kBlue);  // (1, 1) is the key colour
  EXPECT_EQ(part.At(4, 4), RGB(90, 90, 90));
  for (auto [x, y] : {std::pair{5, 3}, {3, 5}, {2, 3}, {3, 2}}) EXPECT_EQ(part.At(x, y), kBlue) << x << "," << y;

  // No picture has this number. The failed load must also drop the picture held from before, not
  // keep showing it.
  EXPECT_FALSE(picture.LoadBitmap(kFixturePicture + 1, kMagenta));
  EXPECT_EQ(picture.GetSafeHandle(), nullptr);
}

// The classic face of a 40 x 24 button at known pixels.
TEST(ButtonFace, RingsDefaultFrameAndCheckerboard) {
  // The expected colours are asked of the system, so the test holds under any colour scheme.
  const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                 dark = GetSysColor(COLOR_3DDKSHADOW), shadow = GetSysColor(COLOR_BTNSHADOW),
                 light3d = GetSysColor(COLOR_3DLIGHT);
  struct Pixel {
    int x, y;
    COLORREF colour;
  };
  struct Case {
    const char* name;
    int edge;
    UINT state;
    bool checked;
    // A raised face keeps the edge's width free on each side and one pixel more at the right: edge
    // 2 gives {2, 2, 37, 22}. Pressed or checked, the left moves in by 3 more and the top by 1, as
    // in {5, 3, 37, 22}.
    CRect content;
    // The checkerboard is light where x + y is even, as at (3, 3) and (4, 4), and face-coloured at
    // (4, 3). The default frame stops a pixel short at the right and bottom, which is why (38, 5)
    // is dark and (39, 5) still face.
    std::vector<Pixel> pixels;
  } cases[] = {
      {"normal", 2, 0, false, {2, 2, 37, 22},
       {{0, 0, light}, {0, 23, dark}, {39, 0, dark}, {39, 23, dark}, {1, 1, light3d}, {38, 22, shadow}, {2, 2, face}}},
      {"edge of one", 1, 0, false, {1, 1, 38, 23}, {{0, 0, light}, {39, 23, dark}, {1, 1, face}, {38, 22, face}}},
      {"pressed", 2, ODS_SELECTED, false, {5, 3, 37, 22},
       {{0, 0, dark}, {39, 23, light}, {1, 1, shadow}, {38, 22, light3d}, {3, 3, face}}},
      {"default", 2, ODS_DEFAULT, false, {3, 3, 35, 20},
       {{0, 5, dark}, {38, 5, dark}, {5, 22, dark}, {39, 5, face}, {5, 23, face}, {1, 5, light}, {37, 5, dark},
        {2, 5, light3d}, {36, 5, shadow}}},
      {"checked", 3, 0, true, {6, 4, 36, 21},
       {{0, 0, dark}, {1, 1, shadow}, {2, 2, shadow}, {37, 21, light3d}, {3, 3, light}, {4, 3, face}, {4, 4, light},
        {35, 3, light}, {36, 3, face}, {36, 4, light}, {37, 4, light3d}, {4, 20, light}, {3, 20, face}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // A fresh surface for each case, so no pixel of the case before can satisfy a check.
    Surface s(40, 24, kPaper);
    EXPECT_EQ(DrawClassicButtonFace(s.dc, CRect(0, 0, 40, 24), k.state, k.checked, k.edge), k.content);
    for (const Pixel& p : k.pixels) EXPECT_EQ(s.At(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
}

class CThemedButton : public CCustomButton {
 public:
  CThemedButton() : CCustomButton(text::FromUtf8(UX_THEME_COMPLETE_DIR)) {}
  void SetChecked(bool on) { m_bChecked = on; }
  CRect Content() const { return m_rcContent; }
};

TEST(ButtonFace, ThemedRoadDrawsThePushPartInItsState) {
  CThemedButton button;
  Surface s(40, 24, kPaper);
  struct Case {
    UINT state;
    bool checked;
    // The push button's theme states: 1 normal, 3 pressed, 5 default. Pressed wins over default,
    // and a checked button is drawn as pressed though nobody holds it down.
    int themeState;
  } cases[] = {{0, false, 1}, {ODS_DEFAULT, false, 5}, {ODS_SELECTED | ODS_DEFAULT, false, 3}, {ODS_DEFAULT, true, 3}};
  for (const Case& k : cases) {
    button.SetChecked(k.checked);
    DRAWITEMSTRUCT item{};
    item.itemState = k.state;
    item.hDC = s.dc.m_hDC;
    item.rcItem = {0, 0, 40, 24};
    button.DrawItem(&item);
    // Read after each drawing, so part, state and clip belong to the case at hand.
    UxThemeFixtureRecord* calls = ThemeCalls();
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls->part, 1);
    EXPECT_EQ(calls->state, k.themeState) << k.state << k.checked;
    EXPECT_EQ(std::vector<int32_t>(calls->clip, calls->clip + 4), (std::vector<int32_t>{0, 0, 40, 24}));
    EXPECT_EQ(button.Content(), CRect(4, 4, 38, 22));
  }
  // Paper left at the corner also proves that the classic face was not painted underneath.
  EXPECT_EQ(s.At(0, 0), kPaper);  // the stand-in theme draws nothing
}

// A dialog with the five picture toggles of a text format page (push-like check boxes in the template)
// and two colour buttons, all made owner-drawn.
inline constexpr UINT IDD_BUTTONS = 4391;
// Each group's ids run on from its first, 1840 to 1844 and 1850 to 1851, and the loops over the
// controls count on that.
inline constexpr int IDC_FIRST_PICTURE = 1840, IDC_FIRST_COLOUR = 1850;
constexpr UINT kPictures[] = {239, 240, 346, 348, 347};  // bold, italic, left, centre, right
constexpr COLORREF kSwatches[] = {RGB(0x20, 0x80, 0xC0), RGB(0xE0, 0x30, 0x10)};

void RegisterButtonsTemplate() {
  DialogTemplate t;
  t.caption = L"Buttons";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 200;
  t.cy = 30;
  const DWORD toggle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | BS_PUSHLIKE;
  // A step of 18 with a width of 16 leaves gaps of 2; the last toggle ends at 95, clear of the
  // first colour button at 110.
  for (int i = 0; i < 5; ++i) t.items.push_back({kButtonClass, IDC_FIRST_PICTURE + i, L"", toggle, 7 + 18 * i, 7, 16, 14});
  for (int i = 0; i < 2; ++i)
    t.items.push_back({kButtonClass, IDC_FIRST_COLOUR + i, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 110 + 30 * i, 7, 26, 14});
  RegisterDialogResource(IDD_BUTTONS, t);
}

// Hears the bold toggle's clicks, and what the toggle said it was when its parent heard it.
class CButtonsDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CButtonsDlg() : CDialog(IDD_BUTTONS) {}
  CTransBitmapButton m_pictures[5];
  CClrButton m_colours[2];
  // One entry for each click, so it shows both how often the parent was told and which state it
  // could read at that moment.
  std::vector<int> m_checkWhenClicked;

 private:
  void OnBold() { m_checkWhenClicked.push_back(m_pictures[0].GetCheck()); }
};

const CMessageMap* CButtonsDlg::GetThisMessageMap() {
  // Built on the first call and kept; commands without an entry here go on to the dialog's own
  // map.
  static const CMessageMap map{CDialog::GetThisMessageMap(), {msgmap::Command(IDC_FIRST_PICTURE, &CButtonsDlg::OnBold)}};
  return &map;
}

class Buttons : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp leaves out the test's body, but TearDown still runs.
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramPictures();
    RegisterButtonsTemplate();
    ASSERT_TRUE(m_dlg.Create(IDD_BUTTONS));
    for (int i = 0; i < 5; ++i) {
      CTransBitmapButton& button = m_dlg.m_pictures[i];
      // The controls exist only once the dialog is created. Each is tied to its C++ object first,
      // and only then can that object change the control's style.
      ASSERT_TRUE(button.SubclassDlgItem(IDC_FIRST_PICTURE + i, &m_dlg));
      button.MakeOwnerDraw();
      ASSERT_TRUE(button.m_bitmap.LoadBitmap(kPictures[i], kMagenta));
    }
    for (int i = 0; i < 2; ++i) {
      CClrButton& button = m_dlg.m_colours[i];
      ASSERT_TRUE(button.SubclassDlgItem(IDC_FIRST_COLOUR + i, &m_dlg));
      button.MakeOwnerDraw();
      button.m_red = GetRValue(kSwatches[i]), button.m_green = GetGValue(kSwatches[i]), button.m_blue = GetBValue(kSwatches[i]);
    }
    // Clicks and pixel reads go through the real screen, so a window lying over the dialog would
    // spoil both.
    m_dlg.GetWx()->Raise();
    mfctest::Pump(150);
  }
  void TearDown() override {
    // After a skip or a failed creation there is no window to destroy.
    if (m_dlg.m_hWnd) m_dlg.DestroyWindow();
    mfctest::Pump(20);
  }
  void Click(CWnd& button) {
    CRect box;
    button.GetWindowRect(&box);
    // The simulated mouse works in screen coordinates, as GetWindowRect gives them. The pauses let
    // the move and then the click be handled and painted before anything is checked.
    m_mouse.MouseMove(box.CenterPoint().x, box.CenterPoint().y);
    mfctest::Pump(50);
    m_mouse.MouseClick();
    mfctest::Pump(120);
  }
  // The button's pixel as shown, in client coordinates.
  COLORREF Shown(CWnd& button, int x, int y) { return mfctest::ScreenPixel(button, CPoint(x, y)); }

  // Must stay ahead of the two references below, which are bound to its members.
  CButtonsDlg m_dlg;
  CTransBitmapButton& m_bold = m_dlg.m_pictures[0];
  CClrButton& m_colour = m_dlg.m_colours[0];
  wxUIActionSimulator m_mouse;
};

TEST_F(Buttons, EachClickTogglesAfterTheParentHeardIt) {
  EXPECT_EQ(m_bold.GetCheck(), 0);
  Click(m_bold);
  EXPECT_EQ(m_bold.GetCheck(), 1);
  // Classic face with an edge of 2: the checkerboard starts at the content's top left (2, 2).
  EXPECT_EQ(Shown(m_bold, 2, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(Shown(m_bold, 3, 2), GetSysColor(COLOR_BTNFACE));
  Click(m_bold);
  EXPECT_EQ(m_bold.GetCheck(), 0);
  EXPECT_EQ(Shown(m_bold, 2, 2), GetSysColor(COLOR_BTNFACE));
  // The parent read 0 at the first click and 1 at the second, each time the state from before the
  // toggle. Code in a click handler must therefore reckon with the old state.
  EXPECT_EQ(m_dlg.m_checkWhenClicked, (std::vector<int>{0, 1}));
}

TEST_F(Buttons, SetCheckSetsTheLookWithoutAClick) {
  m_bold.SetCheck(1);
  mfctest::Pump(80);
  EXPECT_EQ(m_bold.GetCheck(), 1);
  EXPECT_EQ(Shown(m_bold, 2, 2), GetSysColor(COLOR_BTNHIGHLIGHT));
  m_bold.SetCheck(0);
  mfctest::Pump(80);
  EXPECT_EQ(m_bold.GetCheck(), 0);
  EXPECT_EQ(Shown(m_bold, 2, 2), GetSysColor(COLOR_BTNFACE));
  // Setting the state in code tells the parent nothing; only clicks do.
  EXPECT_TRUE(m_dlg.m_checkWhenClicked.empty());
}

TEST_F(Buttons, AColourButtonShowsItsSwatchAndNoCheckerboardAfterClicks) {
  // An odd number of clicks: a button that toggled would end up checked and show the light
  // checkerboard colour at (2, 2).
  for (int i = 0; i < 3; ++i) Click(m_colour);
  CRect client;
  m_colour.GetClientRect(&client);
  // The swatch spans from the content's top left plus 1: (3, 3) with an edge of 2.
  EXPECT_EQ(Shown(m_colour, 3, 3), RGB(0x20, 0x80, 0xC0));
  EXPECT_EQ(Shown(m_colour, client.Width() / 2, client.Height() / 2), RGB(0x20, 0x80, 0xC0));
  EXPECT_EQ(Shown(m_colour, 2, 2), GetSysColor(COLOR_BTNFACE));
}

TEST_F(Buttons, TheDialogShowsEachPictureAndSwatchOnItsFace) {
  // One toggle is down so that the ink and magenta checks and the reference picture cover the
  // checked look too.
  m_dlg.m_pictures[3].SetCheck(1);  // the centre toggle down
  mfctest::Pump(150);
  // Each toggle shows its picture's dark ink, and the magenta around it shows the face instead.
  for (CTransBitmapButton& button : m_dlg.m_pictures) {
    CRect face;
    button.GetClientRect(&face);
    int ink = 0, magenta = 0;
    for (int y = 0; y < face.Height(); ++y)
      for (int x = 0; x < face.Width(); ++x) {
        const COLORREF c = Shown(button, x, y);
        // A pixel counts as ink when all three channels are below 100. More than 15 of them show
        // that a picture was really drawn, since a blank face would pass the magenta check as
        // well.
        ink += GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
        magenta += c == kMagenta;
      }
    EXPECT_GT(ink, 15) << button.GetDlgCtrlID();
    EXPECT_EQ(magenta, 0) << button.GetDlgCtrlID();
  }
  CRect client;
  m_dlg.GetClientRect(&client);
  const std::string shot = mfctest::Screenshot("buttons_dialog.png");
  // A small difference from the stored picture is allowed, below 0.02; on failure the path of the
  // new screenshot is printed.
  EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dlg, client), "buttons_dialog.png", "controls"),
            0.02)
      << shot;
}

}  // namespace
