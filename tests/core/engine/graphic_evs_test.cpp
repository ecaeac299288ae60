// The per-view graphic set: allocation by chart type, copying without the parent, and its journal body.
#include <gtest/gtest.h>

#include "core/engine/graphic_evs.h"
#include "core/events/event.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

// Graphic events hold pooled looks: the library is started for each test.
class GraphicEvs : public testing_support::StartedLibrary {};

// One set is allocated three times over, because each call must drop what the last one made. A
// timeline gives a hidden bar and a chronology row, a flag chart replaces them with a flag, and
// the refused chronology type leaves the set empty instead of keeping the flag.
TEST_F(GraphicEvs, AllocationByChartType) {
  CGraphicEvs set;
  EXPECT_TRUE(set.Allocate(KCX_TIMELINE));
  EXPECT_NE(set.BarEv(), nullptr);
  EXPECT_NE(set.ChronEv(), nullptr);
  EXPECT_EQ(set.FlagEv(), nullptr);
  EXPECT_FALSE(set.BarEv()->IsVisible());
  EXPECT_TRUE(set.Allocate(KCX_FLAGCHART));
  EXPECT_EQ(set.BarEv(), nullptr);
  EXPECT_EQ(set.Gev(), set.FlagEv());
  EXPECT_FALSE(set.Allocate(KCX_CHRONOLOGY));
  EXPECT_EQ(set.GetReportType(), KCX_NO_REPORT);
  EXPECT_EQ(set.Gev(), nullptr);
}

TEST_F(GraphicEvs, AssignmentKeepsItsOwnParent) {
  // Made-up addresses, compared as values only: neither setting a parent nor assigning a set may
  // dereference them.
  auto* mine = reinterpret_cast<cEVENT*>(0x1000);
  auto* theirs = reinterpret_cast<cEVENT*>(0x2000);
  CGraphicEvs target, source;
  target.Allocate(KCX_TIMELINE);
  target.SetParent(mine);
  source.Allocate(KCX_FLAGCHART);
  source.SetParent(theirs);
  source.SetUseable(5);
  target = source;
  EXPECT_EQ(target.GetReportType(), KCX_FLAGCHART);
  EXPECT_EQ(target.GetParent(), mine);
  EXPECT_EQ(target.GetUseable(), 5u);
}

// Four colours for each bar (caption, outline, fill's two); the flag and the chronology rows add none.
TEST_F(GraphicEvs, ColoursSetOnAnEventComeBackFromEverySet) {
  cEVENT event;
  // Three sets taking 4, 0 and 4 colours account for the 8 that SetColors must report.
  for (auto type : {KCX_TIMELINE, KCX_FLAGCHART, KCX_TIMELINE}) event.AddGraphicEventSet(type, -1);
  ARRAY<unsigned long> colours;
  // Eight different greys, 0x010101 to 0x080808, so a colour that lands in the wrong place shows
  // up in the comparison.
  for (unsigned long c = 1; c <= 8; ++c) colours.Insert(c * 0x010101ul);
  EXPECT_EQ(event.SetColors(colours, 0), 8);
  ARRAY<unsigned long> back;
  event.GetColors(back);
  ASSERT_EQ(back.Length(), colours.Length());
  for (int32_t i = 0; i < colours.Length(); ++i) EXPECT_EQ(back[i], colours[i]) << i;
  // The first bar takes colours 0 to 3 and the flag in set 1 takes none, so the caption of the bar
  // in set 2 gets index 4, 0x050505.
  EXPECT_EQ(*event.GetGraphicEventSet(2)->BarEv()->GetText().GetColor(), colours[4]) << "the second bar's own";
}

class GraphicEvsJournal : public testing_support::StartedJournalTest {};

TEST_F(GraphicEvsJournal, ReadingAnotherChartTypeReallocates) {
  journal_test::Probe owner(KcxTypes::KCX_cEVENT, 1, 0);
  owner.setJournal(owner.jstartTransaction());
  CGraphicEvs flag;
  flag.Allocate(KCX_FLAGCHART);
  flag.SetUseable(3);
  flag.FlagEv()->SetAutoArrange(false);
  // The body is supplied as a callback and must be in place before the record is written. A failed
  // ASSERT inside it leaves only the lambda, not the test.
  owner.writeBody = [&] { ASSERT_TRUE(flag.jwrite(owner, JOURNAL_AFTER)); };
  ASSERT_TRUE(owner.jwrite(JOURNAL_AFTER));

  CGraphicEvs bar;
  // Starts as a timeline, so it has no flag event to read into until the journal's chart type
  // makes it reallocate.
  bar.Allocate(KCX_TIMELINE);
  journal_test::Probe reader(0, 0, 0);
  ASSERT_TRUE(reader.rewind(nullptr, nullptr));
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  ASSERT_TRUE(reader.startRead(op, type));
  // The body is read between startRead and endRead, with the operation that startRead returned.
  EXPECT_TRUE(bar.jread(reader, op));
  EXPECT_TRUE(reader.endRead());
  EXPECT_EQ(bar.GetReportType(), KCX_FLAGCHART);
  EXPECT_EQ(bar.GetUseable(), 3u);
  // Shows that the flag's own state was read into the newly allocated event, beyond the set's type
  // and useable value.
  EXPECT_FALSE(bar.FlagEv()->CanAutoArrange());
}

}  // namespace
