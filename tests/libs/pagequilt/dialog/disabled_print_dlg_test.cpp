// The job's print dialog from template 1538: no printer list and no properties button, the range 1 to
// 65535, and the choice read back from its controls.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "libs/pagequilt/disabled_print_dlg.h"
#include "libs/pagequilt/pagequilt_module.h"
#include "platform/mfc/dialog_template.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/print_template_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/scripted_printers.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/test_output.h"

namespace {

// Finds the running dialog from outside: DoModal has not returned while it is up, so the top-level
// windows are searched for a shown one labelled "Print". Null means none is showing.
wxWindow* ShownPrintDialog() {
  for (wxWindow* top : wxTopLevelWindows)
    if (top->IsShown() && top->GetLabel() == "Print") return top;
  return nullptr;
}

// Null stands for three cases alike: no dialog, no child with that id, or a child of another class
// than Control. A caller that doesn't care about the class asks for wxWindow.
template <class Control>
Control* ControlOf(wxWindow* dialog, int id) {
  return dialog ? dynamic_cast<Control*>(dialog->FindWindow(WxId(static_cast<UINT>(id)))) : nullptr;
}

// Every child of the dialog of a kind, however deep.
template <class Control>
int CountOf(wxWindow* window) {
  int count = 0;
  // The cast also counts classes derived from Control. The window passed in is not counted itself,
  // just what lies below it.
  for (wxWindow* child : window->GetChildren()) count += (dynamic_cast<Control*>(child) ? 1 : 0) + CountOf<Control>(child);
  return count;
}

void Shoot(wxWindow* window, const std::string& name) {
  // Lets pending paints reach the screen before it is copied.
  mfctest::Pump(150);
  const wxImage screen = mfctest::ScreenImage();
  // GetSubImage needs a rectangle inside the image, so a dialog reaching past the screen's edge is
  // cut to the part that shows.
  const wxRect place = window->GetScreenRect().Intersect(wxRect(0, 0, screen.GetWidth(), screen.GetHeight()));
  wxBitmap(screen.GetSubImage(place)).SaveFile(testing_support::OutputPath(name), wxBITMAP_TYPE_PNG);
}

class DisabledPrintDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ui::ScriptedPrinters::Printer printer;
    printer.device = L"Office Laser";
    m_printers.Add(printer);
  }

  ui::ScriptedPrinters m_printers;
};

TEST(DisabledPrintDlg, ReplacesTheJobsDialogWithTemplate1538) {
  CPrintInfo info;
  CDisabledPrintDlg::OverridePrintDialog(&info);
  auto* dialog = dynamic_cast<CDisabledPrintDlg*>(info.m_pPD);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_pd.nMinPage, 1);
  EXPECT_EQ(dialog->m_pd.nMaxPage, 65535);
  // Compared as a whole, so an extra flag fails as surely as a missing one.
  EXPECT_EQ(dialog->m_pd.Flags, PD_USEDEVMODECOPIESANDCOLLATE | PD_NOSELECTION | PD_ENABLEPRINTTEMPLATE);
  EXPECT_EQ(dialog->m_pd.hInstance, pagequilt::PagequiltModule());
  // The template name field carries a number in place of a string pointer, and ResourceId takes it
  // out again.
  EXPECT_EQ(ResourceId(dialog->m_pd.lpPrintTemplateName), 1538u);
  EXPECT_TRUE(dialog->IsKindOf(RUNTIME_CLASS(CPrintDialog)));
  CDisabledPrintDlg::OverridePrintDialog(nullptr);  // nothing to replace

  // A host's template of the same id does not replace the library's.
  DialogTemplate host;
  host.caption = L"Host's own";
  RegisterDialogResource(1538, host);
  const DialogTemplate* shown = FindDialogResource(pagequilt::PagequiltModule(), 1538);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->caption, L"Print");
  EXPECT_EQ(shown->cx, 225);
  EXPECT_EQ(shown->cy, 132);
  EXPECT_EQ(shown->fontFace, L"Helv");
  EXPECT_EQ(shown->fontPoints, 8);
  ASSERT_NE(FindDialogResource(pagequilt::PagequiltModule(), 103), nullptr);
  EXPECT_EQ(FindDialogResource(pagequilt::PagequiltModule(), 103)->cx, 484);
}

TEST_F(DisabledPrintDlgTest, ShowsNoPrinterListNoPropertiesAndPagesOneTo65535) {
  CPrintInfo info;
  CDisabledPrintDlg::OverridePrintDialog(&info);
  HGLOBAL mode = nullptr, names = nullptr;
  ASSERT_TRUE(ui::MakePrinterHandles(L"Office Laser", mode, names));
  info.m_pPD->m_pd.hDevMode = mode;
  info.m_pPD->m_pd.hDevNames = names;
  // Set inside the callback: if that never ran, or stopped at its first ASSERT, the checks in it
  // would be skipped without this flag showing it.
  bool seen = false;
  // Has to be set up before DoModal, which blocks until the dialog ends; the callback then runs
  // while the dialog is up.
  mfctest::WhenModal([&] {
    mfctest::Pump(100);
    wxWindow* dialog = ShownPrintDialog();
    ASSERT_NE(dialog, nullptr);
    seen = true;
    Shoot(dialog, "pagequilt_print_1538.png");
    // A control that is both a combo box and a choice may count twice, which doesn't matter
    // against a sum of 0.
    EXPECT_EQ(CountOf<wxListBox>(dialog) + CountOf<wxComboBox>(dialog) + CountOf<wxChoice>(dialog), 0);
    for (wxWindow* child : dialog->GetChildren()) {
      if (auto* button = dynamic_cast<wxButton*>(child)) {
        EXPECT_EQ(button->GetLabel().Find("Propert"), wxNOT_FOUND);
      }
    }
    ASSERT_NE(ControlOf<wxTextCtrl>(dialog, IDC_FROM_PAGE), nullptr);
    EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, IDC_FROM_PAGE)->GetValue(), "1");
    EXPECT_EQ(ControlOf<wxTextCtrl>(dialog, IDC_TO_PAGE)->GetValue(), "65535");
    EXPECT_EQ(ControlOf<wxWindow>(dialog, IDC_PRINTER_NAME)->GetLabel(), "Office Laser");
    EXPECT_FALSE(ControlOf<wxWindow>(dialog, IDC_SELECTION)->IsEnabled());
    // Pages 2 to 5, twice.
    ControlOf<wxRadioButton>(dialog, IDC_ALL_PAGES)->SetValue(false);
    // SetValue on a radio button sends no event, so the dialog has to read the choice from the
    // control itself.
    ControlOf<wxRadioButton>(dialog, IDC_PAGE_RANGE)->SetValue(true);
    ControlOf<wxTextCtrl>(dialog, IDC_FROM_PAGE)->SetValue("2");
    ControlOf<wxTextCtrl>(dialog, IDC_TO_PAGE)->SetValue("5");
    ControlOf<wxTextCtrl>(dialog, IDC_COPIES)->SetValue("2");
    wxWindow* ok = dialog->FindWindow(WxId(IDOK));
    // A made-up click, handled before ProcessWindowEvent returns. It names the button as its
    // source, as a real click would.
    wxCommandEvent click(wxEVT_BUTTON, ok->GetId());
    click.SetEventObject(ok);
    ok->ProcessWindowEvent(click);
  });
  EXPECT_EQ(info.m_pPD->DoModal(), IDOK);
  EXPECT_TRUE(seen);
  // The flag comes from the page range button; the numbers below replace the 1 and 65535 shown at
  // the start.
  EXPECT_TRUE(info.m_pPD->m_pd.Flags & PD_PAGENUMS);
  EXPECT_EQ(info.m_pPD->m_pd.nFromPage, 2);
  EXPECT_EQ(info.m_pPD->m_pd.nToPage, 5);
  EXPECT_EQ(info.m_pPD->m_pd.nCopies, 2);
  // The test made both blocks and frees them after its last look at m_pd.
  GlobalFree(mode);
  GlobalFree(names);
}

}  // namespace
