// The undo journal of cKCXobject: record envelopes, transactions, depth and navigation.
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/foundations/kcx_object.h"
#include "platform/ui/message_box.h"
#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/support/little_endian.h"
#include "tests/support/read_write_error.h"

namespace {

using namespace std::string_literals;
using journal_test::Board;
using journal_test::JournalTest;
using journal_test::JournalWalker;
using journal_test::kBoardType;
using journal_test::kNoteType;
using journal_test::Note;
using journal_test::Probe;
using testing_support::Le;
using Applied = Note::Applied;

// Notes live in a small document; the walker finds them by type code, then by id.
class UndoJournalTest : public JournalTest {
 protected:
  void SetUp() override {
    JournalTest::SetUp();
    walker_.On(kNoteType, [this](const cKCXobject& reader) -> cKCXobject* {
      for (Note* note : notes_) {
        if (note->getId() == reader.getId()) return note;
      }
      return nullptr;
    });
  }
  // One user action: a new transaction in which every note given changes to its new value.
  bool Edit(std::vector<std::pair<Note*, int32_t>> changes) {
    uint32_t transaction = changes.front().first->jstartTransaction();
    for (auto& [note, value] : changes) {
      note->setJournal(transaction);
      if (!note->Change(value)) return false;
    }
    return true;
  }
  void Damage(int64_t at, uint32_t value) {
    int64_t here = Position();
    cKCXobject::journal()->rawSeek(at, SEEK_SET);
    cKCXobject::journal()->rawWrite(&value, 4, 1);
    cKCXobject::journal()->rawSeek(here, SEEK_SET);
  }

  Note a_{1}, b_{10};
  std::vector<Note*> notes_{&a_, &b_};
  JournalWalker walker_;
};

TEST_F(UndoJournalTest, EmptyRecordIsTheEnvelopeAroundOneEmptyChunk) {
  Probe probe(2, 5, 1);
  ASSERT_TRUE(probe.jwrite(JOURNAL_BEFORE));
  EXPECT_EQ(Closed(), Le(22, 4) + Le(1, 4) + Le(1, 4) + Le(2, 2) + Le(5, 4) + Le(0, 8) + Le(22, 4));
}

TEST_F(UndoJournalTest, FreshJournalHasNothingToWalk) {
  cKCXobject reader;
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_FALSE(cKCXobject::canRedo());
  EXPECT_FALSE(reader.rewind(nullptr, nullptr));
  EXPECT_FALSE(reader.advance(nullptr, nullptr));
  EXPECT_FALSE(walker_.Undo());
  EXPECT_FALSE(walker_.Redo());
}

TEST_F(UndoJournalTest, TransactionUndoesBackwardsAndRedoesForwards) {
  ASSERT_TRUE(Edit({{&a_, 2}}));  // a before-record (1) and an after-record (2)
  EXPECT_TRUE(cKCXobject::canUndo());
  EXPECT_FALSE(cKCXobject::canRedo());

  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(walker_.applied(), 2);
  EXPECT_EQ(a_.log, (std::vector<Applied>{{JOURNAL_BEFORE, 2}, {JOURNAL_AFTER, 1}}));
  EXPECT_EQ(a_.value, 1);
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_TRUE(cKCXobject::canRedo());

  a_.log.clear();
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(a_.log, (std::vector<Applied>{{JOURNAL_BEFORE, 1}, {JOURNAL_AFTER, 2}}));
  EXPECT_EQ(a_.value, 2);
  EXPECT_TRUE(cKCXobject::canUndo());
  EXPECT_FALSE(cKCXobject::canRedo());
}

}  // namespace

// Starts the journal's records at a position of the test's choosing, leaving a hole before it.
class JournalProbe {
 public:
  static bool StartAt(int64_t at) {
    if (cKCXobject::journal()->rawSeek(at, SEEK_SET) != 0) return false;
    cKCXobject::m_undoHead = cKCXobject::m_cursor = cKCXobject::m_penetrationPoint = at;
    return true;
  }
};

namespace {

// Positions past 2 GiB and past 4 GiB (a sparse file: only the records take room).
TEST_F(UndoJournalTest, PositionsPastThirtyTwoBitsUndoAndRedo) {
  for (const int64_t start : {int64_t{0x80000010}, int64_t{0x100000100}}) {
    cKCXobject::ResetStack();
    ASSERT_TRUE(JournalProbe::StartAt(start));
    a_.value = 1;
    b_.value = 10;
    ASSERT_TRUE(Edit({{&a_, 2}, {&b_, 20}}));
    ASSERT_TRUE(Edit({{&a_, 3}}));
    EXPECT_GT(cKCXobject::cursor(), start);

    ASSERT_TRUE(walker_.Undo());
    EXPECT_EQ(a_.value, 2) << start;
    ASSERT_TRUE(walker_.Undo());
    EXPECT_EQ(a_.value, 1) << start;
    EXPECT_EQ(b_.value, 10) << start;
    EXPECT_FALSE(cKCXobject::canUndo());
    EXPECT_EQ(Position(), start);

    ASSERT_TRUE(walker_.Redo());
    EXPECT_EQ(b_.value, 20) << start;
    ASSERT_TRUE(walker_.Redo());
    EXPECT_EQ(a_.value, 3) << start;
    EXPECT_FALSE(cKCXobject::canRedo());
  }
}

TEST_F(UndoJournalTest, WalksStopAtTheTransactionsEdge) {
  ASSERT_TRUE(Edit({{&a_, 2}, {&b_, 20}}));
  ASSERT_TRUE(Edit({{&b_, 30}}));
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(walker_.applied(), 2);
  EXPECT_EQ(b_.value, 20);
  EXPECT_EQ(a_.value, 2);
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(walker_.applied(), 4);
  EXPECT_EQ(a_.value, 1);
  EXPECT_EQ(b_.value, 10);
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(walker_.applied(), 4);
  EXPECT_EQ(b_.value, 20);
  EXPECT_TRUE(cKCXobject::canRedo());
}

TEST_F(UndoJournalTest, DepthLimitDropsTheOldestTransactions) {
  cKCXobject::SetMaxUndoDepth(2);
  ASSERT_TRUE(Edit({{&a_, 2}}));
  int64_t secondStart = Position();
  ASSERT_TRUE(Edit({{&a_, 3}}));
  ASSERT_TRUE(Edit({{&a_, 4}}));
  EXPECT_EQ(cKCXobject::getUndoDepth(), 2u);
  EXPECT_EQ(cKCXobject::undoHead(), secondStart);
  ASSERT_TRUE(walker_.Undo());
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(a_.value, 2);  // the first change can no longer be undone
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_FALSE(walker_.Undo());
  EXPECT_EQ(Position(), secondStart);
}

TEST_F(UndoJournalTest, ActivePageTransactionsDoNotCount) {
  ASSERT_TRUE(Edit({{&a_, 2}}));
  EXPECT_EQ(cKCXobject::getUndoDepth(), 1u);
  Probe page(KcxTypes::KCX_cKCXtoggleView, 1, 0);
  page.jstartTransaction();
  ASSERT_TRUE(page.jwrite(JOURNAL_AFTER));
  EXPECT_EQ(cKCXobject::getUndoDepth(), 1u);
  // Records of a transaction are counted once, by its first record's type.
  ASSERT_TRUE(Edit({{&a_, 3}, {&b_, 4}}));
  EXPECT_EQ(cKCXobject::getUndoDepth(), 2u);
}

TEST_F(UndoJournalTest, ChangeAfterUndoRemovesRedo) {
  ASSERT_TRUE(Edit({{&a_, 2}}));
  ASSERT_TRUE(Edit({{&a_, 3}}));
  ASSERT_TRUE(walker_.Undo());
  ASSERT_TRUE(Edit({{&b_, 11}}));
  EXPECT_FALSE(cKCXobject::canRedo());
  EXPECT_FALSE(walker_.Redo());
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(b_.value, 10);
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(a_.value, 1);
  EXPECT_FALSE(cKCXobject::canUndo());
}

// A journal much smaller than its 2 MiB buffer: every position comes from the buffered file.
TEST_F(UndoJournalTest, StaysCorrectThroughUndoChangeAndUndoOfEverything) {
  for (int32_t v = 2; v <= 6; ++v) ASSERT_TRUE(Edit({{&a_, v}, {&b_, 10 * v}}));
  ASSERT_TRUE(walker_.Undo());
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(a_.value, 4);
  ASSERT_TRUE(Edit({{&b_, 99}}));
  ASSERT_TRUE(Edit({{&a_, 77}}));
  std::vector<std::pair<int32_t, int32_t>> seen;
  while (cKCXobject::canUndo()) {
    ASSERT_TRUE(walker_.Undo());
    seen.emplace_back(a_.value, b_.value);
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{4, 99}, {4, 40}, {3, 30}, {2, 20}, {1, 10}}));
  while (cKCXobject::canRedo()) ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(a_.value, 77);
  EXPECT_EQ(b_.value, 99);
}

TEST_F(UndoJournalTest, ResetStackEmptiesTheJournal) {
  ASSERT_TRUE(Edit({{&a_, 2}}));
  ASSERT_TRUE(Edit({{&a_, 3}}));
  cKCXobject::ResetStack();
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(cKCXobject::getUndoDepth(), 0u);
  EXPECT_FALSE(cKCXobject::canUndo());
  EXPECT_FALSE(cKCXobject::canRedo());
}

TEST_F(UndoJournalTest, NavigationInsideAnOpenRecordThrows) {
  Probe probe(2, 1, 1);
  probe.writeBody = [] {
    try {
      cKCXobject::canUndo();
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Journaling::Journal::checkBeforeDoingActually");
    }
  };
  EXPECT_TRUE(probe.jwrite(JOURNAL_AFTER));
  EXPECT_NO_THROW(cKCXobject::canUndo());
}

TEST_F(UndoJournalTest, NestedRecordsUndoAndRedoThroughTheirContainer) {
  Board board;
  board.notes = {&a_, &b_};
  walker_.On(kBoardType, [&](const cKCXobject&) { return &board; });
  board.jstartTransaction();
  a_.setJournal(board.getJournal());
  b_.setJournal(board.getJournal());
  ASSERT_TRUE(board.jwrite(JOURNAL_BEFORE));
  board.title = 5, a_.value = 2, b_.value = 20;
  ASSERT_TRUE(board.jwrite(JOURNAL_AFTER));
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(walker_.applied(), 2);  // the container records; the notes ride inside them
  EXPECT_EQ(board.title, 0);
  EXPECT_EQ(a_.value, 1);
  EXPECT_EQ(b_.value, 10);
  ASSERT_TRUE(walker_.Redo());
  EXPECT_EQ(board.title, 5);
  EXPECT_EQ(b_.value, 20);
}

// Record sizes of the objects below: a note with an empty text is 18 head + 17 chunk + 4 trailer bytes;
// a board of two notes is 18 + 12 + 39 + 12 + 39 + 12 + 4.
constexpr int64_t kNoteRecord = 39, kBoardRecord = 136;

// A damaged length fails the walk with the journal's message and leaves the journal usable.
TEST_F(UndoJournalTest, DamagedRecordsFailTheWalk) {
  Board board;
  board.notes = {&a_, &b_};
  walker_.On(kBoardType, [&](const cKCXobject&) { return &board; });
  struct Case {
    const char* what;
    bool nested;       // the transaction is one board record, else two note edits
    bool undoFirst;    // walk back to the start before damaging, then redo
    int64_t offset;    // of the damaged length, from the start of the last record (or the first)
    uint32_t value;
  } cases[] = {
      {"trailer differing from its head", false, false, kNoteRecord - 4, 22},
      {"trailer reaching before the journal", false, false, kNoteRecord - 4, 0xFFFFFF},
      {"head differing from its trailer", false, true, 0, 40},
      {"nested trailer differing from its head", true, false, 18 + 12 + kNoteRecord - 4, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cKCXobject::jclose();
    ASSERT_TRUE(cKCXobject::jopen(path().c_str()));
    if (c.nested) {
      board.jstartTransaction();
      ASSERT_TRUE(board.jwrite(JOURNAL_AFTER));
    } else {
      ASSERT_TRUE(Edit({{&a_, 2}}));
      ASSERT_TRUE(Edit({{&a_, 3}}));
    }
    int64_t last = Position() - (c.nested ? kBoardRecord : kNoteRecord);
    if (c.undoFirst) {
      while (cKCXobject::canUndo()) ASSERT_TRUE(walker_.Undo());
      last = 0;
    }
    Damage(last + c.offset, c.value);
    ui::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(c.undoFirst ? walker_.Redo() : walker_.Undo());
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Error advancing over record");
    EXPECT_NO_THROW(cKCXobject::canUndo());
    EXPECT_NO_THROW(cKCXobject::canRedo());
  }
}

// A write that the file refuses halfway through a record: the record is dropped whole.
TEST_F(UndoJournalTest, ShortWriteInsideARecordLeavesTheJournalNavigable) {
  ASSERT_TRUE(Edit({{&a_, 2}}));
  int64_t before = Position();
  Note big(0, std::wstring(3 * 1024 * 1024, L'x'));  // more than the journal's buffer
  notes_.push_back(&big);
  big.jstartTransaction();

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = saved;
  tight.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &tight);
  bool written = big.jwrite(JOURNAL_AFTER);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_FALSE(big.isInWrite());
  EXPECT_EQ(Position(), before);
  EXPECT_EQ(cKCXobject::getUndoDepth(), 1u);
  EXPECT_FALSE(cKCXobject::canRedo());
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(a_.value, 1);
  ASSERT_TRUE(walker_.Redo());
  ASSERT_TRUE(Edit({{&b_, 11}}));
  ASSERT_TRUE(walker_.Undo());
  EXPECT_EQ(b_.value, 10);
  EXPECT_EQ(a_.value, 2);
}

TEST(UndoJournalFile, RefusesAPlantedLinkAndCreatesAPrivateFile) {
  testing_support::ScratchFolder folder;
  folder.Put("victim", "precious");
  std::filesystem::create_symlink(folder.Native("victim"), folder.Native("linked.jnl"));
  std::filesystem::create_symlink(folder.Native("absent"), folder.Native("dangling.jnl"));
  // Each refusal reaches the caller with its reason, and no journal is left open.
  for (const char* link : {"linked.jnl", "dangling.jnl"}) {
    const std::wstring path = folder.Wide(link);
    EXPECT_NE(testing_support::ErrorOf([&path] { cKCXobject::jopen(path.c_str()); }), -1) << link;
    EXPECT_FALSE(cKCXobject::isOpen()) << link;
  }
  EXPECT_EQ(folder.Get("victim"), "precious");
  EXPECT_FALSE(std::filesystem::exists(folder.Native("absent")));

  ASSERT_TRUE(cKCXobject::jopen(folder.Wide("own.jnl").c_str()));
  struct stat status {};
  ASSERT_EQ(stat(folder.Native("own.jnl").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  cKCXobject::jclose();
}

}  // namespace
