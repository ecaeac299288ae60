// The theme binding over stand-in libraries, its neutral answers without one, and the control-colour step
// of the themed pages.
#include "app/controls/ux_theme.h"

#include <dlfcn.h>

#include <fstream>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/control_factory.h"
#include "platform/mfc/edit.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/static_ctrl.h"
#include "platform/mfc/window_dc.h"
#include "platform/text/encoding.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/app/controls/ux_theme_fixture/ux_theme_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"

namespace {

// Whether a library of that folder is mapped into this process now.
bool ThemeLibraryMapped(const std::string& folder) {
  // The process's own memory map names each mapped file by its path, so a match shows the library
  // loaded without a dlopen call, which could itself change the library's reference count. If the
  // map cannot be opened, the loop never runs and the answer is false.
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(folder + "/UxTheme.so") != std::string::npos) return true;
  }
  return false;
}

// Each folder is bound once and put through the same calls, so a refused library must answer
// exactly like an empty folder. The inner scope ends the binding's life before the last check,
// which therefore sees what its destructor left mapped.
TEST(UxTheme, BindsOnlyALibraryWithAllSevenFunctionsAndFreesAnyOther) {
  testing_support::ScratchFolder empty;
  struct Case {
    const char* what;
    std::string folder;
    bool loaded;
  } cases[] = {
      {"empty folder", empty.path().string(), false},
      {"library lacking DrawThemeParentBackground", UX_THEME_INCOMPLETE_DIR, false},
      {"library with all seven", UX_THEME_COMPLETE_DIR, true},
  };
  for (const Case& c : cases) {
    {
      const CUxTheme theme(text::FromUtf8(c.folder));
      EXPECT_EQ(theme.IsLoaded() != FALSE, c.loaded) << c.what;
      EXPECT_EQ(ThemeLibraryMapped(c.folder), c.loaded) << c.what;
      // In the two unloaded cases this handle is null and goes on into the calls below, so those
      // also cover a null handle.
      CUxTheme::HTHEME handle = theme.OpenThemeData(nullptr, L"Button");
      EXPECT_EQ(handle != nullptr, c.loaded) << c.what;
      // Starting from zero lets the colour check show that an unbound call leaves no colour
      // behind.
      COLORREF colour = 0;
      const RECT r{0, 0, 4, 4};
      // Without a bound library, the calls that return an HRESULT answer S_FALSE, so a caller can
      // tell "nothing drawn" from success.
      const HRESULT answer = c.loaded ? S_OK : S_FALSE;
      EXPECT_EQ(theme.IsThemeBackgroundPartiallyTransparent(handle, 1, 1) != FALSE, c.loaded) << c.what;
      EXPECT_EQ(theme.GetThemeColor(handle, 1, 1, 3803, &colour), answer) << c.what;
      EXPECT_EQ(colour, c.loaded ? kUxThemeFixtureColour : 0u) << c.what;
      EXPECT_EQ(theme.DrawThemeBackground(handle, nullptr, 1, 1, &r, &r), answer) << c.what;
      EXPECT_EQ(theme.DrawThemeText(handle, nullptr, 1, 1, L"a", 1, 0, 0, &r), answer) << c.what;
      EXPECT_EQ(theme.DrawThemeParentBackground(nullptr, nullptr, nullptr), answer) << c.what;
      EXPECT_EQ(theme.CloseThemeData(handle), answer) << c.what;
    }
    EXPECT_FALSE(ThemeLibraryMapped(c.folder)) << c.what << ": freed with the object";
  }
  // The system folder does not exist here.
  EXPECT_FALSE(CUxTheme().IsLoaded());
}

// A window that paints itself one colour and has a class of its own (not the static-text class).
class CGreenPatch : public CWnd {
  VZ_DECLARE_MESSAGE_MAP()

 private:
  void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(0, 160, 0));
  }
};

// The map chains to CWnd's, so messages other than the paint one still reach the base class. It is
// static because the caller gets its address.
const CMessageMap* CGreenPatch::GetThisMessageMap() {
  static const CMessageMap map{CWnd::GetThisMessageMap(), {msgmap::Paint(&CGreenPatch::OnPaint)}};
  return &map;
}

// Gives the colour step real child controls to answer for and a 60 by 30 memory bitmap to draw
// into, so its painting can be read back pixel by pixel.
class ThemeCtlColor : public controltest::ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to stop as well
    // before it uses the frame.
    if (IsSkipped()) return;
    ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 30), m_frame, 1601));
    ASSERT_TRUE(m_label.Create(L"Label", WS_CHILD | WS_VISIBLE | SS_CENTER, CRect(10, 40, 90, 60), m_frame, 1602));
    ASSERT_TRUE(m_patch.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(100, 40, 140, 60), m_frame, 1603));
    // The check box comes from the dialog template factory, which returns a toolkit window; the
    // CWnd is then looked up from its handle.
    DialogItemTemplate box{kButtonClass, 1604, L"Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 0, 0};
    wxWindow* made = CreateTemplateControl(m_frame->GetWx(), box, CRect(10, 70, 90, 90), m_frame->GetWx()->GetFont());
    ASSERT_NE(made, nullptr);
    m_checkBox = CWnd::FromHandle(HandleOf(made));
    mfctest::Pump(100);
    m_dc.CreateCompatibleDC(nullptr);
    m_picture.CreateCompatibleBitmap(&m_dc, 60, 30);
    m_old = m_dc.SelectObject(&m_picture);
    m_dc.FillSolidRect(CRect(0, 0, 60, 30), RGB(0, 0, 255));
  }
  void TearDown() override {
    // The bitmap must leave the DC before both members are destroyed. The pointer is still null
    // when SetUp stopped early, and then there is nothing to put back.
    if (m_old) m_dc.SelectObject(m_old);
    ControlFrame::TearDown();
  }

  CEdit m_edit;
  CStatic m_label;
  CGreenPatch m_patch;
  CWnd* m_checkBox = nullptr;
  CDC m_dc;
  CBitmap m_picture;
  CBitmap* m_old = nullptr;
};

TEST_F(ThemeCtlColor, AnswersStaticRequestsOfNonEditControlsWithTheNullBrush) {
  // The second binding uses the default constructor, which the test above expects to stay
  // unloaded.
  const CUxTheme themed(text::FromUtf8(UX_THEME_COMPLETE_DIR)), unbound;
  // A colour brush of the test's own differs from the null brush, so an untouched output can be
  // told from one that was set.
  HBRUSH const kCallersBrush = CreateSolidBrush(RGB(1, 2, 3));
  HBRUSH const kNullBrush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  struct Case {
    const char* what;
    const CUxTheme& theme;
    CWnd* control;
    UINT kind;
    BOOL handled;
    int bkMode;  // after the call
    COLORREF origin;  // the DC's pixel at (0, 0) after the call
  } cases[] = {
      {"an edit control", themed, &m_edit, CTLCOLOR_STATIC, FALSE, OPAQUE, RGB(0, 0, 255)},
      {"a button request", themed, m_checkBox, CTLCOLOR_BTN, FALSE, OPAQUE, RGB(0, 0, 255)},
      {"a check box on a themed page", themed, m_checkBox, CTLCOLOR_STATIC, TRUE, TRANSPARENT, CLR_INVALID},
      {"the same check box unbound", unbound, m_checkBox, CTLCOLOR_STATIC, TRUE, OPAQUE, CLR_INVALID},
      {"a static of the static-text class", unbound, &m_label, CTLCOLOR_STATIC, TRUE, OPAQUE, RGB(0, 0, 255)},
      {"a plain static of another class", unbound, &m_patch, CTLCOLOR_STATIC, TRUE, TRANSPARENT, RGB(0, 160, 0)},
  };
  for (const Case& c : cases) {
    // All rows share one DC, so colour and mode are reset each time. The themed check box leaves
    // the mode TRANSPARENT, and without the reset the unbound row after it would not find the
    // OPAQUE it expects.
    m_dc.FillSolidRect(CRect(0, 0, 60, 30), RGB(0, 0, 255));
    m_dc.SetBkMode(OPAQUE);
    HBRUSH brush = kCallersBrush;
    EXPECT_EQ(c.theme.HandleCtlColor(&m_dc, c.control, c.kind, &brush), c.handled) << c.what;
    EXPECT_EQ(brush, c.handled ? kNullBrush : kCallersBrush) << c.what;
    EXPECT_EQ(m_dc.GetBkMode(), c.bkMode) << c.what;
    // Blue here means nothing was painted, and green means the patch's own painting arrived in the
    // DC. Rows holding CLR_INVALID leave the pixel unchecked.
    if (c.origin != CLR_INVALID) EXPECT_EQ(::GetPixel(m_dc.m_hDC, 2, 2), c.origin) << c.what;
  }
  DeleteObject(kCallersBrush);
}

}  // namespace
