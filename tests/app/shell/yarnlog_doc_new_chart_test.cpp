// The new-chart question under a display: radio 1372's caption by page, the orientation controls of a
// bar chart disabled with the stored orientation shown, and NewChart asking only when it should, with
// "Set as Default" keeping the answers and the new chart hiding what the current one hides.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/toplevel.h>

#include "app/dialogs/which_events_dlg.h"
#include "app/shell/data_files.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "platform/io/private_profile.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/wnd.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/test_output.h"

namespace {

// These kinds go to the CWhichEventsDlg constructor. Kind 2 also goes to NewChart and to
// m_nOrientationAllowed, which is set apart from the page's kind.
constexpr int kEventEntryKind = 4, kFlagChartKind = 2;

// The question as it shows, or null.
CWnd* ShownQuestion() {
  // Matching needs both a visible window and the exact title, so a hidden window of that name does
  // not count as the question being asked.
  for (wxWindow* top : wxTopLevelWindows)
    if (top->IsShown() && top->GetLabel() == "New Chart") return CWnd::FromHandle(HandleOf(top));
  return nullptr;
}

std::wstring TextOf(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text.GetString();
}

bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// Runs the script on the question once the modal wait runs; counts how often it found one.
void WhenAsked(int& asked, std::function<void(CWnd&)> script) {
  // Call this before DoModal or NewChart: CallAfter queues the work, and the modal loop then runs
  // it while the dialog is up. The counter is held by reference and must outlive the queued call,
  // while the script is copied. If no question is shown by then, the count stays as it was.
  wxTheApp->CallAfter([&asked, script] {
    mfctest::Pump(50);
    if (CWnd* question = ShownQuestion()) {
      ++asked;
      script(*question);
    }
  });
}

// A script has to end with this or another closing action, otherwise the modal wait that it runs
// in would not return.
void PressOk(CWnd& question) { question.SendDlgItemMessage(IDOK, BM_CLICK); }

// The default of -1 tells a key that was not written from a stored 0, which the tests use as an
// answer of its own.
int AppInt(const wchar_t* key) { return static_cast<int>(GetPrivateProfileIntW(L"APP", key, -1, GetAppIniFilePath())); }

class NewChartQuestion : public doc_test::DocumentTest {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, so without a display the document is not built and the test
    // body does not run.
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    DocumentTest::SetUp();
  }
  CChartStack& Stack() { return *m_doc->m_events.m_ChartStack; }
};

TEST_F(NewChartQuestion, SpeaksOfCheckedEventsOnlyFromTheEventEntryPage) {
  struct Case {
    int pageKind;
    const wchar_t* caption;
  };
  for (const Case c : {Case{kEventEntryKind, L"only checked events"}, Case{kFlagChartKind, L"events in current chart"}}) {
    CWhichEventsDlg dialog(c.pageKind);
    // Set to the flag chart's kind in both passes, even where the page's kind is 4, so the
    // orientation controls are enabled each time and just the caption differs.
    dialog.m_nOrientationAllowed = kFlagChartKind;
    int asked = 0;
    std::wstring caption;
    bool orientable = false;
    // The controls are read while the dialog is still up and the values are compared after DoModal
    // has returned.
    WhenAsked(asked, [&](CWnd& question) {
      caption = TextOf(question, CWhichEventsDlg::IDC_SOME_EVENTS);
      orientable = Enabled(question, CWhichEventsDlg::IDC_VERTICAL);
      PressOk(question);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(caption, c.caption);
    EXPECT_TRUE(orientable);
  }
}

TEST_F(NewChartQuestion, ABarChartShowsTheStoredOrientationDisabled) {
  // m_nOrientationAllowed is left as constructed here, unlike in the test above, and the
  // orientation controls come up disabled.
  CWhichEventsDlg dialog(kFlagChartKind);
  // Value 1 stands for the second button of each pair: vertical, not horizontal, and some events,
  // not all.
  dialog.m_nOrientation = 1;
  dialog.m_nEventsChoice = 1;
  int asked = 0;
  WhenAsked(asked, [&](CWnd& question) {
    for (int id : {CWhichEventsDlg::IDC_ORIENTATION_GROUP, CWhichEventsDlg::IDC_HORIZONTAL, CWhichEventsDlg::IDC_VERTICAL})
      EXPECT_FALSE(Enabled(question, id)) << id;
    EXPECT_TRUE(question.IsDlgButtonChecked(CWhichEventsDlg::IDC_VERTICAL));
    EXPECT_FALSE(question.IsDlgButtonChecked(CWhichEventsDlg::IDC_HORIZONTAL));
    EXPECT_TRUE(question.IsDlgButtonChecked(CWhichEventsDlg::IDC_SOME_EVENTS));
    EXPECT_TRUE(Enabled(question, CWhichEventsDlg::IDC_ALL_EVENTS));
    mfctest::Screenshot("new_chart_question_bar_chart.png");
    PressOk(question);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(asked, 1);
  // The disabled buttons still carry the value through OK, so confirming does not reset the stored
  // orientation to 0.
  EXPECT_EQ(dialog.m_nOrientation, 1);
}

TEST_F(NewChartQuestion, SetAsDefaultKeepsTheAnswersAndTheNewChartHidesWhatTheCurrentHides) {
  AddEvent(L"Filed", L"1/2/2020", L"1/3/2020");
  AddEvent(L"Heard", L"2/2/2020", L"2/3/2020");
  ASSERT_TRUE(m_doc->SelectChartByNumber(1));
  CReportEngine* current = Stack()[0].GetActiveChart();
  // The two events get opposite flags, so a new chart that showed all events or hid all of them
  // would fail one of the checks below.
  current->SetUseable(m_doc->m_events[0], 1);
  current->SetUseable(m_doc->m_events[1], 0);
  m_doc->m_nActiveTab = DocTab::EventEntry;
  int asked = 0;
  WhenAsked(asked, [](CWnd& question) {
    question.SendDlgItemMessage(CWhichEventsDlg::IDC_SOME_EVENTS, BM_CLICK);
    question.SendDlgItemMessage(CWhichEventsDlg::IDC_VERTICAL, BM_CLICK);
    question.CheckDlgButton(CWhichEventsDlg::IDC_SET_AS_DEFAULT, 1);
    PressOk(question);
  });
  const int made = m_doc->NewChart(kFlagChartKind);
  // The result is used as an index into the stack, where 0 is the chart that was there before, so
  // a new chart must come back above 0.
  ASSERT_GT(made, 0);
  EXPECT_EQ(asked, 1);
  CReportEngine* chart = Stack()[made].GetActiveChart();
  EXPECT_EQ(chart->GetUseable(m_doc->m_events[0]), 1u);
  EXPECT_EQ(chart->GetUseable(m_doc->m_events[1]), 0u);
  EXPECT_EQ(chart->GetAxisOrientation(), 1);  // vertical
  // The stored values follow the script: 1 for some events, 1 for vertical, and 0 to switch the
  // question off for later charts.
  EXPECT_EQ(AppInt(L"CREATE_CHART_WITH"), 1);
  EXPECT_EQ(AppInt(L"CHART_ORIENTATION"), 1);
  EXPECT_EQ(AppInt(L"SHOW_CREATE_CHART_WITH"), 0);
  // Not asked again: the stored answers make the next chart.
  WhenAsked(asked, PressOk);
  const int next = m_doc->NewChart(kFlagChartKind);
  // With no modal loop inside NewChart, the queued look for the question runs here. Without this
  // wait, asked could stay at 1 just because nothing had looked yet.
  mfctest::Pump(100);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Stack()[next].GetActiveChart()->GetUseable(m_doc->m_events[1]), 0u);
}

TEST_F(NewChartQuestion, IsAskedOnlyWithChartedEventsNoImportAndTheQuestionSwitchedOn) {
  int asked = 0;
  WhenAsked(asked, PressOk);
  ASSERT_GT(m_doc->NewChart(0), 0);  // no events
  mfctest::Pump(100);
  AddEvent(L"Filed", L"1/2/2020", L"1/3/2020");
  // The event is made useable in the existing chart, so that in the next step the running import
  // is what holds the question back.
  Stack()[0].GetActiveChart()->SetUseable(m_doc->m_events[0], 1);
  m_doc->m_bImportRunning = true;
  WhenAsked(asked, PressOk);
  ASSERT_GT(m_doc->NewChart(0), 0);
  // Each unasked case pumps before the next one starts, so its queued script cannot be left over
  // to answer a later question.
  mfctest::Pump(100);
  m_doc->m_bImportRunning = false;
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(AppInt(L"SHOW_CREATE_CHART_WITH"), -1);  // nothing written
  // With all that, the question is asked: switched off, it is not.
  WritePrivateProfileStringW(L"APP", L"SHOW_CREATE_CHART_WITH", L"0", GetAppIniFilePath());
  WhenAsked(asked, PressOk);
  ASSERT_GT(m_doc->NewChart(0), 0);
  mfctest::Pump(100);
  EXPECT_EQ(asked, 0);
  WritePrivateProfileStringW(L"APP", L"SHOW_CREATE_CHART_WITH", L"1", GetAppIniFilePath());
  WhenAsked(asked, PressOk);
  // No pump is needed this time: the question's own modal loop runs the script before NewChart
  // returns, taking asked from 0 to 1.
  ASSERT_GT(m_doc->NewChart(0), 0);
  EXPECT_EQ(asked, 1);
}

}  // namespace
