// The themed property page in a property sheet: the dialog colour without a theme library, the tab body
// drawn over the whole page with one, and the control colours of its labels.
#include "app/controls/property_page_ux.h"


#include <gtest/gtest.h>
#include <wx/window.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/property_sheet.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/app/controls/ux_theme_fixture/theme_calls.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// Shows a themed property page in a modal property sheet, once without a theme folder and once
// with a fixture library that records the calls made to it. EraseIntoPicture sends the page an
// erase message for a picture painted blue beforehand, so a pixel that is still blue shows that
// nothing was drawn there. The page is measured while the sheet is open, so each callback stores
// its findings in locals and cancels the sheet, and the checks follow.
inline constexpr UINT IDD_THEMED_PAGE = 4300;
inline constexpr int IDC_THEMED_LABEL = 1650;

void RegisterThemedPageTemplate() {
  DialogTemplate t;
  t.caption = L"Look";
  t.style = WS_CHILD | WS_CAPTION;
  t.cx = 160;
  t.cy = 80;
  t.items = {{kStaticClass, IDC_THEMED_LABEL, L"Colour:", WS_CHILD | WS_VISIBLE, 7, 9, 40, 8}};
  RegisterDialogResource(IDD_THEMED_PAGE, t);
}

class CThemedTestPage : public CPropertyPageUx {
 public:
  CThemedTestPage() : CPropertyPageUx(IDD_THEMED_PAGE, 0) {}
  explicit CThemedTestPage(const char* themeFolder) : CPropertyPageUx(IDD_THEMED_PAGE, 0, text::FromUtf8(themeFolder)) {}
};

// The page erased into a picture of its size, first painted blue; answers the erase's result.
LRESULT EraseIntoPicture(CWnd& page, CDC& dc, CBitmap& picture) {
  CRect client;
  page.GetClientRect(&client);
  dc.CreateCompatibleDC(nullptr);
  picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  dc.SelectObject(&picture);
  dc.FillSolidRect(&client, RGB(0, 0, 255));
  // The wParam is the address of the CDC object and not a device context handle, as it would be on
  // Windows, so the object has to live until the call returns.
  return page.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
}

class PropertyPageUx : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    RegisterThemedPageTemplate();
  }
  void TearDown() override { mfctest::Pump(10); }
};

TEST_F(PropertyPageUx, WithoutAThemeLibraryThePageErasesWithTheDialogColour) {
  CThemedTestPage page;
  CPropertySheet sheet(L"Sheet");
  sheet.AddPage(&page);
  COLORREF shown = 0, dialogColour = 0, erased = 0;
  LRESULT answer = 0;
  mfctest::RunModal(sheet, [&] {
    mfctest::Pump(150);
    // The expected colour is read from the page's own window and not written as a constant, so the
    // test holds under other desktop colours.
    const wxColour colour = page.GetWx()->GetBackgroundColour();
    dialogColour = RGB(colour.Red(), colour.Green(), colour.Blue());
    CRect client;
    page.GetClientRect(&client);
    // Five pixels in from the lower right corner lies away from the label, which sits near the
    // upper left, so this reads plain background.
    shown = mfctest::ScreenPixel(page, CPoint(client.right - 5, client.bottom - 5));
    CDC dc;
    CBitmap picture;
    answer = EraseIntoPicture(page, dc, picture);
    erased = ::GetPixel(dc.m_hDC, client.right - 5, client.bottom - 5);
    mfctest::Click(sheet, IDCANCEL);
  });
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(erased, dialogColour);
  EXPECT_EQ(shown, dialogColour);
}

TEST_F(PropertyPageUx, WithAThemeTheTabBodyCoversTheWholePageOncePerErase) {
  CThemedTestPage page(UX_THEME_COMPLETE_DIR);
  CPropertySheet sheet(L"Sheet");
  sheet.AddPage(&page);
  UxThemeFixtureRecord* calls = ThemeCalls();
  // Checked before the sheet opens, because the callback reads through this pointer.
  ASSERT_NE(calls, nullptr);
  int callsWhenShown = 0, callsOfOneErase = 0;
  LRESULT answer = 0;
  CRect client;
  COLORREF untouched = 0;
  HBRUSH labelBrush = nullptr;
  mfctest::RunModal(sheet, [&] {
    mfctest::Pump(150);
    // The count already includes the erases made while the sheet came up. Taking it here and
    // subtracting it afterwards leaves the calls of the single erase sent below.
    callsWhenShown = calls->backgroundCalls;
    page.GetClientRect(&client);
    CDC dc;
    CBitmap picture;
    answer = EraseIntoPicture(page, dc, picture);
    callsOfOneErase = calls->backgroundCalls - callsWhenShown;
    untouched = ::GetPixel(dc.m_hDC, 3, 3);  // the stand-in draws nothing, and the base did not erase
    // The answer to this message is the brush for the label's background. A null brush paints
    // nothing, so the tab body stays visible behind the text.
    labelBrush = reinterpret_cast<HBRUSH>(page.SendMessage(
        WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc),
        reinterpret_cast<LPARAM>(page.GetDlgItem(IDC_THEMED_LABEL)->m_hWnd)));
    mfctest::Click(sheet, IDCANCEL);
  });
  EXPECT_GE(callsWhenShown, 1) << "the toolkit's erase pass reaches the page";
  EXPECT_EQ(callsOfOneErase, 1);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(untouched, RGB(0, 0, 255));
  EXPECT_EQ(calls->part, 10);
  EXPECT_EQ(calls->state, 0);
  // Each is four numbers in the order left, top, right, bottom. Both must equal the client area,
  // so the body reaches every edge of the page and the clip cuts none of it off.
  for (const int32_t* r : {calls->rect, calls->clip}) {
    EXPECT_EQ(CRect(r[0], r[1], r[2], r[3]), client);
  }
  EXPECT_EQ(labelBrush, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
}

}  // namespace
