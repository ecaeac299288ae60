// The Options dialog's "Spelling" page in a property sheet: the boxes and dictionary rows from the
// record, the enable rule, the list click, Reset, OK, and editing the custom dictionary.
#include <gtest/gtest.h>
#include <wx/toplevel.h>

#include <cwchar>
#include <filesystem>
#include <string>

#include "app/dialogs/custom_dictionary_dlg.h"
#include "app/dialogs/preferences_spelling.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "platform/mfc/control_notify.h"
#include "platform/mfc/property_sheet.h"
#include "platform/spelling/ssce.h"
#include "platform/ui/message_box.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"

namespace {

// Finds a dialog by its exact caption. Hidden top-level windows are passed over, the first match
// wins, and null comes back when none is shown, so callers must check the result.
wxWindow* ShownDialog(const wchar_t* caption) {
  for (wxWindow* top : wxTopLevelWindows)
    if (top->IsShown() && top->GetLabel() == wxString(caption)) return top;
  return nullptr;
}

// The member order matters: members are destroyed in reverse, so the sheet goes before the page
// added to it, and the page before the settings it points to.
class SpellingPage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    // The record starts from the defaults, and a test changes single fields before RunModal,
    // because the page fills its controls from the record when it is created.
    SetDefaultSpellingOptions(m_settings);
    m_page.m_pSettings = &m_settings;
    m_sheet.AddPage(&m_page);
  }
  void TearDown() override { mfctest::Pump(10); }

  bool Checked(UINT id) { return m_page.IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED; }
  bool Enabled(UINT id) { return m_page.GetDlgItem(static_cast<int>(id))->IsWindowEnabled() != FALSE; }
  // Stands in for a mouse click on a dictionary row. Selecting the row alone does not flip it: the
  // page acts on the NM_CLICK notification, so that is built by hand and sent with the row in
  // iItem.
  void ClickRow(int row) {
    m_page.Dictionaries().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = m_page.Dictionaries().m_hWnd;
    click.hdr.idFrom = IDC_SPELL_DICTIONARIES;
    click.hdr.code = NM_CLICK;
    click.iItem = row;
    m_page.SendMessage(WM_NOTIFY, IDC_SPELL_DICTIONARIES, reinterpret_cast<LPARAM>(&click));
  }

  SpellingSettings m_settings;
  CPreferencesSpelling m_page;
  CPropertySheet m_sheet{L"Options"};
  ui::ScriptedMessageBoxes m_boxes;
};

TEST_F(SpellingPage, TheBoxesAndRowsShowTheRecord) {
  // The flags run in two directions. An "ignore" flag is the opposite of its box, so
  // m_ignoreAllCaps = 0 checks the box, while a "report" flag agrees with it, so m_reportDoubled =
  // 0 clears the box.
  m_settings.m_ignoreAllCaps = 0;
  m_settings.m_reportDoubled = 0;
  m_settings.m_useUkLegal = 0;
  mfctest::RunModal(m_sheet, [&] {
    EXPECT_TRUE(Checked(IDC_SPELL_AS_YOU_TYPE));
    EXPECT_TRUE(Checked(IDC_SPELL_CAPITALISED));
    EXPECT_TRUE(Checked(IDC_SPELL_ALL_CAPS));
    EXPECT_FALSE(Checked(IDC_SPELL_NUMBERS));
    EXPECT_FALSE(Checked(IDC_SPELL_DOUBLED));
    CListCtrl& list = m_page.Dictionaries();
    ASSERT_EQ(list.GetItemCount(), 8);
    const wchar_t* names[] = {L"English (US)",       L"English (UK)",      L"English (CDN)", L"Legal words (US)",
                              L"Legal words (UK)",   L"Medical words (US)", L"Medical words (UK)", L"Custom"};
    for (int row = 0; row < 8; ++row) {
      EXPECT_EQ(std::wstring(list.GetItemText(row, 0).GetString()), names[row]);
      EXPECT_EQ(list.GetItemData(row), static_cast<DWORD_PTR>(row));
      // Picture 0 marks a dictionary in use and picture 1 one out of use. Only the UK legal words,
      // row 4, were switched off above.
      EXPECT_EQ(list.GetItemImage(row), row == 4 ? 1 : 0) << row;
    }
    // The second column names a dictionary's files, joined by a comma when there are several.
    EXPECT_EQ(std::wstring(list.GetItemText(0, 1).GetString()), L"ssceam.tlx,ssceam2.clx");
    EXPECT_EQ(std::wstring(list.GetItemText(7, 1).GetString()), L"userdic.tlx");
    mfctest::Pump(100);
    CRect page;
    m_page.GetClientRect(&page);
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_page, page), "preferences_spelling.png",
                                                       "dialogs"),
              0.02);
    mfctest::Click(m_sheet, IDCANCEL);
  });
}

TEST_F(SpellingPage, CheckingAsYouTypeEnablesEverythingButItselfAndReset) {
  // Another reversed flag: disabled means that the as-you-type box is clear, and the other
  // controls follow it.
  m_settings.m_disabled = 1;
  mfctest::RunModal(m_sheet, [&] {
    EXPECT_FALSE(Checked(IDC_SPELL_AS_YOU_TYPE));
    for (UINT id : {IDC_SPELL_CAPITALISED, IDC_SPELL_DOUBLED, IDC_SPELL_DICTIONARIES, IDC_SPELL_CUSTOM_DICTIONARY})
      EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_SPELL_AS_YOU_TYPE));
    EXPECT_TRUE(Enabled(IDC_SPELL_RESET));
    mfctest::Click(m_page, IDC_SPELL_AS_YOU_TYPE);
    // Read while the sheet is still open, so this box writes to the record without waiting for OK.
    EXPECT_EQ(m_settings.m_disabled, 0) << "the record follows at once";
    EXPECT_TRUE(Enabled(IDC_SPELL_CAPITALISED));
    EXPECT_TRUE(Enabled(IDC_SPELL_DICTIONARIES));
    mfctest::Click(m_sheet, IDCANCEL);
  });
}

TEST_F(SpellingPage, ARowClickFlipsItsPictureAndOkStoresTheUseFlags) {
  mfctest::RunModal(m_sheet, [&] {
    for (int row = 0; row < 7; ++row) ClickRow(row);  // every dictionary but the custom one out of use
    ClickRow(2);                                      // and one back
    // Row 2 was clicked twice and is back in use; row 3 was clicked once and is out.
    EXPECT_EQ(m_page.Dictionaries().GetItemImage(2), 0);
    EXPECT_EQ(m_page.Dictionaries().GetItemImage(3), 1);
    // Numbers are ignored by default, so this click checks the box and OK must store 0.
    mfctest::Click(m_page, IDC_SPELL_NUMBERS);
    mfctest::Click(m_sheet, IDOK);
  });
  EXPECT_EQ(m_settings.m_useUsEnglish, 0);
  EXPECT_EQ(m_settings.m_useCdnEnglish, 1);
  EXPECT_EQ(m_settings.m_useUkMedical, 0);
  EXPECT_EQ(m_settings.m_useCustom, 1);
  // This is a summary flag: it stays 1 because the Canadian and the custom dictionary are still in
  // use.
  EXPECT_EQ(m_settings.m_anyDictionary, 1);
  EXPECT_EQ(m_settings.m_ignoreNumbers, 0) << "the box was checked";
}

TEST_F(SpellingPage, ResetAsksAndUnlessNoRestoresTheDefaults) {
  // Both fields are moved off their defaults, so a reset that does nothing would be noticed.
  m_settings.m_useUsEnglish = 0;
  m_settings.m_ignoreCapitalised = 1;
  mfctest::RunModal(m_sheet, [&] {
    // The answer has to be queued before the click, which raises the question and takes it at
    // once.
    m_boxes.Answer(IDNO);
    mfctest::Click(m_page, IDC_SPELL_RESET);
    EXPECT_EQ(m_settings.m_useUsEnglish, 0);
    m_boxes.Answer(IDYES);
    mfctest::Click(m_page, IDC_SPELL_RESET);
    // Yes puts the defaults into the record and refreshes the boxes and row pictures right away,
    // before the sheet is closed.
    EXPECT_EQ(m_settings.m_useUsEnglish, 1);
    EXPECT_EQ(m_settings.m_ignoreCapitalised, 0);
    EXPECT_TRUE(Checked(IDC_SPELL_CAPITALISED));
    EXPECT_EQ(m_page.Dictionaries().GetItemImage(0), 0);
    mfctest::Click(m_sheet, IDCANCEL);
  });
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Reset to the default spell settings?");
}

TEST_F(SpellingPage, CustomDictionaryEditsTheUserLexiconInForce) {
  testing_support::ScratchFolder program;
  std::filesystem::create_directories(program.Native("spell"));
  program.Put("spell/userdic.tlx", "zeta\ti\n");
  // The button goes by the program's own settings, not by the m_settings given to the page. This
  // is a reference, so the assignments below change the record that the handler reads.
  SpellingSettings& inForce = GetAppSpellingSettings();
  SetDefaultSpellingOptions(inForce);
  inForce.m_useCustom = 0;  // the page opens and closes the file itself
  const SSCE_S16 sid = SSCE_OpenSession();
  // Points the user lexicon at the scratch folder, so the edit lands in the file put there.
  SSCE_SetUserLexPath(program.Native("spell").string().c_str());
  mfctest::RunModal(m_sheet, [&] {
    // Set up before the click because the click does not return until the nested dialog has
    // closed; these steps run while it is open.
    mfctest::WhenModal([&] {
      auto* dialog = dynamic_cast<CCustomDictionaryDlg*>(CWnd::FromHandlePermanent(HandleOf(ShownDialog(L"Custom Dictionary"))));
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->m_WordList.GetCount(), 1);
      dialog->SetDlgItemText(IDC_DICTIONARY_WORD, L"Kestrowan");
      mfctest::Click(*dialog, IDC_DICTIONARY_ADD);
      mfctest::Click(*dialog, IDOK);
    });
    mfctest::Click(m_page, IDC_SPELL_CUSTOM_DICTIONARY);
    mfctest::Click(m_sheet, IDCANCEL);
  });
  // OK wrote the file: the added word stands ahead of zeta and carries the same mark after its
  // tab.
  EXPECT_EQ(program.Get("spell/userdic.tlx"), "Kestrowan\ti\nzeta\ti\n");
  // A negative id means that no lexicon of that name is open in the session.
  EXPECT_LT(SSCE_GetLexId("userdic.tlx"), 0) << "closed with the handler";
  EXPECT_TRUE(m_boxes.Shown().empty());

  inForce.m_useCustom = 1;  // the session keeps none open
  // The settings now say that the custom dictionary is in use, yet hold no valid lexicon id, so
  // the page has nothing to edit and must report it.
  inForce.m_userLexicon = -1;
  mfctest::RunModal(m_sheet, [&] {
    mfctest::Click(m_page, IDC_SPELL_CUSTOM_DICTIONARY);
    mfctest::Click(m_sheet, IDCANCEL);
  });
  // The first run showed no message, so this one box belongs to the second click.
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Unable to open custom dictionary!");
  SSCE_CloseSession(sid);
}

}  // namespace
