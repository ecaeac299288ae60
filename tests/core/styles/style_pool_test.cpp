// The style pool: deduplication, removal rules, the default style, and its journal record replayed.
#include "core/styles/style_pool.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/docio/library_entry.h"
#include "core/styles/object_styles.h"
#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/core/styles/style_samples.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Background;

// Exercises a pool that owns its styles and hands out identifiers to them, first directly and then
// through journal records that are undone and redone. Styles are told apart by background colour,
// so the colour list of a pool shows both its content and its order. PoolOwner wraps the pool's
// data in a journal record, and the walker leads replayed records back to that same owner. The
// direct tests need only a started library; the journal tests also need an open transaction before
// anything is written.
COLORREF ColorOf(const CGBaseObjectStyle* style) {
  return CGBackgroundStyle::FromStyle(style)->Get().m_Background.GetFill()->m_Color1;
}

std::vector<COLORREF> Colors(const CStylePool& pool) {
  std::vector<COLORREF> colors;
  for (int32_t i = 0; i < pool.Length(); ++i) colors.push_back(ColorOf(pool.StyleAt(i)));
  return colors;
}

using StylePoolTest = testing_support::StartedLibrary;

TEST_F(StylePoolTest, AddKeepsOneOfEqualStylesAndHonoursThePosition) {
  CStylePool pool;
  pool.Add(Background(1));
  pool.Add(Background(2));
  pool.Add(Background(3));
  // Locked and default flags do not count towards equality, so this add returns the identifier of
  // the style already pooled with colour 2.
  const CStylePool::ID again = pool.Add(Background(2, true, true));
  EXPECT_EQ(pool.Length(), 3);
  EXPECT_EQ(ColorOf(pool[again]), 2u);
  EXPECT_FALSE(pool[again]->IsLocked());  // the pooled style keeps its own flags
  pool.Add(Background(4), 0);
  EXPECT_EQ(Colors(pool), (std::vector<COLORREF>{4, 1, 2, 3}));
  // A position past the end appends instead of failing.
  pool.Add(Background(5), 99);
  EXPECT_EQ(Colors(pool), (std::vector<COLORREF>{4, 1, 2, 3, 5}));
  EXPECT_FALSE(pool.Find(nullptr).IsValid());
  // An integer index yields an identifier and an identifier yields the style, so an index out of
  // range ends as null on either side of the pool.
  EXPECT_EQ(pool[pool[-1]], nullptr);
  EXPECT_EQ(pool[pool[5]], nullptr);

  CStylePool copy;
  copy.Add(Background(9));
  copy = pool;
  EXPECT_EQ(Colors(copy), Colors(pool));
  EXPECT_NE(copy[copy[0]], pool[pool[0]]);  // copies, not shared styles
}

TEST_F(StylePoolTest, RemoveRefusesLockedAndDefaultStylesAndInvalidatesEveryIdentifier) {
  struct Case {
    const char* name;
    bool locked, isDefault, removed;
  };
  const Case cases[] = {
      {"plain", false, false, true},
      {"locked", true, false, false},
      {"default", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStylePool pool;
    pool.Add(Background(1));
    CStylePool::ID id = pool.Add(Background(2, c.locked, c.isDefault));
    pool.Add(Background(3));
    CStylePool::ID other = id;  // a second holder of the same style
    // A refused removal must leave the caller's identifier usable, while a successful one must
    // also invalidate the copies held elsewhere.
    pool.Remove(id);
    if (c.removed) {
      EXPECT_EQ(Colors(pool), (std::vector<COLORREF>{1, 3}));
      EXPECT_FALSE(other.IsValid());
      EXPECT_EQ(pool[other], nullptr);
      EXPECT_EQ(ColorOf(pool[pool.Add(Background(2))]), 2u);  // a new equal style is a new item
    } else {
      EXPECT_EQ(Colors(pool), (std::vector<COLORREF>{1, 2, 3}));
      EXPECT_TRUE(id.IsValid());
    }
  }
  CStylePool pool;
  CStylePool::ID empty;
  // Removing through an identifier that was never assigned has to be harmless, even on an empty
  // pool.
  pool.Remove(empty);
  EXPECT_EQ(pool.Length(), 0);
}

// The first flagged style that is not the exception wins; without one, the last style that is not
// the exception stands in. With three styles and only 2 flagged, excepting 2 gives 3, and with
// none flagged, excepting 3 gives 2.
TEST_F(StylePoolTest, DefaultStyleRules) {
  struct Case {
    const char* name;
    std::vector<bool> defaults;  // one pooled style per entry, colours 1, 2, 3 ...
    int except;                  // colour of the style passed as the exception, 0 for none
    COLORREF expected;           // 0 for null
  };
  const Case cases[] = {
      {"flagged one", {false, true, false}, 0, 2},
      {"first flagged wins", {true, true, false}, 0, 1},
      {"flagged one excepted", {false, true, false}, 2, 3},
      {"last stands in", {false, false, false}, 0, 3},
      {"last excepted", {false, false, false}, 3, 2},
      {"only style excepted", {false}, 1, 0},
      {"empty", {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CStylePool pool;
    for (size_t i = 0; i < c.defaults.size(); ++i) pool.Add(Background(COLORREF(i + 1), false, c.defaults[i]));
    // The exception is a separate object that merely equals a pooled style, so the pool has to
    // match it by value, not by address. The check for c.except > 0 keeps the index from reaching
    // -1 when there is no exception.
    const CGBackgroundStyle except = Background(c.except, false, c.except > 0 && c.defaults[c.except - 1]);
    const CGBaseObjectStyle* result = pool.GetDefaultStyle(c.except ? &except : nullptr);
    EXPECT_EQ(result ? ColorOf(result) : 0u, c.expected);
    const CStylePool::ID id = pool.GetDefaultStyleID(c.except ? &except : nullptr);
    EXPECT_EQ(pool[id], result);
  }
}

TEST_F(StylePoolTest, SetDefaultMovesTheFlag) {
  CStylePool pool;
  CStylePool::ID first = pool.Add(Background(1, true));
  CStylePool::ID second = pool.Add(Background(2));
  pool.SetDefault(first);
  EXPECT_TRUE(pool[first]->IsDefault());
  // Repeating the call must keep the flag set, not toggle it.
  pool.SetDefault(first);
  EXPECT_TRUE(pool[first]->IsDefault());
  // Passing the style itself works like passing its identifier, and the flag leaves the first
  // style although that one is locked.
  pool.SetDefault(pool[second]);
  EXPECT_FALSE(pool[first]->IsDefault());
  EXPECT_TRUE(pool[second]->IsDefault());
  EXPECT_TRUE(pool[first]->IsLocked());
  CStylePool::ID empty;
  pool.SetDefault(empty);
  EXPECT_TRUE(pool[second]->IsDefault());
}

// An owner whose record is its pool's.
class PoolOwner : public cKCXobject {
 public:
  PoolOwner() : cKCXobject(KcxTypes::KCX_CGAnnotation, true) {}
  bool jwrite(JOURNAL_OPERATIONS op) override {
    if (!startWrite(op, 0xFFFF)) return false;
    // Once startWrite has succeeded, the record must be closed on every path: by abortRecord when
    // the pool fails, otherwise by endWrite.
    if (!pool.jwrite(*this, op)) {
      abortRecord();
      return false;
    }
    return endWrite();
  }
  bool jread(JOURNAL_OPERATIONS& op) override {
    ARRAY<CGBaseObjectStyle*> before, after;
    const bool read = pool.jread(*this, op, before, after);
    // The styles returned in before belong to the caller and are freed ahead of the result check,
    // so a failed read does not leak them.
    for (int32_t i = 0; i < before.Length(); ++i) delete before[i];
    if (!read) {
      abortRecord();
      return false;
    }
    return endRead();
  }
  // Writes one record with just that style listed.
  bool Journal(const CStylePool::ID& id, JOURNAL_OPERATIONS op) {
    // The pool lists the styles marked dirty, so the mark is set just for this write and cleared
    // even if the write fails. The identifier must refer to a pooled style, since it is
    // dereferenced unchecked.
    pool[id]->SetDirty(true);
    const bool written = jwrite(op);
    pool[id]->SetDirty(false);
    return written;
  }
  CStylePool pool;
};

class StylePoolJournalTest : public journal_test::JournalTest {
 protected:
  void SetUp() override {
    // The library is started before the journal fixture and shut down after it. If the start
    // fails, the assertion leaves SetUp and the test body does not run.
    ASSERT_EQ(StartUp(nullptr), 1);
    JournalTest::SetUp();
    first = owner.pool.Add(Background(1, false, true));
    second = owner.pool.Add(Background(2));
    walker.On(KcxTypes::KCX_CGAnnotation, [this](const cKCXobject&) { return &owner; });
  }
  void TearDown() override {
    // Identifiers are let go before the pool they point into is cleared.
    first.Release();
    second.Release();
    owner.pool.Clear();
    JournalTest::TearDown();
    ShutDown();
  }
  PoolOwner owner;
  CStylePool::ID first, second;
  journal_test::JournalWalker walker;
};

TEST_F(StylePoolJournalTest, ChangeIsUndoneAndRedone) {
  owner.jstartTransaction();
  // The old state has to be recorded before the style changes and the new state after it; undo
  // takes the first record, redo the second. Colour and lock must both travel through the journal.
  ASSERT_TRUE(owner.Journal(second, JOURNAL_BEFORE));
  owner.pool[second]->CopyData(Background(7));
  owner.pool[second]->SetLock(true);
  ASSERT_TRUE(owner.Journal(second, JOURNAL_AFTER));
  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1, 2}));
  EXPECT_FALSE(owner.pool[second]->IsLocked());
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1, 7}));
  EXPECT_TRUE(owner.pool[second]->IsLocked());
}

TEST_F(StylePoolJournalTest, InsertIsUndoneAndRedone) {
  owner.jstartTransaction();
  CStylePool::ID added = owner.pool.Add(Background(3), 1);
  // An insertion is recorded after Add, because the record needs the pooled style. Redo must bring
  // it back at position 1, not at the end.
  ASSERT_TRUE(owner.Journal(added, JOURNAL_INSERT));
  added.Release();
  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1, 2}));
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1, 3, 2}));
}

TEST_F(StylePoolJournalTest, DeleteIsUndoneAndRedone) {
  owner.jstartTransaction();
  // A deletion is recorded while the style still exists, since undo rebuilds it from the record.
  // Remove then invalidates second, so the later checks go by colour.
  ASSERT_TRUE(owner.Journal(second, JOURNAL_DELETE));
  owner.pool.Remove(second);
  ASSERT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1}));
  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1, 2}));
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(Colors(owner.pool), (std::vector<COLORREF>{1}));
}

TEST_F(StylePoolJournalTest, ReplayOnAnEmptyPoolOrWithAnUnknownOperationFails) {
  owner.jstartTransaction();
  // The deletion is recorded but Remove is not called; clearing the pool instead leaves undo
  // without the style it relies on.
  ASSERT_TRUE(owner.Journal(second, JOURNAL_DELETE));
  first.Release();
  second.Release();
  owner.pool.Clear();
  EXPECT_FALSE(walker.Undo());  // an insertion with no style to read into
  EXPECT_EQ(owner.pool.Length(), 0);

  JOURNAL_OPERATIONS unknown = static_cast<JOURNAL_OPERATIONS>(4);
  EXPECT_FALSE(owner.pool.jwrite(owner, JOURNAL_BEFORE));  // outside an open record
  ARRAY<CGBaseObjectStyle*> before, after;
  EXPECT_FALSE(owner.pool.jread(owner, unknown, before, after));
}

}  // namespace
