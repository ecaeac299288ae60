// The main window's undo and redo of a format bundle's records: the chart-level values go back to the
// target the bundle's mode names, the before state on undo and the after state on redo.
#include <gtest/gtest.h>

#include "app/resources/resource_ids.h"
#include "app/shell/preferences_bundle.h"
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

TEST_F(BundleReplay, TheBarChartTakesTheBeforeStateOnUndo) {
  Start();
  CPreferencesBundle before = Titled(BUNDLE_MODE_CHART, L"Before"), after = Titled(BUNDLE_MODE_CHART, L"After");
  JournalChange(before, after);
  Frame().SendMessage(WM_COMMAND, ID_UNDO);
  EXPECT_EQ(Doc()->GetBarChart()->GetTitle().GetText().GetText(), CString(L"Before"));
  EXPECT_TRUE(Doc()->GetBarChart()->IsGridLinesVisible());
  Doc()->SetModifiedFlag(FALSE);
}

}  // namespace
}  // namespace frametest
