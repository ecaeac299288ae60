// The main window's undo and redo of a format bundle's records: the chart-level values go back to the
// target the bundle's mode names, the before state on undo and the after state on redo.
#include <functional>

#include <gtest/gtest.h>

#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chronology.h"
#include "core/engine/time_line_chart.h"
#include "tests/app/mainwnd/main_frame_fixture.h"

namespace frametest {
namespace {

class BundleReplay : public MainFrameTest {
 protected:
  // One transaction of a bundle's before and after records, and the change itself made.
  static void JournalChange(CPreferencesBundle& before, CPreferencesBundle& after) {
    const uint32_t transaction = cKCXobject::jstartTransactionStatic();
    before.setJournal(transaction);
    after.setJournal(transaction);
    ASSERT_TRUE(before.jwrite(JOURNAL_BEFORE));
    ASSERT_TRUE(after.jwrite(JOURNAL_AFTER));
  }
  static CPreferencesBundle Titled(int32_t mode, const wchar_t* title) {
    CPreferencesBundle bundle;
    bundle.m_nMode = mode;
    bundle.m_Title.m_Text = title;
    bundle.m_bGridLines = 1;
    return bundle;
  }
};

TEST_F(BundleReplay, TheChartStyleDefaultsTakeTheBeforeStateOnUndoAndTheAfterStateOnRedo) {
  Start();
  CPreferencesBundle before = Titled(BUNDLE_MODE_CHART_OPTIONS, L"Before"),
                     after = Titled(BUNDLE_MODE_CHART_OPTIONS, L"After");
  JournalChange(before, after);
  Frame().SendMessage(WM_COMMAND, ID_UNDO);
  EXPECT_EQ(Doc()->m_chartOptions.m_HeaderText, CString(L"Before"));
  Frame().SendMessage(WM_COMMAND, ID_REDO);
  EXPECT_EQ(Doc()->m_chartOptions.m_HeaderText, CString(L"After"));
  Doc()->SetModifiedFlag(FALSE);
}

// The bar chart's and the chronology's titles, each through its own mode.
TEST_F(BundleReplay, TheBarChartAndTheChronologyTakeTheBeforeStateOnUndoAndTheAfterStateOnRedo) {
  const struct {
    int32_t mode;
    std::function<CString(CYarnlogDoc&)> title;
  } cases[] = {
      {BUNDLE_MODE_CHART, [](CYarnlogDoc& doc) { return doc.GetBarChart()->GetTitle().GetText().GetText(); }},
      {BUNDLE_MODE_CHRONOLOGY, [](CYarnlogDoc& doc) { return doc.GetChronology()->GetTitle().GetText().GetText(); }},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    CPreferencesBundle before = Titled(c.mode, L"Before"), after = Titled(c.mode, L"After");
    JournalChange(before, after);
    Frame().SendMessage(WM_COMMAND, ID_UNDO);
    EXPECT_EQ(c.title(*Doc()), CString(L"Before"));
    if (c.mode == BUNDLE_MODE_CHART) EXPECT_TRUE(Doc()->GetBarChart()->IsGridLinesVisible());
    Frame().SendMessage(WM_COMMAND, ID_REDO);
    EXPECT_EQ(c.title(*Doc()), CString(L"After"));
    // The redone step can be undone again.
    Frame().SendMessage(WM_COMMAND, ID_UNDO);
    EXPECT_EQ(c.title(*Doc()), CString(L"Before"));
  }
  Doc()->SetModifiedFlag(FALSE);
}

}  // namespace
}  // namespace frametest
