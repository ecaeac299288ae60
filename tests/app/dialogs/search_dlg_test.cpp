// The Search dialog on its own: the Simple page's text box and "Select", what each page stores on OK,
// the date check that keeps the dialog open, the options that "More >>" hides, the counts in the scope
// choices and the Advanced page as the screen shows it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/controls/page_controls.h"
#include "app/dialogs/search_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "core/devices/library_strings.h"
#include "platform/mfc/control_messages.h"
#include "platform/ui/message_box.h"
#include "tests/app/dialogs/search_script.h"
#include "tests/platform/mfc/dialog_fixtures.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/reference.h"

namespace {

using KcxTypes::EVENT_PROPERTY;
using search_test::Choose;

std::wstring CriterionText(const CCriterion& criterion, EVENT_PROPERTY property) {
  return criterion.Properties().Get(property);
}

std::wstring ItemText(const CWnd& window, int id) {
  CString text;
  window.GetDlgItemText(id, text);
  return text.GetString();
}

class SearchDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    m_dialog.m_pCriterion = &m_criterion;
  }
  void TearDown() override { mfctest::Pump(10); }

  // Opens the dialog on the page; the steps run inside its wait and end it. Steps cut short by a failed
  // assertion leave it open, and it is cancelled so as not to hang the suite.
  INT_PTR Open(int32_t page, const std::function<void()>& steps) {
    m_dialog.m_nNextPage = page;
    return mfctest::RunModal(m_dialog, [&] {
      steps();
      if (HasFatalFailure()) m_dialog.EndDialog(IDCANCEL);
    });
  }
  void Cancel() { mfctest::Click(m_dialog, IDCANCEL); }
  bool SelectEnabled() const { return m_dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; }
  bool Checked(int id) const { return m_dialog.IsDlgButtonChecked(id) != 0; }
  CWnd& Advanced() { return m_dialog.m_AdvancedPage; }

  ui::ScriptedMessageBoxes m_boxes;
  CCriterion m_criterion;
  CSearchDlg m_dialog{nullptr, nullptr};
};

TEST_F(SearchDialog, TheSimplePageSelectsOnlyWithTextInItsBox) {
  Open(CSearchDlg::kSimplePage, [&] {
    CSearchSimpleDlg& simple = m_dialog.m_SimplePage;
    ASSERT_EQ(m_dialog.ShownPage(), CSearchDlg::kSimplePage);
    EXPECT_FALSE(m_dialog.m_More.IsWindowVisible()) << "the options belong to the Advanced page";
    ASSERT_NE(simple.TextBox(), nullptr);
    EXPECT_FALSE(SelectEnabled());
    EXPECT_EQ(CWnd::GetFocus(), simple.TextBox());
    // The box fills the row beside the list, 8 pixels off the list and the page's edge.
    const CRect list = PlaceInParent(simple, simple.m_Field);
    const CRect box = PlaceInParent(simple, *simple.TextBox());
    CRect page;
    simple.GetClientRect(&page);
    EXPECT_EQ(box.left, list.right + 8);
    EXPECT_EQ(box.right, page.right - 8);
    EXPECT_EQ(box.top, list.top);
    EXPECT_EQ(box.Height(), list.Height());
    const struct {
      const wchar_t* typed;
      bool enabled;
    } steps[] = {{L"a", true}, {L"", false}, {L" ", true}, {L"", false}};
    for (const auto& step : steps) {
      SCOPED_TRACE(testing::Message() << '"' << std::wstring(step.typed) << '"');
      simple.TextBox()->SetWindowText(step.typed);
      EXPECT_EQ(SelectEnabled(), step.enabled);
    }
    // Choosing another field keeps the box, which still decides "Select".
    CEdit* first = simple.TextBox();
    Choose(simple, simple.m_Field, simple.m_nKindIndex[CSearchSimpleDlg::kPlace]);
    EXPECT_EQ(simple.TextBox(), first);
    EXPECT_FALSE(SelectEnabled());
    Cancel();
  });
}

TEST_F(SearchDialog, TheSimplePageStoresTheTrimmedTextByFieldAndKeepsEarlierTries) {
  // A source with a link: a search on the Sources field changes its text and keeps its link.
  const std::wstring linked = L"old", link = L"file:///case/exhibit.pdf";
  m_dialog.m_SimpleCriterion.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &linked, &link, 0);
  m_dialog.m_SimpleCriterion.m_nScope = 2;
  m_dialog.m_SimpleCriterion.m_nResultMode = 1;
  const CSearchSimpleDlg::Kind kinds[] = {CSearchSimpleDlg::kAnywhere, CSearchSimpleDlg::kEventName,
                                          CSearchSimpleDlg::kNotes,    CSearchSimpleDlg::kPlace,
                                          CSearchSimpleDlg::kSources,  CSearchSimpleDlg::kCategory};
  const wchar_t* fields[] = {L"Anywhere", L"Event Name", L"Notes", L"Place", L"Sources", L"Category"};
  for (const CSearchSimpleDlg::Kind kind : kinds) {
    SCOPED_TRACE(kind);
    const INT_PTR result = Open(CSearchDlg::kSimplePage, [&] {
      CSearchSimpleDlg& simple = m_dialog.m_SimplePage;
      ASSERT_EQ(simple.m_Field.GetCount(), 6);
      CString name;
      simple.m_Field.GetLBText(simple.m_nKindIndex[kind], name);
      EXPECT_EQ(std::wstring(name.GetString()), fields[kind]) << "no document names the sources field";
      Choose(simple, simple.m_Field, simple.m_nKindIndex[kind]);
      simple.TextBox()->SetWindowText((L"  word" + std::to_wstring(kind) + L"\t ").c_str());
      mfctest::Click(m_dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_dialog.m_bUseSimple, 1);
    EXPECT_EQ(m_dialog.m_nNextPage, CSearchDlg::kSimplePage);
    EXPECT_EQ(m_dialog.m_SimpleCriterion.m_nScope, 0);
    EXPECT_EQ(m_dialog.m_SimpleCriterion.m_nResultMode, 0);
  }
  // Every try stored its own field; none emptied the others.
  const CCriterion& simple = m_dialog.m_SimpleCriterion;
  EXPECT_EQ(simple.m_szAnyText, L"word0");
  EXPECT_EQ(CriterionText(simple, KcxTypes::EP_NAME), L"word1");
  EXPECT_EQ(CriterionText(simple, KcxTypes::EP_NOTES), L"word2");
  EXPECT_EQ(CriterionText(simple, KcxTypes::EP_PLACE), L"word3");
  std::wstring display, kept;
  ASSERT_TRUE(simple.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, &kept, 0));
  EXPECT_EQ(display, L"word4");
  EXPECT_EQ(kept, link);
  EXPECT_EQ(simple.m_szCategoryText, L"word5");
  EXPECT_TRUE(m_criterion.isEmpty()) << "the document's criterion is the Advanced page's";
}

TEST_F(SearchDialog, TheScopeChoicesShowTheCountsTheyAreGiven) {
  const struct {
    int32_t events, selected;
    const wchar_t *all, *within, *add;
  } cases[] = {
      {12, 3, L"Search all (12)", L"Search currently selected (3)", L"Add to currently selected (3)"},
      {7, 0, L"Search all (7)", L"Search currently selected (0)", L"Add to currently selected (0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.all);
    m_dialog.m_nEventCount = c.events;
    m_dialog.m_nSelectedCount = c.selected;
    Open(CSearchDlg::kSimplePage, [&] {
      EXPECT_EQ(ItemText(m_dialog, IDC_SEARCH_ALL), c.all);
      EXPECT_EQ(ItemText(m_dialog, IDC_SEARCH_SELECTED), c.within);
      EXPECT_EQ(ItemText(m_dialog, IDC_SEARCH_ADD), c.add);
      Cancel();
    });
  }
}

// "More >>" hides the scope and match choices, and hiding them puts both back to all events and matches
// before OK reads them; shown, the choices decide.
TEST_F(SearchDialog, HiddenOptionsSearchAllEventsForMatches) {
  const struct {
    bool hide;
    int scopeChoice, matchChoice;
    int32_t scope, match;
  } cases[] = {
      {false, IDC_SEARCH_ADD, IDC_SEARCH_NO_MATCH, 2, 1},
      {false, IDC_SEARCH_SELECTED, IDC_SEARCH_MATCH, 1, 0},
      {true, IDC_SEARCH_ADD, IDC_SEARCH_NO_MATCH, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hide " << c.hide << " choices " << c.scopeChoice << ", " << c.matchChoice);
    m_criterion.m_bFirstSearch = 0;
    m_criterion.m_nScope = 1;
    m_criterion.m_nResultMode = 1;
    EXPECT_EQ(Open(CSearchDlg::kAdvancedPage,
                   [&] {
                     // Shown, they hold the stored choices.
                     EXPECT_EQ(ItemText(m_dialog, IDC_SEARCH_MORE), L"Less <<");
                     EXPECT_TRUE(m_dialog.GetDlgItem(IDC_SEARCH_ADD)->IsWindowVisible());
                     EXPECT_TRUE(Checked(IDC_SEARCH_SELECTED));
                     EXPECT_TRUE(Checked(IDC_SEARCH_NO_MATCH));
                     Advanced().SetDlgItemText(IDC_SEARCH_NAME, L"Alpha");
                     mfctest::Click(m_dialog, c.scopeChoice);
                     mfctest::Click(m_dialog, c.matchChoice);
                     if (c.hide) {
                       mfctest::Click(m_dialog, IDC_SEARCH_MORE);
                       EXPECT_EQ(ItemText(m_dialog, IDC_SEARCH_MORE), L"More >>");
                       EXPECT_FALSE(m_dialog.GetDlgItem(IDC_SEARCH_ADD)->IsWindowVisible());
                       EXPECT_EQ(m_criterion.m_nScope, 0) << "reset as soon as they are hidden";
                       EXPECT_EQ(m_criterion.m_nResultMode, 0);
                     }
                     mfctest::Click(m_dialog, IDOK);
                   }),
              IDOK);
    EXPECT_EQ(m_criterion.m_bFirstSearch, c.hide ? 1 : 0);
    EXPECT_EQ(m_criterion.m_nScope, c.scope);
    EXPECT_EQ(m_criterion.m_nResultMode, c.match);
    EXPECT_EQ(CriterionText(m_criterion, KcxTypes::EP_NAME), L"Alpha");
    EXPECT_EQ(m_dialog.m_bUseSimple, 0);
    EXPECT_EQ(m_dialog.m_nNextPage, CSearchDlg::kAdvancedPage);
  }
}

// The Advanced page's dates are checked as its mode reads them. The texts are stored before the check
// and stay stored when it fails; the category, the mode and the choices only after it passes.
TEST_F(SearchDialog, TheAdvancedPageChecksTheDatesOfItsMode) {
  enum Mode { kHappened, kStarted, kEnded };
  const struct {
    Mode mode;
    const wchar_t *firstDate, *firstTime, *secondDate, *secondTime;
    UINT message;  // 0: none, and the dialog closes
  } cases[] = {
      {kHappened, L"1/2/2001", L"", L"1/5/2001", L"", 0},
      {kHappened, L"1/5/2001", L"", L"1/2/2001", L"", IDS_END_DATE_BEFORE_START},
      {kHappened, L"soon", L"", L"1/5/2001", L"", IDS_INVALID_DATE},
      {kHappened, L"1/2/2001", L"10:00", L"1/2/2001", L"9:00", IDS_END_TIME_BEFORE_START},
      {kHappened, L"1/2/2001", L"25:99", L"", L"", IDS_INVALID_TIME},
      {kStarted, L"1/5/2001", L"", L"1/2/2001", L"", 0},  // the hidden second date is not read
      {kStarted, L"later", L"", L"", L"", IDS_INVALID_DATE},
      {kEnded, L"1/5/2001", L"", L"", L"", 0},
      {kEnded, L"1/5/2001", L"", L"soon", L"", 0},
      {kEnded, L"1/5/2001", L"25:99", L"", L"", IDS_INVALID_TIME},
      {kEnded, L"never", L"", L"", L"", IDS_INVALID_DATE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ": " << std::wstring(c.firstDate) << ' '
                                    << std::wstring(c.firstTime) << " / " << std::wstring(c.secondDate) << ' '
                                    << std::wstring(c.secondTime));
    m_criterion = CCriterion();
    m_criterion.m_nDateMode = kStarted == c.mode ? kHappened : kStarted;  // OK changes it only on a pass
    const size_t shown = m_boxes.Shown().size();
    bool refused = false;
    const INT_PTR result = Open(CSearchDlg::kAdvancedPage, [&] {
      CSearchAdvancedDlg& page = m_dialog.m_AdvancedPage;
      Choose(page, page.m_Mode, page.m_nModeIndex[c.mode]);
      page.SetDlgItemText(IDC_SEARCH_NAME, L"  Alpha ");
      page.SetDlgItemText(IDC_SEARCH_CATEGORY, L"Complaints");
      page.SetDlgItemText(IDC_SEARCH_FIRST_DATE, c.firstDate);
      page.SetDlgItemText(IDC_SEARCH_FIRST_TIME, c.firstTime);
      page.SetDlgItemText(IDC_SEARCH_SECOND_DATE, c.secondDate);
      page.SetDlgItemText(IDC_SEARCH_SECOND_TIME, c.secondTime);
      // A refused OK shows its message and leaves the dialog to Cancel.
      mfctest::Click(m_dialog, IDOK);
      refused = m_boxes.Shown().size() > shown;
      if (refused) Cancel();
    });
    ASSERT_EQ(m_boxes.Shown().size() - shown, c.message ? 1u : 0u);
    if (c.message) EXPECT_EQ(m_boxes.Shown().back().text, std::wstring(LoadResString(c.message).GetString()));
    EXPECT_EQ(refused, c.message != 0);
    EXPECT_EQ(result, c.message ? IDCANCEL : IDOK);
    EXPECT_EQ(CriterionText(m_criterion, KcxTypes::EP_NAME), L"Alpha");
    // The first pair is the start but for "Ended on", where it is the end; a text that is no date is
    // not kept as one.
    const EVENT_PROPERTY firstDate = c.mode == kEnded ? KcxTypes::EP_END_DATE : KcxTypes::EP_START_DATE;
    EXPECT_EQ(CriterionText(m_criterion, firstDate), c.message == IDS_INVALID_DATE ? L"" : c.firstDate);
    if (c.mode == kHappened) EXPECT_EQ(CriterionText(m_criterion, KcxTypes::EP_END_DATE), c.secondDate);
    if (c.mode == kStarted) EXPECT_EQ(CriterionText(m_criterion, KcxTypes::EP_END_DATE), L"");
    if (c.mode == kEnded) EXPECT_EQ(CriterionText(m_criterion, KcxTypes::EP_START_DATE), L"");
    EXPECT_EQ(m_criterion.m_szCategoryText, c.message ? L"" : L"Complaints");
    EXPECT_EQ(m_criterion.m_nDateMode == c.mode, c.message == 0);
  }
}

// The Date page keeps to its own criterion; "Ended on" looks for its one date among the ends.
TEST_F(SearchDialog, TheDatePageStoresItsModeInItsOwnCriterion) {
  m_criterion.m_szAnyText = L"untouched";
  const INT_PTR result = Open(CSearchDlg::kDatePage, [&] {
    CSearchDateDlg& page = m_dialog.m_DatePage;
    ASSERT_EQ(m_dialog.ShownPage(), CSearchDlg::kDatePage);
    EXPECT_EQ(CWnd::GetFocus(), &page.m_FirstDate);
    EXPECT_FALSE(SelectEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_SEARCH_FIRST_TIME)->IsWindowEnabled());
    Choose(page, page.m_Mode, page.m_nModeIndex[2]);
    EXPECT_EQ(ItemText(page, IDC_SEARCH_START_LABEL), L"End");
    EXPECT_FALSE(page.m_SecondDate.IsWindowVisible());
    page.m_FirstDate.SetWindowText(L"2/3/2001");
    EXPECT_TRUE(SelectEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_SEARCH_FIRST_TIME)->IsWindowEnabled());
    mfctest::Click(m_dialog, IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(m_dialog.m_nNextPage, CSearchDlg::kDatePage);
  EXPECT_EQ(m_dialog.m_bUseSimple, 0);
  EXPECT_EQ(m_dialog.m_DateCriterion.m_nDateMode, 2);
  EXPECT_EQ(CriterionText(m_dialog.m_DateCriterion, KcxTypes::EP_END_DATE), L"2/3/2001");
  EXPECT_EQ(CriterionText(m_dialog.m_DateCriterion, KcxTypes::EP_START_DATE), L"");
  EXPECT_EQ(m_criterion.m_szAnyText, L"untouched");
  EXPECT_EQ(CriterionText(m_criterion, KcxTypes::EP_END_DATE), L"");
}

TEST_F(SearchDialog, TheAdvancedPageWithItsOptionsShown) {
  m_criterion.m_bFirstSearch = 0;
  m_criterion.m_nScope = 2;
  m_criterion.Properties().Set(KcxTypes::EP_NAME, L"hearing");
  m_criterion.Properties().Set(KcxTypes::EP_START_DATE, L"1/2/2001");
  m_dialog.m_nEventCount = 12;
  m_dialog.m_nSelectedCount = 3;
  Open(CSearchDlg::kAdvancedPage, [&] {
    mfctest::Pump(200);
    // Laid out before it was first shown, it stands as a layout on the screen puts it.
    const auto placeOf = [&](int id) { return PlaceInParent(m_dialog, *m_dialog.GetDlgItem(id)); };
    const CRect select = placeOf(IDOK), add = placeOf(IDC_SEARCH_ADD);
    m_dialog.LayOut();
    EXPECT_EQ(placeOf(IDOK), select);
    EXPECT_EQ(placeOf(IDC_SEARCH_ADD), add);
    EXPECT_EQ(ItemText(Advanced(), IDC_SEARCH_NAME), L"hearing");
    EXPECT_EQ(CWnd::GetFocus(), Advanced().GetDlgItem(IDC_SEARCH_ANYWHERE));
    EXPECT_TRUE(SelectEnabled());
    // The dialog ends two quarters of the reference height below the last row of choices.
    CRect client;
    m_dialog.GetClientRect(&client);
    const CRect clear = PlaceInParent(Advanced(), *Advanced().GetDlgItem(IDC_SEARCH_CLEAR));
    EXPECT_EQ(client.bottom, add.bottom + clear.Height() / 4 * 2);
    EXPECT_LT(testing_support::DifferenceFromReference(*mfctest::ClientPicture(m_dialog, client),
                                                       "search_advanced_options.png", "dialogs"),
              0.03);
    Cancel();
  });
}

// Tab walks the page's own fields: its press moves the focus on, and both press and release stay with
// the page; other keys go on their usual way.
TEST_F(SearchDialog, TabMovesTheFocusAmongThePagesFields) {
  Open(CSearchDlg::kAdvancedPage, [&] {
    CSearchAdvancedDlg& page = m_dialog.m_AdvancedPage;
    ASSERT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_SEARCH_ANYWHERE));
    MSG press{page.GetDlgItem(IDC_SEARCH_ANYWHERE)->m_hWnd, WM_KEYDOWN, VK_TAB, 0};
    EXPECT_TRUE(page.PreTranslateMessage(&press));
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_SEARCH_NAME));
    MSG release{press.hwnd, WM_KEYUP, VK_TAB, 0};
    EXPECT_TRUE(page.PreTranslateMessage(&release));
    EXPECT_EQ(CWnd::GetFocus(), page.GetDlgItem(IDC_SEARCH_NAME)) << "the release moves nothing";
    MSG letter{press.hwnd, WM_KEYDOWN, 'A', 0};
    EXPECT_FALSE(page.PreTranslateMessage(&letter));
    Cancel();
  });
}

// A click on a tab lays the dialog out for the page it shows: the page, the tabs and the buttons follow
// the page's last row.
TEST_F(SearchDialog, ATabClickLaysTheDialogOutForItsPage) {
  Open(CSearchDlg::kSimplePage, [&] {
    const auto bottomOf = [&](CWnd& page, int id) { return PlaceInParent(m_dialog, page).top +
                                                           PlaceInParent(page, *page.GetDlgItem(id)).bottom; };
    for (const int32_t page : {CSearchDlg::kAdvancedPage, CSearchDlg::kDatePage, CSearchDlg::kSimplePage}) {
      SCOPED_TRACE(page);
      search_test::ClickTab(m_dialog.m_Tabs, page);
      ASSERT_EQ(m_dialog.ShownPage(), page);
      CWnd& shown = *m_dialog.m_Tabs.GetActivePage();
      const int last = page == CSearchDlg::kAdvancedPage ? bottomOf(shown, IDC_SEARCH_CLEAR)
                       : page == CSearchDlg::kDatePage   ? bottomOf(shown, IDC_SEARCH_SECOND_TIME)
                                                         : bottomOf(shown, IDC_SEARCH_TEXT);
      EXPECT_GT(PlaceInParent(m_dialog, shown).bottom, last);
      EXPECT_GT(PlaceInParent(m_dialog, *m_dialog.GetDlgItem(IDOK)).top, PlaceInParent(m_dialog, shown).bottom);
    }
    Cancel();
  });
}

}  // namespace
