// The chart view's undo record: its nine bytes, and a zoom change undone and redone through the journal
// with the scroll range following the zoom.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/foundations/kcx_object.h"
#include "tests/app/mainwnd/chart_view_fixture.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/support/scratch_folder.h"

namespace chartview {
namespace {

class ChartViewJournal : public ChartViewTest {
 protected:
  void SetUp() override {
    ChartViewTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
    m_walker.On(KcxTypes::KCX_CVuvaZovaView, [this](const cKCXobject&) -> cKCXobject* { return m_view; });
  }
  void TearDown() override {
    cKCXobject::jclose();
    ChartViewTest::TearDown();
  }
  static std::string Contents() { return journal_test::JournalContents(); }

  testing_support::ScratchFolder m_folder;
  journal_test::JournalWalker m_walker;
};

TEST_F(ChartViewJournal, TheBodyIsTheZoomsEightBytesThenTheFitFlag) {
  m_chart->SetRect(CTRect<double>(0, 0, 20, 3));
  m_view->ZoomToFit();
  const double zoom = m_view->GetZoom();
  const size_t start = Contents().size();
  m_view->jstartTransaction();
  ASSERT_TRUE(m_view->jwrite(JOURNAL_BEFORE));
  const std::string record = Contents().substr(start);
  // The body's one chunk: its length, 9, then the little-endian double and the flag byte.
  std::string body(8, '\0');
  const uint64_t length = 9;
  std::memcpy(body.data(), &length, 8);
  body.append(reinterpret_cast<const char*>(&zoom), 8);
  body.push_back('\1');
  EXPECT_NE(record.find(body), std::string::npos);
  // Without a journal nothing is written, and the answer is still true.
  cKCXobject::jclose();
  CBaseChartView base;
  EXPECT_TRUE(base.jwrite(JOURNAL_BEFORE));
  JOURNAL_OPERATIONS op = JOURNAL_AFTER;
  EXPECT_TRUE(base.jread(op));
}

TEST_F(ChartViewJournal, UndoAndRedoRestoreTheZoomTheFitFlagAndTheScrollRange) {
  m_view->m_Page = CTSize<double>(8, 10.5);
  m_chart->SetRect(CTRect<double>(0, 0, 12, 20));
  m_view->RecalcScrollSizes();
  const CSize unzoomedTotal = m_view->GetTotalSize();

  m_view->jstartTransaction();
  ASSERT_TRUE(m_view->jwrite(JOURNAL_BEFORE));
  m_view->ZoomToFit();
  const double fitted = m_view->GetZoom();
  const CSize fittedTotal = m_view->GetTotalSize();
  ASSERT_LT(fitted, 0.5);
  ASSERT_TRUE(m_view->jwrite(JOURNAL_AFTER));

  ASSERT_TRUE(m_walker.Undo());
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), 1.0);
  EXPECT_FALSE(m_view->IsFitToWindow());
  EXPECT_EQ(m_view->GetTotalSize(), unzoomedTotal);

  ASSERT_TRUE(m_walker.Redo());
  EXPECT_DOUBLE_EQ(m_view->GetZoom(), fitted);
  EXPECT_TRUE(m_view->IsFitToWindow());
  EXPECT_EQ(m_view->GetTotalSize(), fittedTotal);
}

}  // namespace
}  // namespace chartview
