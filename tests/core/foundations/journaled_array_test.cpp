// The journaled array: undo and redo of insertions, deletions and state records.
#include "core/foundations/journaled_array.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"

namespace {

using journal_test::Note;

constexpr uint16_t kListType = KcxTypes::KCX_AnnotationList;

// A note that can be told to refuse its record.
class RefusingNote : public Note {
 public:
  using Note::Note;
  bool refuse = false;
  // A refusal returns before Note::jwrite starts a record, so the element itself writes nothing.
  bool jwrite(JOURNAL_OPERATIONS op) override { return !refuse && Note::jwrite(op); }
};

// Joins the values with single spaces, so one string comparison checks length, order and content.
template <class T>
std::string Values(const JARRAY<T>& notes) {
  std::string out;
  for (int32_t i = 0; i < notes.Length(); ++i) out += (i ? " " : "") + std::to_string(notes[i].value);
  return out;
}

class JournaledArrayTest : public journal_test::JournalTest {
 protected:
  // The base opens the journal first. The resolver returns notes_ for any record of the list's
  // type, whatever id it carries.
  void SetUp() override {
    JournalTest::SetUp();
    for (int32_t v : {1, 2, 3}) notes_.Insert(Note(v, L"text " + std::to_wstring(v)));
    walker_.On(kListType, [this](const cKCXobject&) { return &notes_; });
  }

  // One user action on the list: its dirty elements are journaled with op, then the change runs.
  bool Journal(JOURNAL_OPERATIONS op, const std::vector<int32_t>& dirty) {
    // Starting the transaction here puts the record in an action of its own; a further jwrite
    // without a new start joins the same action. The dirty flags select the elements, and they are
    // cleared afterwards so that a later record does not pick them up again.
    notes_.jstartTransaction();
    for (int32_t i : dirty) notes_[i].SetDirty(true);
    const bool written = notes_.jwrite(op);
    for (int32_t i : dirty) notes_[i].SetDirty(false);
    return written;
  }

  JARRAY<Note> notes_{kListType, 0, 0};
  journal_test::JournalWalker walker_;
};

TEST_F(JournaledArrayTest, UndoneDeletionRestoresTheElementAndItsStateAndRedoRemovesItAgain) {
  Note* removed = &notes_[1];
  // A deletion is journaled while the element is still in the list, since position and state are
  // taken from there.
  ASSERT_TRUE(Journal(JOURNAL_DELETE, {1}));
  notes_.Remove(1);
  // The parked object is spoilt: only the journal can give the element its state back.
  removed->value = -7;
  removed->text = L"stale";
  ASSERT_EQ(Values(notes_), "1 3");

  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Values(notes_), "1 2 3");
  // The same address shows that undo puts the removed object back instead of creating a new one.
  EXPECT_EQ(&notes_[1], removed);
  EXPECT_EQ(notes_[1].text, L"text 2");
  ASSERT_FALSE(removed->log.empty());
  // Undo passes the inverse operation, so the element of a DELETE record is read with INSERT.
  EXPECT_EQ(removed->log.back(), (Note::Applied{JOURNAL_INSERT, 2}));
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_TRUE(cKCXobject::canRedo());

  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(Values(notes_), "1 3");
  EXPECT_FALSE(cKCXobject::canRedo());

  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Values(notes_), "1 2 3");
}

TEST_F(JournaledArrayTest, SeveralDeletionsComeBackAtTheirPositions) {
  ASSERT_TRUE(Journal(JOURNAL_DELETE, {0, 2}));
  // Removing the higher position first keeps index 0 valid. Undo has to fill position 0 before 2:
  // "2" becomes "1 2" and then "1 2 3", while position 2 lies beyond the end of a one-element
  // list.
  notes_.Remove(2);
  notes_.Remove(0);
  ASSERT_EQ(Values(notes_), "2");
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Values(notes_), "1 2 3");
}

TEST_F(JournaledArrayTest, UndoneInsertionIsRemovedAndTheNextRecordStillReads) {
  Note other(50, L"other");
  walker_.On(journal_test::kNoteType, [&](const cKCXobject&) { return &other; });
  // An insertion is journaled after the change, the reverse of a deletion, because the element
  // must exist to be written.
  notes_.Insert(Note(4, L"text 4"), 1);
  const uint32_t transaction = notes_.jstartTransaction();
  notes_[1].SetDirty(true);
  ASSERT_TRUE(notes_.jwrite(JOURNAL_INSERT));
  notes_[1].SetDirty(false);
  // Sharing the transaction number makes one walk cover both objects.
  other.setJournal(transaction);
  ASSERT_TRUE(other.Change(51));  // two more records of the same action, after the list's
  ASSERT_EQ(Values(notes_), "1 4 2 3");

  ASSERT_TRUE(walker_.Undo());
  // One list record plus the before and after records of the other note make three; the element
  // record nested in the list's does not count separately.
  EXPECT_EQ(walker_.applied(), 3);
  EXPECT_EQ(Values(notes_), "1 2 3");
  EXPECT_EQ(other.value, 50);

  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(walker_.applied(), 3);
  EXPECT_EQ(Values(notes_), "1 4 2 3");
  EXPECT_EQ(other.value, 51);
}

TEST_F(JournaledArrayTest, StateRecordsApplyInPlace) {
  ASSERT_TRUE(Journal(JOURNAL_BEFORE, {2}));
  notes_[2].value = 30;
  notes_[2].SetDirty(true);
  // This record joins the transaction that Journal started. Undo reads it first, setting 30, and
  // then the before record, setting 3; redo goes the other way and ends on 30.
  ASSERT_TRUE(notes_.jwrite(JOURNAL_AFTER));
  notes_[2].SetDirty(false);

  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Values(notes_), "1 2 3");
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(Values(notes_), "1 2 30");
}

TEST_F(JournaledArrayTest, RecordWithoutDirtyElementsChangesNothing) {
  EXPECT_FALSE(notes_.IsAnyDirty());
  ASSERT_TRUE(Journal(JOURNAL_DELETE, {}));
  ASSERT_TRUE(walker_.Undo());
  // Even with no dirty element a record is written, and the walk counts it as applied.
  EXPECT_EQ(walker_.applied(), 1);
  EXPECT_EQ(Values(notes_), "1 2 3");
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(Values(notes_), "1 2 3");
}

TEST_F(JournaledArrayTest, ChangeOrDeletionAtAPositionOutOfRangeConsumesItsRecordOnly) {
  ASSERT_TRUE(Journal(JOURNAL_BEFORE, {2}));
  notes_.Remove(2);
  notes_.Remove(1);  // the recorded position 2 no longer exists
  // The walk succeeds although the position is gone: the record is read to its end and the
  // remaining element is untouched.
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(Values(notes_), "1");
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(Values(notes_), "1");
}

TEST_F(JournaledArrayTest, RefusedElementAbandonsTheRecordAndTheJournalStaysUsable) {
  JARRAY<RefusingNote> list(kListType, 0, 0);
  list.Insert(RefusingNote(1));
  list.Insert(RefusingNote(2));
  const int64_t before = cKCXobject::penetrationPoint();
  list.jstartTransaction();
  list[0].SetDirty(true);
  list[1].SetDirty(true);
  list[1].refuse = true;
  // Element 0 is already written when element 1 refuses, so the list must abandon a partly filled
  // record. The unchanged penetrationPoint below shows that nothing of it remains in the way of
  // the next one.
  EXPECT_FALSE(list.jwrite(JOURNAL_DELETE));
  EXPECT_FALSE(list.isInWrite());
  EXPECT_EQ(cKCXobject::penetrationPoint(), before);
  EXPECT_NO_THROW(EXPECT_FALSE(cKCXobject::canUndo()));
  list[1].refuse = false;
  EXPECT_TRUE(list.jwrite(JOURNAL_DELETE));
  EXPECT_TRUE(cKCXobject::canUndo());
}

TEST_F(JournaledArrayTest, UnknownOperationIsRefused) {
  ASSERT_TRUE(Journal(JOURNAL_AFTER, {0}));
  cKCXobject reader;
  // The steps of the walker are done by hand here, so that jread can be given an operation the
  // walker would not pass: step back to the last record, read its head, hand the open read to the
  // list.
  ASSERT_TRUE(reader.rewind(nullptr, nullptr));
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  ASSERT_TRUE(reader.startRead(op, type));
  notes_.transfer(reader);
  JOURNAL_OPERATIONS unknown = static_cast<JOURNAL_OPERATIONS>(7);
  EXPECT_FALSE(notes_.jread(unknown));
  // The refusal also has to end the read, otherwise the list would stay tied to the record.
  EXPECT_FALSE(notes_.isInRead());
  EXPECT_EQ(Values(notes_), "1 2 3");
}

TEST(JournaledArray, AssignmentCopiesElementsButNotTheIdentity) {
  JARRAY<Note> pictures(KcxTypes::KCX_ImageList, 0, 0);
  JARRAY<Note> annotations(kListType, 0, 0);
  annotations.Insert(Note(8));
  const uint32_t id = pictures.getId();
  // Type and id belong to the list object and survive the assignment. The copy constructor below
  // takes over the type but gets a new id.
  pictures = annotations;
  EXPECT_EQ(pictures.Length(), 1);
  EXPECT_EQ(pictures[0].value, 8);
  EXPECT_EQ(pictures.getType(), KcxTypes::KCX_ImageList);
  EXPECT_EQ(pictures.getId(), id);
  const JARRAY<Note> copy(annotations);
  EXPECT_EQ(copy.Length(), 1);
  EXPECT_EQ(copy.getType(), kListType);
  EXPECT_NE(copy.getId(), annotations.getId());
  EXPECT_EQ(copy.whoAmI(), L"JARRAY");
  EXPECT_FALSE(JARRAY<Note>(kListType, 0, 0).IsAnyDirty());
}

TEST(JournaledArray, WithoutAJournalOnlyACleanListWritesSuccessfully) {
  // The journal is shared by all journaled objects, so this test avoids the fixture, which would
  // open one.
  ASSERT_FALSE(cKCXobject::isOpen());
  JARRAY<Note> list(kListType, 0, 0);
  list.Insert(Note(1));
  // Nothing is dirty, so there is nothing to lose and the write reports success; one dirty element
  // makes the same call fail.
  EXPECT_TRUE(list.jwrite(JOURNAL_BEFORE));
  list[0].SetDirty(true);
  EXPECT_FALSE(list.jwrite(JOURNAL_BEFORE));
  EXPECT_FALSE(list.isInWrite());
}

}  // namespace
