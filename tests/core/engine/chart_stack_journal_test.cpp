// The chart stack's undo records: which views and slides a record holds, and their replay by operation.
#include "core/engine/chart_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/engine/report_engine.h"
#include "tests/core/engine/chart_stack_sample.h"
#include "tests/support/started_journal.h"

namespace {

using namespace KcxTypes;
using testing_support::StackWithSlides;

// Gives a value's bytes as they lie in memory, low byte first on Windows: 30 as a uint32_t becomes
// 1E 00 00 00. Callers name the type explicitly because it decides how many bytes the field takes
// up.
template <typename T>
std::string Bytes(T value) {
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

class ChartStackJournal : public testing_support::StartedJournalTest {
 protected:
  // Reads the newest record into the stack, as an undo would.
  static bool ReadLastInto(CChartStack& stack, long& viewIndex) {
    cKCXobject reader;
    JOURNAL_OPERATIONS op;
    uint16_t type = 0;
    // If there is no record to start on, viewIndex keeps the caller's value; otherwise jread sets
    // it.
    if (!reader.rewind(nullptr, nullptr) || !reader.startRead(op, type)) return false;
    // Must come between startRead and jread: the reader has already taken the record's head, and
    // the stack carries on from there.
    stack.transfer(reader);
    return stack.jread(op, viewIndex);
  }
  // Returns just the bytes that this call added to the journal, by noting the end position before
  // writing.
  static std::string WrittenAs(CChartStack& stack, JOURNAL_OPERATIONS op) {
    const int64_t start = Position();
    EXPECT_TRUE(stack.jwrite(op));
    return Contents().substr(static_cast<size_t>(start));
  }
};

TEST_F(ChartStackJournal, ARecordWithNothingDirtyHoldsTheCurrentSlideAndNoEntries) {
  StackWithSlides fixture("+-", 1);
  CChartStack& stack = fixture.stack;
  stack.SetCurrentSlide(2);
  // A fixed number makes the journal field of the head predictable.
  stack.setJournal(77);
  // head: length (14 + body), journal number, operation, type, object id; body: one chunk of 8 bytes;
  // trailer: the length again
  const std::string expected = Bytes<uint32_t>(30) + Bytes<uint32_t>(77) + Bytes<uint32_t>(JOURNAL_BEFORE) +
                               Bytes<uint16_t>(43) + Bytes<uint32_t>(stack.getId()) + Bytes<uint64_t>(8) +
                               Bytes<int32_t>(2) + Bytes<int32_t>(0) + Bytes<uint32_t>(30);
  // The length of 30 is 14 bytes of head after the length field (4 + 4 + 2 + 4) plus 16 bytes of
  // body: the chunk's 8-byte size and its 8 bytes of data. The length fields at both ends are not
  // counted, so the whole record takes 38 bytes.
  EXPECT_EQ(WrittenAs(stack, JOURNAL_BEFORE), expected);
}

TEST_F(ChartStackJournal, ADirtyViewComesWithItsSlideAndADirtySlideAloneAndAnUndoRestoresBoth) {
  StackWithSlides fixture("++", 2);
  CChartStack& stack = fixture.stack;
  stack.SetCurrentSlide(1);
  // View 1 is shown by slide 0, which stays clean here, while slide 1 is dirty without its view.
  // The record must therefore hold one pair of view and slide, and one slide with -1 in place of a
  // view.
  stack[1].SetDirty(true);
  stack.GetSlide(1)->SetDirty(true);
  const long id = stack[1].GetUniqueId();
  const std::string record = WrittenAs(stack, JOURNAL_BEFORE);
  // current slide, entry count, (view 1, slide 0), (slide 1 alone), then view 1's active type
  const std::string pairs = Bytes<int32_t>(1) + Bytes<int32_t>(2) + Bytes<int32_t>(1) + Bytes<int32_t>(0) +
                            Bytes<int32_t>(-1) + Bytes<int32_t>(1) + Bytes<uint32_t>(KCX_TIMELINE);
  // The offset skips the 18 bytes of the head and the 8-byte size of the first chunk. The compared
  // part is 28 bytes long: six int32_t values and the 4-byte chart type.
  EXPECT_EQ(record.substr(18 + 8, pairs.size()), pairs);
  EXPECT_FALSE(stack[1].GetActiveChart()->GetTitle().IsDirty()) << "the chart is clean again after its record";

  // From here on everything the record covers is changed, including slide 0, which was not dirty
  // itself but went in with its view.
  stack.SetCurrentSlide(0);
  stack[1].SetName(L"changed");
  stack[1].SetUniqueId(5);
  fixture.events[1].SetUseable(1, 0);
  stack.GetSlide(0)->m_nHighlight = CChartSlide::kFade;
  stack.GetSlide(1)->m_nJustify = CChartSlide::kNoJustify;
  stack.GetSlide(1)->m_InfoPopupColumns.Clear();
  // Starts at a value that is neither -1 nor an index of the stack, so the -1 checked below must
  // have been set by the read.
  long created = 9;
  ASSERT_TRUE(ReadLastInto(stack, created));
  EXPECT_EQ(created, -1);
  EXPECT_EQ(stack.GetSlideIndex(stack.GetCurrSlide()), 1);
  EXPECT_STREQ(stack[1].GetName(), L"A");
  EXPECT_EQ(stack[1].GetUniqueId(), id);
  EXPECT_EQ(fixture.events[1].GetUseable(1), 1u);
  const CChartSlide defaults;
  EXPECT_EQ(stack.GetSlide(0)->m_nHighlight, defaults.m_nHighlight);
  EXPECT_EQ(stack.GetSlide(1)->m_nJustify, defaults.m_nJustify);
  EXPECT_FALSE(stack.GetSlide(1)->m_InfoPopupColumns != defaults.m_InfoPopupColumns);
  // View 2 was not dirty and so is not in the record; replaying it must leave that view alone.
  EXPECT_STREQ(stack[2].GetName(), L"B");
}

TEST_F(ChartStackJournal, ACreationRecordBringsBackTheViewAndItsSlideWithTheirOwnSettings) {
  StackWithSlides fixture("++", 2);
  CChartStack& stack = fixture.stack;
  // The slide's settings and the usage below are moved away from what a new view and slide would
  // have, so a replay that just created fresh ones would fail.
  stack.GetSlide(0)->m_nHighlight = CChartSlide::kFade;
  stack.GetSlide(0)->m_bFitHeight = true;
  fixture.events[0].SetUseable(1, 0);
  stack[1].SetDirty(true);
  const long id = stack[1].GetUniqueId();
  WrittenAs(stack, JOURNAL_INSERT);
  // The view is taken out so that replaying the insertion has to build it again. The insertion
  // record must still be the newest one in the journal.
  stack.Remove(1);
  ASSERT_EQ(stack.Length(), 2);

  long created = -1;
  ASSERT_TRUE(ReadLastInto(stack, created));
  // The index of the view that was created, where replays that create none give -1.
  EXPECT_EQ(created, 1);
  ASSERT_EQ(stack.Length(), 3);
  EXPECT_STREQ(stack[1].GetName(), L"A");
  EXPECT_EQ(stack[1].GetUniqueId(), id);
  EXPECT_EQ(stack[1].GetIndex(), 1);
  // The view behind the inserted one moves from index 1 back to 2, and its stored index has to
  // follow.
  EXPECT_EQ(stack[2].GetIndex(), 2);
  EXPECT_EQ(fixture.SlideViews(), L"AB");
  EXPECT_EQ(stack.GetSlide(0)->m_nHighlight, CChartSlide::kFade);
  EXPECT_TRUE(stack.GetSlide(0)->m_bFitHeight);
  EXPECT_EQ(fixture.events[0].GetUseable(1), 0u);
  EXPECT_EQ(fixture.events[1].GetUseable(1), 1u);
  // Each event holds one graphic set per view, so three views need three sets again.
  EXPECT_EQ(fixture.events[0].GetGraphicEventSetCount(), 3);
  // The replayed id is taken again: a new view gets another.
  EXPECT_NE(stack.Add(KCX_TIMELINE, -1)->GetUniqueId(), id);
}

TEST_F(ChartStackJournal, ARemovalRecordTakesTheViewWithItsSlidesAndSets) {
  StackWithSlides fixture("++", 2);
  CChartStack& stack = fixture.stack;
  stack[2].SetDirty(true);
  // The record is written while the view still exists; replaying it is what removes the view.
  WrittenAs(stack, JOURNAL_DELETE);
  long created = 9;
  ASSERT_TRUE(ReadLastInto(stack, created));
  EXPECT_EQ(created, -1);
  ASSERT_EQ(stack.Length(), 2);
  EXPECT_EQ(fixture.SlideViews(), L"A");
  // The events must lose the removed view's set too, or the later sets would no longer line up
  // with the views.
  EXPECT_EQ(fixture.events[1].GetGraphicEventSetCount(), 2);
}

TEST_F(ChartStackJournal, AnEntryUnderAnUnknownOperationFailsTheReadAndLeavesTheStackUsable) {
  StackWithSlides fixture("++", 1);
  CChartStack& stack = fixture.stack;
  stack[1].SetDirty(true);
  // The write accepts any operation number; it is the read that fails when it meets an entry under
  // one it cannot replay.
  WrittenAs(stack, static_cast<JOURNAL_OPERATIONS>(7));
  // Changed after the record was written, so finding this name after the failed read shows that
  // the entry was not applied.
  stack[1].SetName(L"kept");
  long created = 9;
  EXPECT_FALSE(ReadLastInto(stack, created));
  EXPECT_EQ(created, -1);
  // A failed read must also end the stack's reading state, so that the next record can be written
  // and read as usual.
  EXPECT_FALSE(stack.isInRead());
  EXPECT_EQ(stack.Length(), 3);
  EXPECT_STREQ(stack[1].GetName(), L"kept");
  // The journal goes on: the next record reads back.
  WrittenAs(stack, JOURNAL_BEFORE);
  stack[1].SetName(L"changed");
  ASSERT_TRUE(ReadLastInto(stack, created));
  EXPECT_STREQ(stack[1].GetName(), L"kept");
}

}  // namespace
