// The fill page with a two-colour fill and the shadow page with a tile chosen, in a property sheet on
// the screen, each compared with a reference picture.
#include <gtest/gtest.h>

#include <string>

#include <wx/window.h>

#include "app/format/fill_pages.h"
#include "app/format/shadow_pages.h"
#include "app/shell/preferences_bundle.h"
#include "tests/app/format/format_page_host.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

class FormatPagesScreen : public formattest::StartedCoreTest {
 protected:
  // The page as the screen shows it, against the reference of that name.
  static double Difference(CWnd& page, const std::string& name) {
    wxGetTopLevelParent(page.GetWx())->Raise();
    mfctest::Pump(300);
    CRect client;
    page.GetClientRect(&client);
    const std::string shot = mfctest::Screenshot(name);
    return testing_support::DifferenceFromReference(*mfctest::ClientPicture(page, client), name, "format");
  }
};

TEST_F(FormatPagesScreen, TheFillPageShowsATwoColourGradientAndItsList) {
  CPreferencesBundle bundle;
  bundle.m_EventFill.m_nKind = CFillStyle::FILL_GRADIENT;
  bundle.m_EventFill.m_Color1 = RGB(255, 255, 255);
  bundle.m_EventFill.m_Color2 = RGB(0, 0, 160);
  bundle.m_EventFill.m_Direction = DIR_LEFT;
  for (int32_t item : {7, 8, 9, 10}) bundle.SetItemValid(item, true);
  CEventFillDlg page;
  formattest::HostPage(page, bundle, [&] { EXPECT_LT(Difference(page, "fill_page_two_color.png"), 0.02); }, IDOK);
}

TEST_F(FormatPagesScreen, TheShadowPageShowsTheChosenTileInItsPreview) {
  CPreferencesBundle bundle;
  bundle.m_LegendShadow = DIR_BOTTOM_RIGHT;
  bundle.SetItemValid(bundle_items::kLegendShadow, true);
  CLegendShadowDlg page;
  formattest::HostPage(page, bundle, [&] { EXPECT_LT(Difference(page, "shadow_page.png"), 0.02); }, IDOK);
}

}  // namespace
