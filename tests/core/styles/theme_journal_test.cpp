// The theme's undo records, replayed through the host's walk: a whole theme replaced and pool changes.
#include <vector>

#include <gtest/gtest.h>

#include "core/foundations/stream_transfers.h"
#include "core/styles/theme.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/core/styles/style_samples.h"
#include "tests/support/pool_types.h"
#include "tests/support/style_checks.h"

namespace {

using testing_support::FirstColors;
using testing_support::FirstFill;
using testing_support::PoolType;
using testing_support::SolidStyle;

// Plays the host's undo dispatcher: reads the marker (and the ids of a pool record), then hands the
// rest of the record to the theme.
class DispatchedTheme : public CTheme {
 public:
  // The marker decides how the record goes on. For 1 the whole-theme reader takes over directly;
  // otherwise a count and that many object ids come first, and they must be consumed so that the
  // stream stands where CTheme::jread expects it.
  bool jread(JOURNAL_OPERATIONS& op) override {
    uint8_t marker = 0xFF;
    uint32_t count = 0;
    // Cleared before the marker is read, so a whole-theme record or a failed read doesn't leave
    // the ids of an earlier record behind.
    ids.clear();
    try {
      StreamReadBytes(&marker, 1, journal());
      if (marker == 1) return apply_jread(op);
      StreamReadDwords(&count, 1, journal());
      for (uint32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        StreamReadDwords(&id, 1, journal());
        ids.push_back(id);
      }
    } catch (CReadWriteException* e) {
      // The exception arrives as a pointer and has to be released with its own Delete. The failure
      // is then reported to the walker as false.
      e->Delete();
      return false;
    }
    ARRAY<CGBaseObjectStyle*> before, after;
    const bool read = CTheme::jread(op, before, after);
    // The styles returned in before belong to the caller and are freed whether or not the read
    // succeeded. Those in after must not be deleted here.
    for (int32_t i = 0; i < before.Length(); ++i) delete before[i];
    return read;
  }
  using CTheme::jread;
  std::vector<uint32_t> ids;  // of the record read last
};

class ThemeJournalTest : public testing_support::StartedJournalTest {
 protected:
  // The base class goes first, as the styles need the started library and journal. The values set
  // here are the state that the tests expect to see again after an undo.
  void SetUp() override {
    StartedJournalTest::SetUp();
    theme.SetName(L"Blue");
    theme.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(0x11, false, true));
    theme.Pool(PoolType::kEvent).Add(SolidStyle<CGEventStyle>(0x21));
    theme.ThemeColors()[0] = 0xFF0000;
    // Every theme record is directed to this one object, whichever object the record names.
    walker.On(KcxTypes::KCX_CTheme, [this](const cKCXobject&) { return &theme; });
  }
  // The theme is emptied while the library is still running, before the base class shuts it down.
  void TearDown() override {
    theme.Clear();
    StartedJournalTest::TearDown();
  }
  DispatchedTheme theme;
  journal_test::JournalWalker walker;
};

TEST_F(ThemeJournalTest, AWholeThemeIsUndoneAndRedone) {
  theme.jstartTransaction();
  // The image before the change has to be written ahead of the first edit, and its counterpart
  // after the last one. Undo replays the former and redo the latter.
  ASSERT_TRUE(theme.apply_jwrite(JOURNAL_BEFORE));
  theme.SetName(L"Red");
  theme.Pool(PoolType::kBackground).Add(SolidStyle<CGBackgroundStyle>(0x12));
  theme.Pool(PoolType::kEvent).Clear();
  theme.ThemeColors()[0] = 0x0000FF;
  ASSERT_TRUE(theme.apply_jwrite(JOURNAL_AFTER));
  // The id is noted so that the check after the undo can show that only the theme's content is
  // replaced, not its identity in the journal.
  const uint32_t id = theme.getId();

  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(theme.GetName(), L"Blue");
  // The undo must drop the added 0x12 here and bring back the event style that was cleared, so it
  // covers both a pool that grew and one that was emptied.
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kBackground)), (std::vector<COLORREF>{0x11}));
  EXPECT_TRUE(theme.Pool(PoolType::kBackground).StyleAt(0)->IsDefault());
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kEvent)), (std::vector<COLORREF>{0x21}));
  EXPECT_EQ(theme.ThemeColors()[0], 0xFF0000u);
  EXPECT_EQ(theme.getId(), id);

  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(theme.GetName(), L"Red");
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kBackground)), (std::vector<COLORREF>{0x11, 0x12}));
  EXPECT_EQ(theme.Pool(PoolType::kEvent).Length(), 0);
  EXPECT_EQ(theme.ThemeColors()[0], 0x0000FFu);
}

TEST_F(ThemeJournalTest, PoolChangesAreUndoneAndRedoneWithTheirObjectIds) {
  CGBaseObjectStyle* background = theme.Pool(PoolType::kBackground).StyleAt(0);
  // The ids stand for objects affected by the change. The theme only carries them in the record,
  // so any two distinct values will do.
  ARRAY<long> ids;
  ids.Insert(4);
  ids.Insert(7);
  theme.jstartTransaction();
  // The dirty flag selects what goes into a pool record. It has to be set before the first jwrite
  // and stay set until the second, or the two records would not cover the same style.
  background->SetDirty(true);
  ASSERT_TRUE(theme.jwrite(JOURNAL_BEFORE, ids));
  background->CopyData(SolidStyle<CGBackgroundStyle>(0x99));
  ASSERT_TRUE(theme.jwrite(JOURNAL_AFTER, ids));
  background->SetDirty(false);

  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kBackground)), (std::vector<COLORREF>{0x11}));
  // The ids must come back complete and in the order in which they were written.
  EXPECT_EQ(theme.ids, (std::vector<uint32_t>{4, 7}));
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kBackground)), (std::vector<COLORREF>{0x99}));
  // pools without changes untouched
  EXPECT_EQ(FirstColors(theme.Pool(PoolType::kEvent)), (std::vector<COLORREF>{0x21}));
}

TEST_F(ThemeJournalTest, WithoutAJournalNothingIsWritten) {
  // With the journal closed, both kinds of record must report false instead of claiming that
  // something was saved.
  cKCXobject::jclose();
  EXPECT_FALSE(theme.apply_jwrite(JOURNAL_BEFORE));
  EXPECT_FALSE(theme.jwrite(JOURNAL_BEFORE, ARRAY<long>()));
}

}  // namespace
