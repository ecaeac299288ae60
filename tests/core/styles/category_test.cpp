// CCategory and CCategoryList: comparison, sharing and their undo records.
#include "core/styles/category_list.h"

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

using journal_test::JournalTest;
using journal_test::JournalWalker;

// Reads by position, so one comparison with a literal vector checks both the length and the order
// of the list.
std::vector<std::wstring> Descriptions(CCategoryList& list) {
  std::vector<std::wstring> texts;
  for (int32_t i = 0; i < list.Length(); ++i) texts.push_back(list[i].m_szDescription);
  return texts;
}

// The returned identifier holds a reference to the category. A test that wants the category listed
// but unused calls Release(false) on it at once. With the default position the category lands at
// the end of the list.
CCategoryList::CAttributeID AddCategory(CCategoryList& list, const wchar_t* description, int32_t position = -1) {
  return list.Add(CCategory(description), position);
}

TEST(Category, ComparesWithCaseWhileTheListIgnoresIt) {
  // The other operators are derived from the two flags: for "filings" and "Filings" both are
  // false, so a > b must hold, although the list treats the two as the same. The accented row
  // shows that the list also ignores case beyond ASCII.
  struct Case {
    const wchar_t *a, *b;
    bool equal, less, sameInList;
  } cases[] = {
      {L"Filings", L"Filings", true, false, true},
      {L"filings", L"Filings", false, false, true},  // 'F' sorts before 'f'
      {L"Filings", L"Witnesses", false, true, false},
      {L"\u00c9tude", L"\u00e9TUDE", false, true, true},
      {L"", L"a", false, true, false},
  };
  for (const Case& c : cases) {
    CCategory a(c.a), b(c.b);
    EXPECT_EQ(a == b, c.equal) << c.a << " " << c.b;
    EXPECT_EQ(a != b, !c.equal);
    EXPECT_EQ(a < b, c.less);
    EXPECT_EQ(a >= b, !c.less);
    EXPECT_EQ(a > b, !c.equal && !c.less);
    EXPECT_EQ(a <= b, c.equal || c.less);
    // CmpCategory takes pointers to pointers, in the manner of a qsort comparator, so each
    // category needs a pointer variable whose address can be passed.
    const CCategory *pa = &a, *pb = &b;
    EXPECT_EQ(CCategoryList::CmpCategory(&pa, &pb) == 0, c.sameInList);
  }
  EXPECT_EQ(CCategory().whoAmI(), L"CCategory");
  EXPECT_EQ(CCategoryList().whoAmI(), L"CCategoryList");
}

TEST(CategoryList, InitLeavesOneEmptyCategory) {
  CCategoryList list;
  // This identifier is still held when Init runs, which shows that a reference does not carry a
  // category through Init: the identifier is invalid afterwards.
  auto used = AddCategory(list, L"Witnesses");
  AddCategory(list, L"Filings").Release(false);
  list.Init();
  ASSERT_EQ(Descriptions(list), std::vector<std::wstring>{L""});
  EXPECT_EQ(list.GetReferenceCount(list.GetPermanentID(0)), 1);  // only the identifier just taken
  EXPECT_FALSE(used.IsValid());
  // A second Init replaces the empty category instead of adding another one.
  list.Init();
  EXPECT_EQ(list.Length(), 1);
}

TEST(CategoryList, KeepsUnusedCategoriesAndSharesCaseTwins) {
  CCategoryList list;
  list.Init();
  auto witnesses = AddCategory(list, L"Witnesses");
  auto twin = AddCategory(list, L"WITNESSES");
  EXPECT_EQ(twin, witnesses);
  EXPECT_EQ(list.Length(), 2);
  // The shared entry keeps the spelling that came first, so it differs from "WITNESSES" under the
  // case-sensitive operator.
  EXPECT_FALSE(CCategory(L"WITNESSES") == list[witnesses]);
  witnesses.Release(false);
  twin.Release(false);
  EXPECT_EQ(Descriptions(list), (std::vector<std::wstring>{L"", L"Witnesses"}));
  // A copy shares the categories but keeps its own journal identity.
  CCategoryList copy(list);
  EXPECT_NE(copy.getId(), list.getId());
  AddCategory(copy, L"Filings").Release(false);
  // The category was added through the copy, yet the original now counts three: the empty one,
  // Witnesses and Filings.
  EXPECT_EQ(list.Length(), 3);
}

// A document's category list and the events that use its categories, undone and redone by the host.
class CategoryJournal : public JournalTest {
 protected:
  // Leaves three unreferenced, unmarked categories: the empty one at 0, Witnesses at 1 and Filings
  // at 2. The marks are cleared because a list record carries the dirty categories, and each test
  // must decide which those are. The walker is given this same list for every list record, so
  // replay changes list_ itself.
  void SetUp() override {
    JournalTest::SetUp();
    list_.Init();
    AddCategory(list_, L"Witnesses").Release(false);
    AddCategory(list_, L"Filings").Release(false);
    list_.ResetAllDirty(false);
    walker_.On(KcxTypes::KCX_CCategoryList, [this](const cKCXobject&) { return &list_; });
  }
  // One user action that changes listed categories: they are marked, the before-record, the change,
  // the after-record.
  void Change(const std::vector<int32_t>& changed, const std::function<void()>& change) {
    // The marks are set before the first record and cleared after the second, so both records
    // describe the same categories. Clearing them earlier would leave the after-record without the
    // changed categories, and redo would have nothing to restore.
    list_.jstartTransaction();
    for (int32_t position : changed) list_[position].SetDirty(true);
    ASSERT_TRUE(list_.jwrite(JOURNAL_BEFORE));
    change();
    ASSERT_TRUE(list_.jwrite(JOURNAL_AFTER));
    list_.ResetAllDirty(false);
  }
  // One user action that adds categories: the change marks what it added, then the insert-record.
  void Insert(const std::function<void()>& change) {
    // The record is written after the change, because the categories it describes must already be
    // in the list and marked.
    list_.jstartTransaction();
    change();
    ASSERT_TRUE(list_.jwrite(JOURNAL_INSERT));
    list_.ResetAllDirty(false);
  }

  CCategoryList list_;
  JournalWalker walker_;
};

TEST_F(CategoryJournal, RenamesReplayThroughTheWalker) {
  Change({1}, [this] { list_[1].m_szDescription = L"Experts"; });
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Witnesses", L"Filings"}));
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Experts", L"Filings"}));
}

TEST_F(CategoryJournal, AShortRecordLeavesTheListUnchanged) {
  Change({1, 2}, [this] {
    list_[1].m_szDescription = L"Experts";
    list_[2].m_szDescription = L"Rulings";
  });
  DamageFirstString("Filings");  // the second category of the record before the change
  // The record is applied as a whole or not at all: the first category's old text, Witnesses,
  // precedes the damage, yet position 1 must still read Experts.
  EXPECT_FALSE(walker_.Undo());
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Experts", L"Rulings"}));
}

TEST_F(CategoryJournal, EveryDirtyCategoryTravels) {
  list_.ResetAllDirty(true);
  // No positions are passed because all three categories are already marked. The empty category at
  // 0 becomes " (old)" too, so the undo check covers it as well.
  Change({}, [this] {
    for (int32_t i = 0; i < list_.Length(); ++i) list_[i].m_szDescription += L" (old)";
  });
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Witnesses", L"Filings"}));
}

TEST_F(CategoryJournal, AnInsertionUndoesUnlessEventsStillUseIt) {
  // Declared outside the lambda so that its reference outlives the insertion and is still held
  // while undo runs.
  CCategoryList::CAttributeID eventsCategory;
  Insert([&] {
    eventsCategory = AddCategory(list_, L"Exhibits");
    AddCategory(list_, L"Rulings").Release(false);
    // Three categories existed before, so the two additions stand at 3 and 4.
    list_[3].SetDirty(true);
    list_[4].SetDirty(true);
  });
  ASSERT_TRUE(walker_.Undo());  // replayed as deletions
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Witnesses", L"Filings", L"Exhibits"}));
  // The skipped deletion must not cost the holder its reference.
  EXPECT_EQ(list_.GetReferenceCount(eventsCategory), 1);
  ASSERT_TRUE(walker_.Redo());  // insertions again; the used one is shared, not doubled
  EXPECT_EQ(Descriptions(list_),
            (std::vector<std::wstring>{L"", L"Witnesses", L"Filings", L"Exhibits", L"Rulings"}));
}

// Covers neighbouring deletions, where positions shift: once the category at 3 is gone, those
// recorded at 4 and 5 stand at 3 and 4.
TEST_F(CategoryJournal, UndoingSeveralInsertionsRemovesThemAll) {
  Insert([&] {
    for (const wchar_t* added : {L"Exhibits", L"Rulings", L"Experts"}) AddCategory(list_, added).Release(false);
    // Clears whatever is marked so far, so that the record holds exactly the three additions.
    list_.ResetAllDirty(false);
    for (int32_t position : {3, 4, 5}) list_[position].SetDirty(true);
  });
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Witnesses", L"Filings"}));
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(Descriptions(list_),
            (std::vector<std::wstring>{L"", L"Witnesses", L"Filings", L"Exhibits", L"Rulings", L"Experts"}));
}

TEST_F(CategoryJournal, ARecordWithoutChangesHoldsOnlyItsCount) {
  // Taken before the transaction starts, so the slice compared below would also include anything
  // that starting it wrote.
  const int64_t start = Position();
  list_.jstartTransaction();
  ASSERT_TRUE(list_.jwrite(JOURNAL_AFTER));
  const int64_t end = Position();
  // An empty record is still a valid step: undo succeeds and changes nothing.
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Descriptions(list_), (std::vector<std::wstring>{L"", L"Witnesses", L"Filings"}));
  const std::string bytes = Closed().substr(start, end - start);
  // Head (18), one chunk of 4 bytes (its u64 length, then N = 0), the trailing length.
  const std::string body = std::string("\x04\0\0\0\0\0\0\0", 8) + std::string(4, '\0');
  // That makes 18 + 12 + 4 = 34 bytes.
  EXPECT_EQ(bytes.size(), 18u + body.size() + 4u);
  EXPECT_EQ(bytes.substr(18, body.size()), body);
}

TEST_F(CategoryJournal, CategoryRecordsCarryEventPositionsToTheHost) {
  ARRAY<int32_t> events;
  events.Insert(3);
  events.Insert(7);
  CCategory category(L"Witnesses");
  category.jstartTransaction();
  ASSERT_TRUE(category.jwrite(JOURNAL_DELETE, 1, &events));
  ASSERT_TRUE(category.jwrite(JOURNAL_AFTER, 2, nullptr));

  // Starts with an identity of its own; the later match with category's id shows that the id is
  // taken from the record.
  CCategory replayed;
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  int32_t position = -1;
  ARRAY<int32_t> carried;
  // Each rewind steps back over one record, so two of them reach the deletion, and reading then
  // goes forward through both.
  ASSERT_TRUE(replayed.rewind(nullptr, nullptr) && replayed.rewind(nullptr, nullptr));
  ASSERT_TRUE(replayed.startRead(op, type));
  EXPECT_EQ(type, KcxTypes::KCX_CCategory);
  ASSERT_TRUE(replayed.jread(op, position, &carried));
  EXPECT_EQ(op, JOURNAL_DELETE);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(replayed.m_szDescription, L"Witnesses");
  EXPECT_EQ(replayed.getId(), category.getId());
  ASSERT_EQ(carried.Length(), 2);
  EXPECT_EQ(carried[1], 7);
  ASSERT_TRUE(replayed.startRead(op, type));
  // carried still holds 3 and 7 from the first record; reading one without event positions must
  // empty it.
  ASSERT_TRUE(replayed.jread(op, position, &carried));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(carried.Length(), 0);
}

TEST(CategoryJournalClosed, NothingIsWrittenWithoutAJournal) {
  CCategoryList list;
  list.Init();
  // Everything is marked, so the failure below comes from the absent journal and not from having
  // nothing to write.
  list.ResetAllDirty(true);
  EXPECT_FALSE(list.jwrite(JOURNAL_AFTER));
  EXPECT_FALSE(CCategory(L"x").jwrite(JOURNAL_AFTER, 0, nullptr));
}

}  // namespace
