// The document's search loop: the criterion the dialog's answer picks, the selection flag by scope, and
// "No matches found" with the dialog shown again.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/dialogs/search_dlg.h"
#include "app/resources/program_resources.h"
#include "app/resources/resource_ids.h"
#include "core/foundations/date_settings.h"
#include "tests/app/dialogs/search_script.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using doc_test::DocumentTest;

// Each run of the dialog answered in turn by the next step; a run past the last step is a cancel.
class DocumentSearch : public DocumentTest {
 protected:
  using Step = std::function<INT_PTR(CSearchDlg&)>;

  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    DocumentTest::SetUp();
    AddEvent(L"Alpha hearing", L"1/2/2001", L"1/3/2001");
    AddEvent(L"Beta deposition", L"2/2/2001", L"2/3/2001");
    AddEvent(L"Gamma ruling", L"3/2/2001", L"3/3/2001");
    for (int32_t i = 0; i < m_doc->m_events.Length(); ++i) m_list.Insert(&m_doc->m_events[i]);
    m_doc->SetModifiedFlag(FALSE);
  }
  void TearDown() override {
    mfctest::Pump(10);
    DocumentTest::TearDown();
  }

  bool Search(std::vector<Step> steps, int selected = 0) {
    search_test::SearchScript script(m_boxes, std::move(steps));
    m_found.Insert(99);  // what the caller's list held before is gone
    m_replace = true;
    const bool found = m_doc->SearchEvents(m_list, selected, m_found, m_replace);
    m_dialogs = script.Seen();
    m_runs = m_dialogs.size();
    return found;
  }

  std::vector<int> Found() const {
    std::vector<int> found;
    for (int32_t i = 0; i < m_found.Length(); ++i) found.push_back(m_found[i]);
    return found;
  }

  ARRAY<const cEVENT*> m_list;
  ARRAY<int> m_found;
  bool m_replace = true;
  size_t m_runs = 0;
  std::vector<CSearchDlg*> m_dialogs;
};

std::wstring InProgramFormat(const wchar_t* date) {
  CFuzzyDateTime read;
  read.Parse(date, nullptr, nullptr, nullptr);
  return read.FormatDate(GetDLLDateFormat()).GetString();
}

// A simple search of the words, all events, confirmed.
INT_PTR SimpleSearch(CSearchDlg& dialog, const wchar_t* words, int32_t scope = 0) {
  dialog.m_nNextPage = 0;
  dialog.m_bUseSimple = 1;
  dialog.m_SimpleCriterion.m_szAnyText = words;
  dialog.m_SimpleCriterion.m_nScope = scope;
  return IDOK;
}

TEST_F(DocumentSearch, AnEmptyCriterionFindsNothingAndTheSameDialogComesBackUntilCancel) {
  EXPECT_FALSE(Search({[](CSearchDlg& dialog) { return SimpleSearch(dialog, L""); },
                       [](CSearchDlg& dialog) {
                         // What the user typed on the first try is still there.
                         EXPECT_EQ(dialog.m_SimpleCriterion.m_nScope, 0);
                         dialog.m_SimpleCriterion.m_szAnyText = L"typed";
                         return IDCANCEL;
                       }}));
  EXPECT_EQ(m_runs, 2u);
  ASSERT_EQ(m_dialogs.size(), 2u);
  EXPECT_EQ(m_dialogs[0], m_dialogs[1]);
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"No matches found");
  EXPECT_TRUE(Found().empty());
  EXPECT_FALSE(m_replace);
}

TEST_F(DocumentSearch, TheDialogIsGivenTheStoredCriterionTheCountsAndTheDocument) {
  CSearchDlg* seen = nullptr;
  int32_t events = -1, selected = -1;
  CCriterion* criterion = nullptr;
  CYarnlogDoc* document = nullptr;
  EXPECT_FALSE(Search({[&](CSearchDlg& dialog) {
                         seen = &dialog;
                         events = dialog.m_nEventCount;
                         selected = dialog.m_nSelectedCount;
                         criterion = dialog.m_pCriterion;
                         document = dialog.m_pDocument;
                         return IDCANCEL;
                       }},
                      2));
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(events, 3);
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(criterion, &m_doc->m_searchCriterion);
  EXPECT_EQ(document, m_doc.get());
  EXPECT_TRUE(m_boxes.Shown().empty());
  EXPECT_FALSE(m_doc->IsModified());
}

// The simple criterion looks for Alpha, the stored one for Beta, the date criterion for Gamma; the next
// page and the use-simple flag pick one. The stored criterion may have been edited unless the Date page
// was confirmed, so every other page marks the document modified.
TEST_F(DocumentSearch, TheNextPageAndTheUseSimpleFlagPickTheCriterion) {
  const struct {
    int32_t page;
    int32_t useSimple;
    int found;
    bool modified;
  } cases[] = {
      {0, 1, 0, true},
      {0, 0, 1, true},
      {1, 1, 2, false},
      {1, 0, 2, false},
      {2, 0, 1, true},  // the Advanced page edits the stored criterion
      {2, 1, 0, true},
      {5, 0, 1, true},  // an unknown page counts as the Simple page
      {-1, 1, 0, true},
  };
  m_doc->m_searchCriterion.m_szAnyText = L"Beta";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " use simple " << c.useSimple);
    m_doc->SetModifiedFlag(FALSE);
    EXPECT_TRUE(Search({[&](CSearchDlg& dialog) {
      dialog.m_SimpleCriterion.m_szAnyText = L"Alpha";
      dialog.m_DateCriterion.m_szAnyText = L"Gamma";
      dialog.m_nNextPage = c.page;
      dialog.m_bUseSimple = c.useSimple;
      return IDOK;
    }}));
    EXPECT_EQ(Found(), std::vector<int>{c.found});
    EXPECT_EQ(m_doc->IsModified() != FALSE, c.modified);
  }
}

TEST_F(DocumentSearch, OnlyTheScopeAddToSelectedLeavesTheSelectionInPlace) {
  const struct {
    int32_t scope;
    bool replace;
  } cases[] = {{0, true}, {1, true}, {2, false}};
  // Scope 1 searches the selected events alone.
  m_doc->m_events.SetAllSelected(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scope);
    EXPECT_TRUE(Search({[&](CSearchDlg& dialog) { return SimpleSearch(dialog, L"Alpha Beta Gamma ruling", c.scope); },
                        [](CSearchDlg& dialog) { return SimpleSearch(dialog, L"ruling", 0); }}));
    // No event holds every word of the first try: the second try decides.
    EXPECT_EQ(m_runs, 2u);
    EXPECT_EQ(Found(), std::vector<int>{2});
    EXPECT_TRUE(m_replace);
    EXPECT_TRUE(Search({[&](CSearchDlg& dialog) { return SimpleSearch(dialog, L"hearing", c.scope); }}));
    EXPECT_EQ(Found(), std::vector<int>{0});
    EXPECT_EQ(m_replace, c.replace);
  }
}

// A failed try's scope says nothing about the next one's.
TEST_F(DocumentSearch, AFailedTryDoesNotLeaveItsScopeToTheNextTry) {
  EXPECT_TRUE(Search({[](CSearchDlg& dialog) { return SimpleSearch(dialog, L"nowhere", 0); },
                      [](CSearchDlg& dialog) { return SimpleSearch(dialog, L"deposition", 2); }}));
  EXPECT_EQ(Found(), std::vector<int>{1});
  EXPECT_FALSE(m_replace);
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
}

// The search loop through the dialog's pages as the user fills them.

using search_test::SimpleTry;

// A Simple try keeps what the tries before it stored in other fields: the Name joins the failed Place.
TEST_F(DocumentSearch, ANameSearchAfterAFailedPlaceSearchLooksForBoth) {
  m_doc->m_events[0].Set(KcxTypes::EP_PLACE, L"Room 1");
  m_doc->m_events[1].Set(KcxTypes::EP_PLACE, L"Room 2");
  std::vector<int32_t> pages;
  const auto tryOn = [&](CSearchSimpleDlg::Kind kind, const wchar_t* text) {
    return [&pages, kind, text](CSearchDlg& dialog) {
      pages.push_back(dialog.ShownPage());
      return SimpleTry(dialog, kind, text);
    };
  };
  EXPECT_TRUE(Search({tryOn(CSearchSimpleDlg::kPlace, L"Room 3"), tryOn(CSearchSimpleDlg::kEventName, L"Beta"),
                      tryOn(CSearchSimpleDlg::kPlace, L"Room 2")}));
  // Beta alone would have matched the second try; Room 3 was still asked for.
  EXPECT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(Found(), std::vector<int>{1});
  EXPECT_EQ(pages, (std::vector<int32_t>{0, 0, 0}));
}

// The Advanced page's first pair is the end for "Ended on". Opened again, the Date page shows that end
// in its first box, and the Advanced page the criterion's start.
TEST_F(DocumentSearch, EndedOnSearchesTheEndsAndIsShownAgainOnTheDatePage) {
  const struct {
    int32_t mode;
    const wchar_t* date;
    std::vector<int> found;
  } cases[] = {
      {1, L"2/3/2001", {}},  // Started on
      {1, L"2/2/2001", {1}},
      {2, L"2/2/2001", {}},  // Ended on
      {2, L"2/3/2001", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << std::wstring(c.date));
    m_doc->m_searchCriterion = CCriterion();
    m_doc->m_searchCriterion.Properties().Set(KcxTypes::EP_START_DATE, L"1/2/2001");
    const bool found = Search({[&](CSearchDlg& dialog) {
      search_test::ClickTab(dialog.m_Tabs, CSearchDlg::kAdvancedPage);
      EXPECT_EQ(dialog.ShownPage(), CSearchDlg::kAdvancedPage);
      CSearchAdvancedDlg& page = dialog.m_AdvancedPage;
      search_test::Choose(page, page.m_Mode, page.m_nModeIndex[c.mode]);
      page.m_FirstDate.SetWindowText(c.date);
      mfctest::Click(dialog, IDOK);
      return 0;
    }});
    EXPECT_EQ(found, !c.found.empty());
    EXPECT_EQ(Found(), c.found);
  }
  CString shownOnDatePage, shownOnAdvancedPage, firstLabel;
  int32_t nextPage = -1;
  EXPECT_FALSE(Search({[&](CSearchDlg& dialog) {
    nextPage = dialog.ShownPage();
    shownOnDatePage = dialog.m_DatePage.m_FirstDate.GetWindowTextString();
    dialog.m_DatePage.GetDlgItemText(IDC_SEARCH_START_LABEL, firstLabel);
    shownOnAdvancedPage = dialog.m_AdvancedPage.m_FirstDate.GetWindowTextString();
    return IDCANCEL;
  }}));
  EXPECT_EQ(nextPage, 0) << "a new dialog opens on the Simple page";
  EXPECT_EQ(std::wstring(shownOnDatePage.GetString()), InProgramFormat(L"2/3/2001"));
  EXPECT_EQ(std::wstring(firstLabel.GetString()), L"End");
  EXPECT_EQ(std::wstring(shownOnAdvancedPage.GetString()), InProgramFormat(L"1/2/2001"));
}

// With the options hidden an Advanced search looks through all events for matches, whatever the choices
// said before; shown, the choices decide.
TEST_F(DocumentSearch, AnAdvancedSearchWithHiddenOptionsSearchesAllEventsForMatches) {
  const struct {
    bool hide;
    std::vector<int> found;
    bool replace;
  } cases[] = {{false, {0, 2}, false}, {true, {1}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hide);
    CCriterion& stored = m_doc->m_searchCriterion;
    stored = CCriterion();
    stored.m_bFirstSearch = 0;
    EXPECT_TRUE(Search({[&](CSearchDlg& dialog) {
      search_test::ClickTab(dialog.m_Tabs, CSearchDlg::kAdvancedPage);
      dialog.m_AdvancedPage.SetDlgItemText(IDC_SEARCH_NAME, L"deposition");
      mfctest::Click(dialog, IDC_SEARCH_ADD);
      mfctest::Click(dialog, IDC_SEARCH_NO_MATCH);
      if (c.hide) mfctest::Click(dialog, IDC_SEARCH_MORE);
      mfctest::Click(dialog, IDOK);
      return 0;
    }}));
    EXPECT_EQ(Found(), c.found);
    EXPECT_EQ(m_replace, c.replace);
  }
}

}  // namespace
