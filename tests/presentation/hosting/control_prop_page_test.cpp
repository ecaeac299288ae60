// The control's property page over a control in the host: the three properties shown, the choices
// disabled while the whole chart is shown, and the page's values applied to the control.
#include "platform/mfc/message_ids.h"
#include "presentation/kcxview_presentation_ids.h"
#include "presentation/kcxview_presentation_prop_page.h"
#include "tests/presentation/hosting/control_dispatch_fixture.h"

namespace hosting_test {
namespace {

class PropPageTest : public ControlDispatchTest {
 protected:
  // The page over the objects, made inside the host's window.
  std::unique_ptr<CKCXViewPresentationPropPage> OpenPage(std::vector<com::Dispatch*> objects) {
    auto page = std::make_unique<CKCXViewPresentationPropPage>();
    page->SetObjects(std::move(objects));
    EXPECT_TRUE(page->Create(showdeck::IDD_PROPPAGE_KCXVIEWPRESENTATION, CWnd::FromHandle(HostWindow())));
    mfctest::Pump(20);
    return page;
  }
  static bool Enabled(CWnd& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
  static CString TextOf(CWnd& page, int id) {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }
};

TEST_F(PropPageTest, TheChoicesFollowFullChartAndTheValuesGoBackToTheControl) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  struct Case {
    const char* name;
    bool fullChart;
  };
  for (const Case& c : {Case{"a slide by steps", false}, Case{"the whole chart", true}}) {
    SCOPED_TRACE(c.name);
    Call(L"SetStepMode", {Text(c.fullChart ? L"None" : L"Right Page Step")});
    Call(L"SetFocusEffect", {Text(L"Fade")});
    auto page = OpenPage({m_held.control});
    CWnd* check = page->GetDlgItem(showdeck::IDC_FULL_CHART);
    ASSERT_TRUE(check);
    EXPECT_EQ(page->IsDlgButtonChecked(showdeck::IDC_FULL_CHART), c.fullChart ? 1u : 0u);
    EXPECT_TRUE(Enabled(*page, showdeck::IDC_FULL_CHART));
    EXPECT_EQ(Enabled(*page, showdeck::IDC_FOCUS_EFFECT), !c.fullChart);
    EXPECT_EQ(Enabled(*page, showdeck::IDC_STEP_MODE), !c.fullChart);
    EXPECT_EQ(std::wstring(TextOf(*page, showdeck::IDC_FOCUS_EFFECT)), L"Fade");
    EXPECT_EQ(std::wstring(TextOf(*page, showdeck::IDC_STEP_MODE)),
              c.fullChart ? L"Half Page Step" : L"Right Page Step");
    // A click on the box turns it over and the choices with it; the control keeps its values.
    page->CheckDlgButton(showdeck::IDC_FULL_CHART, c.fullChart ? 0 : 1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(showdeck::IDC_FULL_CHART, BN_CLICKED),
                      reinterpret_cast<LPARAM>(check->GetSafeHwnd()));
    EXPECT_EQ(Enabled(*page, showdeck::IDC_FOCUS_EFFECT), c.fullChart);
    EXPECT_EQ(Enabled(*page, showdeck::IDC_STEP_MODE), c.fullChart);
    EXPECT_EQ(Get(L"FullChart").Bool(), c.fullChart);
    page->Apply();
    EXPECT_EQ(Get(L"FullChart").Bool(), !c.fullChart);
    page->DestroyWindow();
  }
}

TEST_F(PropPageTest, APageWithoutAControlToEditDisablesEverything) {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  auto page = OpenPage({});
  for (const int id : {showdeck::IDC_FULL_CHART, showdeck::IDC_FOCUS_EFFECT, showdeck::IDC_STEP_MODE})
    EXPECT_FALSE(Enabled(*page, id)) << id;
  page->DestroyWindow();
}

}  // namespace
}  // namespace hosting_test
