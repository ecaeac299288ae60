// The chart views' Search command: the chart's events handed to the search, and what it finds replacing
// or joining the selection, as bar events on a time line and as flag events on a flag chart, also when
// the main window routes the command.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dialogs/search_dlg.h"
#include "app/resources/resource_ids.h"
#include "tests/app/dialogs/search_script.h"
#include "tests/app/mainwnd/flag_chart_view_fixture.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// The Search dialog answered once with a simple search of the words in the scope, then cancelled.
class ScriptedSearch {
 public:
  ScriptedSearch(ui::ScriptedMessageBoxes& boxes, const wchar_t* words, int32_t scope)
      : m_script(boxes, {[this, words, scope](CSearchDlg& search) -> INT_PTR {
                    m_nEvents = search.m_nEventCount;
                    m_nSelected = search.m_nSelectedCount;
                    ++m_nRuns;
                    search.m_nNextPage = 0;
                    search.m_bUseSimple = 1;
                    search.m_SimpleCriterion.m_szAnyText = words;
                    search.m_SimpleCriterion.m_nScope = scope;
                    return IDOK;
                  },
                  [this](CSearchDlg&) -> INT_PTR {
                    ++m_nRuns;
                    return IDCANCEL;
                  }}) {}
  ScriptedSearch(const ScriptedSearch&) = delete;
  ScriptedSearch& operator=(const ScriptedSearch&) = delete;

  int m_nRuns = 0;
  int32_t m_nEvents = -1;
  int32_t m_nSelected = -1;

 private:
  search_test::SearchScript m_script;
};

template <class Graphic>
std::vector<std::wstring> SelectedNames(const ARRAY<Graphic*>& selected) {
  std::vector<std::wstring> names;
  for (int32_t i = 0; i < selected.Length(); ++i) {
    std::wstring name;
    selected[i]->GetEvent()->Get(KcxTypes::EP_NAME, name);
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

using TimelineSearch = timeline_view::TimelineViewTest;

TEST_F(TimelineSearch, TheFoundEventsReplaceTheSelectionOrJoinItByTheScope) {
  AddGapEvents();
  const struct {
    int32_t scope;
    std::vector<std::wstring> selected;
  } cases[] = {
      {0, {L"12/20/2004", L"6/15/2004"}},
      {2, {L"1/10/2001", L"12/20/2004", L"6/15/2004"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scope);
    m_view->ClearSelection();
    long first = -1;
    for (long i = 0; i < Chart()->BrosLength(); ++i) {
      std::wstring name;
      Event(i).GetEvent()->Get(KcxTypes::EP_NAME, name);
      if (name == L"1/10/2001") first = i;
    }
    ASSERT_GE(first, 0);
    m_view->m_Selection.SelectBarEvent(&Event(first), false);
    ScriptedSearch search(m_boxes, L"2004", c.scope);
    Command(CBaseChartView::kSearchCommand);
    EXPECT_EQ(search.m_nRuns, 1);
    EXPECT_EQ(search.m_nEvents, 4);
    EXPECT_EQ(search.m_nSelected, 1);
    EXPECT_EQ(SelectedNames(m_view->m_Selection.m_BarEvents), c.selected);
    EXPECT_EQ(m_view->m_Selection.m_FlagEvents.Length(), 0);
  }
}

TEST_F(TimelineSearch, CancellingTheSearchKeepsTheSelection) {
  AddGapEvents();
  m_view->m_Selection.SelectBarEvent(&Event(0), false);
  ScriptedSearch search(m_boxes, L"nowhere", 0);
  Command(CBaseChartView::kSearchCommand);
  // Nothing found: "No matches found", then the dialog again, cancelled.
  EXPECT_EQ(search.m_nRuns, 2);
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"No matches found");
  ASSERT_EQ(m_view->m_Selection.m_BarEvents.Length(), 1);
  EXPECT_EQ(m_view->m_Selection.m_BarEvents[0], &Event(0));
}

using FlagSearch = flag_view::FlagChartViewTest;

TEST_F(FlagSearch, OnAFlagChartTheFoundEventsAreSelectedAsFlags) {
  AddGapEvents();
  m_flag->OnChartChanged();
  ASSERT_EQ(Flags()->BrosLength(), 4);
  ScriptedSearch search(m_boxes, L"2001", 0);
  FlagCommand(CBaseChartView::kSearchCommand);
  EXPECT_EQ(search.m_nEvents, 4);
  EXPECT_EQ(SelectedNames(m_flag->m_Selection.m_FlagEvents), (std::vector<std::wstring>{L"1/10/2001", L"2/20/2001"}));
  EXPECT_EQ(m_flag->m_Selection.m_BarEvents.Length(), 0);
}

using MainWindowSearch = frametest::MainFrameTest;

// The main window hands the command to the chart page's view; a category search selects the category's
// events shown on the chart.
TEST_F(MainWindowSearch, TheBarChartPageSelectsTheEventsOfTheSearchedCategory) {
  Start({SampleCopy()});
  Frame().SwitchPage(1, false);
  CVuvaZovaView* view = Frame().GetVuvaZovaView();
  CReportEngine* chart = Doc()->GetActiveChart();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(chart, nullptr);
  std::vector<std::wstring> expected;
  for (long i = 0; i < chart->BrosLength(); ++i) {
    const cEVENT* event = chart->GetBros(i)->GetEvent();
    if (Doc()->m_events.m_Categories[event->GetCategoryID()].m_szDescription != L"Complaints") continue;
    std::wstring name;
    event->Get(KcxTypes::EP_NAME, name);
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end());
  ASSERT_FALSE(expected.empty());
  {
    // Through the Simple page as the user picks it: the Category field and its text.
    search_test::SearchScript script(m_boxes, {[](CSearchDlg& search) {
      return search_test::SimpleTry(search, CSearchSimpleDlg::kCategory, L"Complaints");
    }});
    Frame().SendMessage(WM_COMMAND, ID_SEARCH_EVENTS, 0);
  }
  EXPECT_EQ(SelectedNames(view->m_Selection.m_BarEvents), expected);
  mfctest::Pump(50);
  mfctest::Screenshot("bar_chart_search_selection.png");
}

}  // namespace
