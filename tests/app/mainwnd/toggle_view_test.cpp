// The page-switch record: its body is the page then the chart, four little-endian bytes each, and a
// journal walk gives both back.
#include "app/mainwnd/toggle_view.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_walker.h"
#include "tests/support/scratch_folder.h"

namespace {

class ToggleViewRecord : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str())); }
  void TearDown() override { cKCXobject::jclose(); }
  static std::string Contents() { return journal_test::JournalContents(); }

  testing_support::ScratchFolder m_folder;
};

TEST_F(ToggleViewRecord, TheBodyIsThePageThenTheChartAndUndoAndRedoReadThemBack) {
  cKCXtoggleView record;
  EXPECT_EQ(record.whoAmI(), CString(L"cKCXtoggleView"));
  EXPECT_EQ(record.getType(), KcxTypes::KCX_cKCXtoggleView);
  record.m_nPage = 4;
  record.m_nChart = 0;
  record.jstartTransaction();
  ASSERT_TRUE(record.jwrite(JOURNAL_BEFORE));
  record.m_nPage = 3;
  record.m_nChart = 0x01020304;
  ASSERT_TRUE(record.jwrite(JOURNAL_AFTER));
  // The after record's one chunk: its length 8, then page 3 and chart 0x01020304, little-endian.
  const std::string body("\x08\0\0\0\0\0\0\0\x03\0\0\0\x04\x03\x02\x01", 16);
  EXPECT_NE(Contents().find(body), std::string::npos);

  cKCXtoggleView live;
  journal_test::JournalWalker walker;
  walker.On(KcxTypes::KCX_cKCXtoggleView, [&](const cKCXobject&) -> cKCXobject* { return &live; });
  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(live.m_nPage, 4);
  EXPECT_EQ(live.m_nChart, 0);
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(live.m_nPage, 3);
  EXPECT_EQ(live.m_nChart, 0x01020304);
}

TEST_F(ToggleViewRecord, WithoutAJournalNothingIsWrittenAndBothAnswerTrue) {
  cKCXobject::jclose();
  cKCXtoggleView record;
  record.m_nPage = 2;
  EXPECT_TRUE(record.jwrite(JOURNAL_BEFORE));
  JOURNAL_OPERATIONS op = JOURNAL_AFTER;
  EXPECT_TRUE(record.jread(op));
  EXPECT_EQ(record.m_nPage, 2);
}

}  // namespace
