// The chart's undo record (its bytes, round trip and refusals), its sub-objects' records, the journaled
// flag changes and deletions, and the dirty state of the chart as a whole.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_journal.h"
#include "tests/support/test_chart_object.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;
using testing_support::SampleChart;

// Copies the bytes out rather than casting a pointer, because record fields are not aligned: a
// head keeps a u16 at 12 and a u32 at 14. A read past the end fails the test and yields zero, so
// the callers' arithmetic goes on with a defined value.
template <typename Value>
Value At(const std::string& bytes, size_t offset) {
  Value value{};
  EXPECT_LE(offset + sizeof value, bytes.size());
  if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Where a record's first chunk of body bytes begins: after its head and the chunk's u64 length.
constexpr size_t kFirstChunk = kJournalHeadBytes + 8;
// The chart record's fixed items: the owner's id, three rectangles, two dates, the two user-date flags and
// the increments (manual flag, coarsest and finest precision).
constexpr size_t kFixedItems = 4 + 12 * 8 + 2 * 19 + 2 + 1 + 4 + 4;

// Adds to the started journal the means to take records apart. The tests write through the chart,
// cut the bytes out of the journal's contents and walk them by the lengths the records themselves
// carry.
class ChartJournal : public testing_support::StartedJournalTest {
 protected:
  // Record heads in the journal from start on, each with its offset; nested records are stepped over.
  struct Head {
    // Relative to the string that was walked: the whole journal for Records, a single record for
    // Nested.
    size_t offset;
    // The transaction number comes first; records of one transaction share it. The operation tells
    // before, after and delete records apart.
    uint32_t journal, op;
    uint16_t type;
    uint32_t id;
  };
  static std::vector<Head> Records(int64_t start) {
    const std::string bytes = Contents();
    std::vector<Head> heads;
    // Stops when less than a full head is left, so a tail shorter than that is not taken for a
    // record.
    for (size_t at = static_cast<size_t>(start); at + kJournalHeadBytes <= bytes.size();) {
      heads.push_back(HeadAt(bytes, at));
      // The leading size counts neither itself nor the four-byte trailer, hence the 8. A record
      // with a 163-byte body says 14 + 8 + 163 = 185, and the next one begins 193 bytes further
      // on.
      at += 8 + At<uint32_t>(bytes, at);
    }
    return heads;
  }
  // The records nested in a record's body, which alternates chunks and nested records, offsets within it.
  static std::vector<Head> Nested(const std::string& record) {
    std::vector<Head> heads;
    size_t at = kJournalHeadBytes;
    // Steps over the first chunk: its u64 length and as many bytes as that says. What follows is
    // either a nested record or the trailer.
    at += 8 + At<uint64_t>(record, at);
    // Four bytes left mean only the trailer remains. Each pass takes one nested record and the
    // chunk behind it, which has a length word even when it carries no bytes.
    while (at + 4 < record.size()) {
      heads.push_back(HeadAt(record, at));
      at += 8 + At<uint32_t>(record, at);
      at += 8 + At<uint64_t>(record, at);
    }
    // The walk must land exactly on the trailer. A wrong length anywhere in the record would throw
    // it off, and the heads collected would then mean nothing.
    EXPECT_EQ(at + 4, record.size()) << "the trailer ends the record";
    return heads;
  }
  // The size at offset 0 is left out of the result because both walkers read it themselves to find
  // the next record.
  static Head HeadAt(const std::string& bytes, size_t at) {
    return {at, At<uint32_t>(bytes, at + 4), At<uint32_t>(bytes, at + 8), At<uint16_t>(bytes, at + 12),
            At<uint32_t>(bytes, at + 14)};
  }
};

// Item values as the table lays them out; the doubles written by hand.
const std::string kOne("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8);
// The explicit length of 8 is needed: built from the bare literal, the string would end at its
// first zero byte and be empty.
const std::string kTwo("\x00\x00\x00\x00\x00\x00\x00\x40", 8);
const std::string kThree("\x00\x00\x00\x00\x00\x00\x08\x40", 8);
const std::string kFour("\x00\x00\x00\x00\x00\x00\x10\x40", 8);
// 0.125, the margin that ResetOuterMargin is expected to put on each of the four sides.
const std::string kEighth("\x00\x00\x00\x00\x00\x00\xC0\x3F", 8);
const std::string kZero(8, '\0');

// Pins the byte layout down for a chart with no events and no dirty part, where the whole body
// fits in one chunk. The later tests compute their offsets from this layout.
TEST_F(ChartJournal, ACleanChartWritesItsItemsTheEventCountAndSevenAbsentParts) {
  SampleChart chart;
  chart.setJournal(7);
  // The constructor takes left, top, right, bottom, while the record stores top, left, bottom,
  // right. Four different values make the swap visible: 1, 2, 3, 4 is expected as 2, 1, 4, 3.
  chart.ChartRect() = CTRect<double>(1, 2, 3, 4);
  chart.ResetOuterMargin();
  // A date takes 19 bytes, opening with day, month and a little-endian year: 3, 2, then D1 07 for
  // 2001. The unset time leaves the rest zero.
  chart.SetReqStartDate(tagBIGDATETIME(BIGDATE(2001, 2, 3)));
  // Setting just one of the two user-date flags fixes their order in the record: start first, then
  // end.
  chart.SetUserStartDate(true);
  const std::string record = Written(chart);

  const std::string body = std::string("\xFF\xFF\xFF\xFF", 4) +       // no owning view
                           kTwo + kOne + kFour + kThree +              // chart rectangle: top left bottom right
                           kEighth + kEighth + kEighth + kEighth +      // outer margin
                           kZero + kZero + kZero + kZero +              // previous title rectangle
                           std::string("\x03\x02\xD1\x07\x00\x00\x00\x00\x00\x00", 10) + std::string(9, '\0') +
                           std::string(19, '\0') +                      // requested end date: empty
                           std::string("\x01\x00", 2) +                 // user start, user end
                           std::string("\x00\x01\0\0\0\x08\0\0\0", 9) +  // automatic, year to second
                           std::string("\x00", 1) +                     // border unset
                           std::string("\x01\x01", 2) +                 // grid lines set, true
                           std::string(4, '\0') +                       // no events
                           std::string(7, '\0');                        // no dirty part
  // 149 bytes of fixed items, 1 for the unset border, 2 for the grid lines, 4 for the event count
  // and 7 part flags make 163. The check guards the hand-written literal before it is compared.
  ASSERT_EQ(body.size(), 163u);
  ASSERT_EQ(record.size(), kFirstChunk + body.size() + 4);
  // 14 is the head without the size word itself, 8 the chunk's length word and 163 the chunk. The
  // trailer is not counted, though it repeats this same number at the record's end.
  EXPECT_EQ(At<uint32_t>(record, 0), 14u + 8 + 163);
  EXPECT_EQ(At<uint32_t>(record, 4), 7u);
  EXPECT_EQ(At<uint32_t>(record, 8), uint32_t{JOURNAL_BEFORE});
  EXPECT_EQ(At<uint16_t>(record, 12), KCX_CGVuvaZova);
  EXPECT_EQ(At<uint32_t>(record, 14), chart.getId());
  EXPECT_EQ(At<uint64_t>(record, kJournalHeadBytes), 163u);
  EXPECT_EQ(record.substr(kFirstChunk, 163), body);
  EXPECT_EQ(At<uint32_t>(record, record.size() - 4), 14u + 8 + 163);
}

// With events present the body no longer fits in one chunk: it breaks off after the count, nests
// one record for each event and resumes with the part flags.
TEST_F(ChartJournal, TheGraphicEventsAreAlwaysNestedAndTheCleanPartsFollowThem) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.Add(L"Hearing", L"5/6/2021");
  // Noted before the write so that this record can be cut out of the journal, which may already
  // hold others.
  const int64_t start = Position();
  ASSERT_TRUE(fixture.chart.jwrite(JOURNAL_AFTER));
  const std::string record = Contents().substr(static_cast<size_t>(start));
  // 149 + 1 + 2 + 4 = 156. The seven part flags are missing from this chunk because they come
  // after the nested events.
  EXPECT_EQ(At<uint64_t>(record, kJournalHeadBytes), kFixedItems + 1 + 2 + 4) << "the first chunk ends at the count";
  // The 3 skips the unset border's single byte and the grid lines' two, which puts the count at
  // offset 152 of the chunk.
  EXPECT_EQ(At<uint32_t>(record, kFirstChunk + kFixedItems + 3), 2u) << "the event count";
  const std::vector<Head> nested = Nested(record);
  ASSERT_EQ(nested.size(), 2u);
  // The nested records follow the order of the chart's events and take over the operation of the
  // record around them, here AFTER.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(nested[i].type, KCX_CGEVENT);
    EXPECT_EQ(nested[i].id, fixture.chart.Gev(i).getId());
    EXPECT_EQ(nested[i].op, uint32_t{JOURNAL_AFTER});
  }
  // The last chunk: the seven absent parts.
  EXPECT_EQ(record.substr(record.size() - 4 - 15, 15), std::string("\x07\0\0\0\0\0\0\0", 8) + std::string(7, '\0'));
}

// The two axes share the last of the seven part flags. A dirty second axis is enough to set it,
// and the first axis is then written too although it is clean.
TEST_F(ChartJournal, OnlyTheSecondAxisDirtyWritesBothAxesSecondFirst) {
  SampleChart chart;
  chart.SecondAxis().SetDirty(true);
  const int64_t start = Position();
  ASSERT_TRUE(chart.jwrite(JOURNAL_BEFORE));
  const std::string record = Contents().substr(static_cast<size_t>(start));
  // Without events nothing interrupts the chunk, so the flags follow the count directly and the
  // length is again 163.
  const size_t firstChunk = kFixedItems + 1 + 2 + 4 + 7;
  EXPECT_EQ(At<uint64_t>(record, kJournalHeadBytes), firstChunk);
  // Six absent parts and then the axes. Their records can only come after this chunk, since the
  // flag announces them.
  EXPECT_EQ(record.substr(kFirstChunk + firstChunk - 7, 7), std::string("\0\0\0\0\0\0\x01", 7));
  const std::vector<Head> nested = Nested(record);
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_EQ(nested[0].type, KCX_CDeviceAxis);
  EXPECT_EQ(nested[0].id, chart.SecondAxis().getId());
  EXPECT_EQ(nested[1].type, KCX_CDeviceAxis);
  EXPECT_EQ(nested[1].id, chart.Axis().getId());
}

// A chart over two events with its parts dirty and values away from their defaults.
void Shape(ChartOverEvents& fixture) {
  // Two events, one picture and one annotation. A chart that is to read the record needs the same
  // number of events, so the writer and the reader are both built here.
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.Add(L"Hearing", L"5/6/2021", L"5/9/2021");
  fixture.chart.Images().Insert(CGImage());
  fixture.chart.Annotations().Insert(CGAnnotation());
  // Comes last so that the picture and the annotation just inserted are marked as well.
  fixture.chart.SetAllDirty();
}

// Reading is checked twice: by the values that arrive, and by writing the reader out again, which
// also catches any field that the single checks leave out.
TEST_F(ChartJournal, ARecordReadBackIntoAChartOfTheSameShapeIsWrittenAgainByteForByte) {
  // The flags are handed over by pointer so that null can stand for unset. Between them the three
  // cases put the border and the grid lines each through unset, false and true.
  const bool yes = true, no = false;
  const struct {
    const char* name;
    const bool* border;
    const bool* gridlines;
  } cases[] = {{"border unset", nullptr, &yes}, {"border false", &no, nullptr}, {"border true", &yes, &no}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two separate charts, so that a value found in the reader must have come out of the record
    // and not have been there before.
    ChartOverEvents written, read;
    Shape(written);
    Shape(read);
    // The two views stand for one chart: the record names it first.
    CChartView& view = (*written.events.m_ChartStack)[0];
    // The owning view's id is the first item of the body. Both views get the same one, or the two
    // records could not be equal byte for byte.
    view.SetUniqueId(0x12345678);
    (*read.events.m_ChartStack)[0].SetUniqueId(view.GetUniqueId());
    SampleChart& chart = written.chart;
    // The values include a negative number and fractions, so a coordinate that was truncated or
    // lost its sign would show.
    chart.ChartRect() = CTRect<double>(-1, 2.5, 30, 40);
    chart.ResetOuterMargin();
    chart.PrevTitleRect() = CTRect<double>(0.25, 0.5, 7, 1.5);
    // A negative year together with a time of day exercises the date's sign and the bytes that
    // stay zero for a plain date. The end date below has no time.
    chart.SetReqStartDate(tagBIGDATETIME(BIGDATE(-753, 4, 21), BIGTIME(13, 14, 15)));
    chart.SetReqEndDate(tagBIGDATETIME(BIGDATE(2029, 12, 31)));
    chart.SetUserEndDate(true);
    chart.SetManualTimeIncrement(true);
    chart.SetReqMinPrecision(DTU_YEAR);
    chart.SetReqMaxPrecision(DTU_MONTH);
    chart.ShowBorder(c.border);
    chart.ShowGridlines(c.gridlines);
    // These rectangles belong to parts with records of their own, so they reach the reader through
    // the nested records and not through the chart's fixed items.
    chart.GetTitle() = CTRect<double>(1, 0.2, 6, 0.9);
    chart.Legend() = CTRect<double>(3, 3, 4, 5);
    chart.Images()[0] = CTRect<double>(2, 2, 3, 3);
    // A clean part is written as an absent flag without its data, so everything has to be marked
    // at the moment of writing.
    chart.SetAllDirty();
    const std::string record = Written(chart);
    EXPECT_EQ(At<uint32_t>(record, kFirstChunk), 0x12345678u);

    ASSERT_TRUE(ReadLast(read.chart));
    SampleChart& back = read.chart;
    EXPECT_EQ(back.GetReqStartDate(), chart.GetReqStartDate());
    EXPECT_EQ(back.GetReqEndDate(), chart.GetReqEndDate());
    // The start flag was left unset and the end flag set; if the two were swapped on reading, this
    // pair of checks would fail.
    EXPECT_FALSE(back.IsUserStartDate());
    EXPECT_TRUE(back.IsUserEndDate());
    EXPECT_TRUE(back.IsManualTimeIncrements());
    EXPECT_EQ(back.GetReqMinPrecision(), unsigned{DTU_YEAR});
    EXPECT_EQ(back.GetReqMaxPrecision(), unsigned{DTU_MONTH});
    // Unset, false and true come back as they were: null or the value.
    const auto same = [](const bool* got, const bool* wanted) { return got && wanted ? *got == *wanted : got == wanted; };
    EXPECT_TRUE(same(back.GetBorder(), c.border));
    EXPECT_TRUE(same(back.GetGridlines(), c.gridlines));
    EXPECT_DOUBLE_EQ(back.ChartRect().right, 30);
    EXPECT_DOUBLE_EQ(back.PrevTitleRect().bottom, 1.5);
    EXPECT_DOUBLE_EQ(static_cast<CTRect<double>>(back.GetTitle()).right, 6);
    EXPECT_DOUBLE_EQ(static_cast<CTRect<double>>(back.Images()[0]).left, 2);
    // Marked again so that the second record holds every part too. The comparison takes in the
    // head, so the chart's id and the transaction number must match as well.
    back.SetAllDirty();
    EXPECT_EQ(Written(back), record);
  }
}

// The event count in the record has to equal the chart's own. The record is written over three
// events and then read with two and with four, so both directions of the mismatch are covered.
TEST_F(ChartJournal, ARecordOverAnotherNumberOfEventsIsRefusedAndChangesNothing) {
  const struct {
    const char* name;
    std::function<void(ChartOverEvents&)> change;
  } cases[] = {
      {"an event removed", [](ChartOverEvents& f) { f.events.Remove(1); }},
      {"an event added", [](ChartOverEvents& f) { f.Add(L"Appeal", L"7/8/2022"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOverEvents fixture;
    Shape(fixture);
    fixture.Add(L"Ruling", L"1/2/2022");
    const std::string record = Written(fixture.chart);
    c.change(fixture);
    // These values are set after the write and so differ from what the record holds. A reader that
    // applied some items before noticing the count would overwrite them.
    fixture.chart.ChartRect() = CTRect<double>(5, 5, 6, 6);
    fixture.chart.SetReqEndDate(tagBIGDATETIME(BIGDATE(1990, 1, 1)));
    const CTRect<double> legend = CTRect<double>(8, 8, 9, 9);
    fixture.chart.Legend() = legend;

    EXPECT_FALSE(ReadLast(fixture.chart));
    EXPECT_DOUBLE_EQ(fixture.chart.ChartRect().left, 5);
    EXPECT_EQ(fixture.chart.GetReqEndDate(), tagBIGDATETIME(BIGDATE(1990, 1, 1)));
    EXPECT_DOUBLE_EQ(static_cast<CTRect<double>>(fixture.chart.Legend()).left, 8);
    // A refused read must also end the reading state; otherwise the chart would still count as
    // being inside a record.
    EXPECT_FALSE(fixture.chart.isInRead());
    // The journal is still usable: the chart's next record reads back.
    fixture.chart.SetAllDirty();
    // The new record is written with the present number of events, so it fits the chart and is the
    // one that is read next.
    Written(fixture.chart);
    EXPECT_TRUE(ReadLast(fixture.chart));
  }
}

// A graphic event has to be found for each event before its record can be nested. When one is
// missing, the write fails and the journal must be left as long as it was.
TEST_F(ChartJournal, AnEventWithoutAGraphicEventOfTheChartsKindFailsTheRecordWithoutLeavingIt) {
  testing_support::ViewWithoutSets lone;
  const struct {
    const char* name;
    KCX_REPORT_TYPES type;
    bool placed;
    bool lastSetDropped;  // the first event's record is nested before the second one fails
  } cases[] = {{"no set for the view", KCX_TIMELINE, false, false},
               {"a flag chart over bar sets", KCX_FLAGCHART, true, false},
               {"the last event without its set", KCX_TIMELINE, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChartOverEvents fixture;
    fixture.Add(L"Filing", L"3/4/2020");
    fixture.Add(L"Hearing", L"5/6/2021");
    // The chart is put together by hand because its kind and its view have to disagree with the
    // fixture's events. The events themselves carry bar sets made for a timeline.
    SampleChart chart(c.type);
    chart.SetChartView(c.placed ? &(*fixture.events.m_ChartStack)[0] : lone.view);
    chart.SetEventArray(&fixture.events, false);
    // Takes the set from the second event alone. The first event's record has been nested by the
    // time the failure appears, so bytes already produced have to be discarded as well.
    if (c.lastSetDropped) fixture.events[1].RemoveGraphicEventSet(0);
    const int64_t start = Position();
    EXPECT_FALSE(chart.jwrite(JOURNAL_BEFORE));
    EXPECT_FALSE(chart.isInWrite());
    EXPECT_EQ(Position(), start) << "the record is abandoned";
    // These calls visit the graphic events too, and must pass over a missing one without throwing.
    EXPECT_NO_THROW(chart.SetAllDirty());
    EXPECT_NO_THROW(chart.ClearDirty());
    EXPECT_NO_THROW(chart.SetConnectorsDirty(true));
    // The journal goes on: a chart that reaches every graphic event writes and reads its record.
    ChartOverEvents other;
    other.Add(L"Filing", L"3/4/2020");
    Written(other.chart);
    EXPECT_TRUE(ReadLast(other.chart));
  }
}

// A part can be journaled without the rest of the chart. Each case moves the part, writes it,
// moves it away and expects the read to put it back.
TEST_F(ChartJournal, EachPartsOwnRecordComesBackThroughTheChart) {
  const struct {
    const char* name;
    std::function<CTRect<double>(SampleChart&)> rect;
    std::function<void(SampleChart&, const CTRect<double>&)> place;
    // Member pointers let one loop run the write and read pair of each part.
    bool (CReportEngine::*write)(JOURNAL_OPERATIONS);
    bool (CReportEngine::*read)(JOURNAL_OPERATIONS&, bool);
  } cases[] = {
      {"title", [](SampleChart& c) { return static_cast<CTRect<double>>(c.GetTitle()); },
       [](SampleChart& c, const CTRect<double>& r) { c.GetTitle() = r; }, &CReportEngine::title_jwrite,
       &CReportEngine::title_jread},
      {"footer", [](SampleChart& c) { return static_cast<CTRect<double>>(c.GetFooter()); },
       [](SampleChart& c, const CTRect<double>& r) { c.GetFooter() = r; }, &CReportEngine::footer_jwrite,
       &CReportEngine::footer_jread},
      {"legend", [](SampleChart& c) { return static_cast<CTRect<double>>(c.Legend()); },
       [](SampleChart& c, const CTRect<double>& r) { c.Legend() = r; }, &CReportEngine::legend_jwrite,
       &CReportEngine::legend_jread},
      {"pictures", [](SampleChart& c) { return static_cast<CTRect<double>>(c.Images()[0]); },
       [](SampleChart& c, const CTRect<double>& r) { c.Images()[0] = r; }, &CReportEngine::image_jwrite,
       &CReportEngine::image_jread},
      {"annotations", [](SampleChart& c) { return static_cast<CTRect<double>>(c.Annotations()[0]); },
       [](SampleChart& c, const CTRect<double>& r) { c.Annotations()[0] = r; }, &CReportEngine::annotation_jwrite,
       &CReportEngine::annotation_jread},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SampleChart chart;
    chart.Images().Insert(CGImage());
    chart.Annotations().Insert(CGAnnotation());
    chart.SetAllDirty();
    // Opens a transaction first, so that the part's record can be checked to carry the chart's
    // number and not one of its own.
    chart.jstartTransaction();
    c.place(chart, CTRect<double>(1, 2, 3, 4));
    const int64_t start = Position();
    ASSERT_TRUE((chart.*c.write)(JOURNAL_BEFORE));
    const std::vector<Head> heads = Records(start);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].journal, chart.getJournal()) << "under the chart's transaction";
    // Moves the part off the recorded place, so the checks for left 1 and bottom 4 cannot pass on
    // values that were never read.
    c.place(chart, CTRect<double>(5, 6, 7, 8));

    // A separate reader goes back to the last record and opens it, then transfers the opened
    // record to the chart, whose part-reading method takes it from there.
    cKCXobject reader;
    JOURNAL_OPERATIONS op;
    uint16_t type = 0;
    ASSERT_TRUE(reader.rewind(nullptr, nullptr) && reader.startRead(op, type));
    chart.transfer(reader);
    ASSERT_TRUE((chart.*c.read)(op, false));
    EXPECT_DOUBLE_EQ(c.rect(chart).left, 1);
    EXPECT_DOUBLE_EQ(c.rect(chart).bottom, 4);
    EXPECT_FALSE(chart.isInRead()) << "the record was handed on";
  }
}

// A flag change writes the whole chart twice, before and after the new value is set, under one new
// transaction number. Setting a flag to the value it already has still writes both records.
TEST_F(ChartJournal, AFlagChangeIsOneTransactionOfABeforeAndAnAfterRecord) {
  const bool yes = true, no = false;
  const struct {
    const char* name;
    bool border;  // else the grid lines
    const bool* from;
    const bool* to;
    // Unset takes one byte, 00. A set flag takes two: 01 and then its value, so 01 00 means set to
    // false.
    std::string before, after;  // the flag's bytes in each record
  } cases[] = {
      {"border set", true, nullptr, &yes, std::string("\0", 1), std::string("\x01\x01", 2)},
      {"border unset", true, &no, nullptr, std::string("\x01\0", 2), std::string("\0", 1)},
      {"border unset again", true, nullptr, nullptr, std::string("\0", 1), std::string("\0", 1)},
      {"grid lines off", false, &yes, &no, std::string("\x01\x01", 2), std::string("\x01\0", 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SampleChart chart;
    const auto show = [&](const bool* value) { c.border ? chart.ShowBorder(value) : chart.ShowGridlines(value); };
    // The starting value is set with journaling off, so the records counted later come from the
    // change under test alone.
    chart.SuppressJournaling(true);
    show(c.from);
    chart.SuppressJournaling(false);
    const uint32_t previous = chart.getJournal();
    const int64_t start = Position();
    show(c.to);
    const std::vector<Head> heads = Records(start);
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_GT(heads[0].journal, previous) << "a new transaction";
    EXPECT_EQ(heads[0].journal, heads[1].journal);
    EXPECT_EQ(heads[0].op, uint32_t{JOURNAL_BEFORE});
    EXPECT_EQ(heads[1].op, uint32_t{JOURNAL_AFTER});
    const std::string bytes = Contents();
    for (int i = 0; i < 2; ++i) {
      const std::string& expected = i == 0 ? c.before : c.after;
      // The border's bytes come first; the grid lines' follow the unset border's one byte.
      const size_t at = heads[i].offset + kFirstChunk + kFixedItems + (c.border ? 0 : 1);
      EXPECT_EQ(bytes.substr(at, expected.size()), expected) << i;
    }
  }
}

// Suppression stops the records but not the changes. Grid lines start out set to true, so finding
// them null shows that the second call took effect.
TEST_F(ChartJournal, ASuppressedChartChangesItsFlagsWithoutRecords) {
  SampleChart chart;
  chart.SuppressJournaling(true);
  const int64_t start = Position();
  const bool no = false;
  chart.ShowBorder(&no);
  chart.ShowGridlines(nullptr);
  EXPECT_EQ(Position(), start);
  // Asserted rather than expected, because the next line reads through the pointer.
  ASSERT_NE(chart.GetBorder(), nullptr);
  EXPECT_FALSE(*chart.GetBorder());
  EXPECT_EQ(chart.GetGridlines(), nullptr);
}

// deleteImages takes the flag by reference and turns it on when it opens a transaction, so later
// calls with the same flag join in. deleteAnnotations is only told whether one is open, and opens
// its own when it is not.
TEST_F(ChartJournal, DeletedPicturesShareTheCallersTransactionAndAnnotationsOpenTheirOwn) {
  SampleChart chart;
  for (int i = 0; i < 3; ++i) {
    chart.Images().Insert(CGImage());
    chart.Annotations().Insert(CGAnnotation());
  }
  CGImage stranger;
  ARRAY<CGImage*> firstImage, lastImage, strangers;
  firstImage.Insert(&chart.Images()[0]);
  lastImage.Insert(&chart.Images()[2]);
  strangers.Insert(&stranger);
  // Kept by id because positions shift as pictures are removed: this one moves from 1 to 0.
  const uint32_t kept = chart.Images()[1].getId();

  bool open = false;
  int64_t start = Position();
  // A picture that is not in the chart is no victim. The flag must stay off, or the next deletion
  // would join a transaction that was never opened.
  chart.deleteImages(open, strangers);
  EXPECT_FALSE(open);
  EXPECT_EQ(Position(), start) << "no victim found, nothing written";
  chart.deleteImages(open, firstImage);
  EXPECT_TRUE(open);
  const uint32_t transaction = chart.getJournal();
  // The pointer was taken before the first deletion and must still find its picture, which has
  // moved from position 2 to 1 in the meantime.
  chart.deleteImages(open, lastImage);
  EXPECT_EQ(chart.getJournal(), transaction) << "one transaction for both";
  std::vector<Head> heads = Records(start);
  ASSERT_EQ(heads.size(), 2u);
  const std::string bytes = Contents();
  for (const Head& head : heads) {
    EXPECT_EQ(head.type, KCX_ImageList);
    EXPECT_EQ(head.op, uint32_t{JOURNAL_DELETE});
    EXPECT_EQ(head.journal, transaction);
    // A deletion's body opens with the number of victims, followed by the position of the victim
    // at the moment of its deletion.
    EXPECT_EQ(At<uint32_t>(bytes, head.offset + kFirstChunk), 1u) << "exactly the victim";
  }
  EXPECT_EQ(At<uint32_t>(bytes, heads[1].offset + kFirstChunk + 4), 1u) << "the last of the two left";
  ASSERT_EQ(chart.Images().Length(), 1);
  EXPECT_EQ(chart.Images()[0].getId(), kept);
  EXPECT_FALSE(chart.Images().IsAnyDirty());

  ARRAY<CGAnnotation*> first, second;
  first.Insert(&chart.Annotations()[0]);
  second.Insert(&chart.Annotations()[1]);
  start = Position();
  // The flag goes in as a plain false, so nothing is carried from this call to the next and each
  // one starts a transaction.
  chart.deleteAnnotations(false, first);
  const uint32_t one = chart.getJournal();
  chart.deleteAnnotations(false, second);
  EXPECT_NE(chart.getJournal(), one) << "a transaction each";
  heads = Records(start);
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0].type, KCX_AnnotationList);
  EXPECT_EQ(heads[0].journal, one);
  EXPECT_EQ(heads[1].journal, chart.getJournal());
  EXPECT_EQ(chart.Annotations().Length(), 1);

  ARRAY<CGAnnotation*> last;
  last.Insert(&chart.Annotations()[0]);
  chart.deleteAnnotations(true, last);
  EXPECT_EQ(chart.getJournal(), heads[1].journal) << "an open transaction is used";
  EXPECT_EQ(chart.Annotations().Length(), 0);
}

// Marks left by other changes must not leak into a deletion's record. With all three pictures
// marked, a record made from the marks would count 3 victims instead of 1.
TEST_F(ChartJournal, ADeletionRecordHoldsTheVictimAloneWhileOthersAreMarked) {
  SampleChart chart;
  for (int i = 0; i < 3; ++i) {
    chart.Images().Insert(CGImage());
    chart.Annotations().Insert(CGAnnotation());
  }
  chart.SetAxisDirty(true);  // every picture and annotation marked
  ARRAY<CGImage*> image;
  ARRAY<CGAnnotation*> annotation;
  image.Insert(&chart.Images()[1]);
  annotation.Insert(&chart.Annotations()[2]);
  const int64_t start = Position();
  bool open = false;
  chart.deleteImages(open, image);
  // The flag was turned on by the picture deletion above, so this one falls into the same
  // transaction.
  chart.deleteAnnotations(open, annotation);
  const std::vector<Head> heads = Records(start);
  ASSERT_EQ(heads.size(), 2u);
  const std::string bytes = Contents();
  const uint32_t positions[] = {1, 2};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(At<uint32_t>(bytes, heads[i].offset + kFirstChunk), 1u) << i;
    EXPECT_EQ(At<uint32_t>(bytes, heads[i].offset + kFirstChunk + 4), positions[i]) << i;
  }
  // Deleting must not clear the marks of the objects that stay, or their pending changes would be
  // missing from the chart's next record.
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(chart.Images()[i].IsDirty()) << "the others keep their marks";
    EXPECT_TRUE(chart.Annotations()[i].IsDirty());
  }
}

// Dirty flags.

TEST_F(ChartJournal, EveryPartButTheGraphicEventsAndTheSecondAxisMakesTheChartDirty) {
  // Each case marks a single thing. The first marks nothing and shows that adding the event, the
  // picture and the annotation does not make the chart dirty by itself.
  const struct {
    const char* name;
    std::function<void(ChartOverEvents&)> mark;
    bool dirty;
  } cases[] = {
      {"nothing", [](ChartOverEvents&) {}, false},
      {"the chart", [](ChartOverEvents& f) { f.chart.SetDirty(true); }, true},
      {"the title's text", [](ChartOverEvents& f) { f.chart.GetTitle().GetText().SetDirty(true); }, true},
      {"the footer's frame", [](ChartOverEvents& f) { f.chart.GetFooter().GetNode().SetDirty(true); }, true},
      {"the legend", [](ChartOverEvents& f) { f.chart.Legend().SetDirty(true); }, true},
      {"the axis", [](ChartOverEvents& f) { f.chart.Axis().SetDirty(true); }, true},
      {"the theme", [](ChartOverEvents& f) { f.chart.Theme().SetDirty(true); }, true},
      {"the background", [](ChartOverEvents& f) { f.chart.Background().SetDirty(true); }, true},
      {"a picture", [](ChartOverEvents& f) { f.chart.Images()[0].SetDirty(true); }, true},
      {"an annotation", [](ChartOverEvents& f) { f.chart.Annotations()[0].SetDirty(true); }, true},
      {"a graphic event", [](ChartOverEvents& f) { f.chart.Gev(0).SetDirty(true); }, false},
      {"the second axis", [](ChartOverEvents& f) { f.chart.SecondAxis().SetDirty(true); }, false},
  };
  // A fresh fixture for each case keeps one case's mark from making the next one pass.
  for (const auto& c : cases) {
    ChartOverEvents fixture;
    fixture.Add(L"Filing", L"3/4/2020");
    fixture.chart.Images().Insert(CGImage());
    fixture.chart.Annotations().Insert(CGAnnotation());
    c.mark(fixture);
    EXPECT_EQ(fixture.chart.IsAnyDirty(), c.dirty) << c.name;
  }
}

TEST_F(ChartJournal, AllDirtyMarksTheChartsKindOfGraphicEventAndClearingLeavesTheChartsOwnFlag) {
  for (const KCX_REPORT_TYPES type : {KCX_TIMELINE, KCX_FLAGCHART, KCX_CHRONOLOGY}) {
    // A chronology is laid over a timeline's events, whose sets hold a bar event. SetAllDirty is
    // then expected to leave the set's chronology event unmarked.
    ChartOverEvents fixture(type == KCX_CHRONOLOGY ? KCX_TIMELINE : type);
    cEVENT& event = fixture.Add(L"Filing", L"3/4/2020");
    SampleChart chart(type);
    chart.SetChartView(&(*fixture.events.m_ChartStack)[0]);
    chart.SetEventArray(&fixture.events, false);
    chart.Images().Insert(CGImage());
    chart.Annotations().Insert(CGAnnotation());
    chart.SetAllDirty();
    CGraphicEvs& set = *event.GetGraphicEventSet(0);
    const bool graphicEventMarked = type == KCX_TIMELINE ? set.BarEv()->IsDirty()
                                    : type == KCX_FLAGCHART ? set.FlagEv()->IsDirty()
                                                            : set.ChronEv()->IsDirty();
    EXPECT_EQ(graphicEventMarked, type != KCX_CHRONOLOGY) << type;
    EXPECT_TRUE(chart.IsDirty() && chart.GetTitle().IsDirty() && chart.GetFooter().IsDirty() &&
                chart.Legend().IsDirty() && chart.Axis().IsDirty() && chart.Theme().IsDirty() &&
                chart.Background().IsDirty() && chart.Images()[0].IsDirty() && chart.Annotations()[0].IsDirty())
        << type;
    // SetAllDirty passes over the second axis, which IsAnyDirty does not report either.
    EXPECT_FALSE(chart.SecondAxis().IsDirty());

    // Clears the parts but not the chart's own flag. Once that flag is dropped by hand, IsAnyDirty
    // turning false proves that the parts were really cleared.
    chart.ClearDirty();
    EXPECT_TRUE(chart.IsAnyDirty()) << "the chart's own flag stays";
    chart.SetDirty(false);
    EXPECT_FALSE(chart.IsAnyDirty()) << type;
    // Looked at directly because IsAnyDirty does not report graphic events. The set holds a bar
    // event or a flag event, depending on the fixture's kind.
    EXPECT_FALSE(set.BarEv() ? set.BarEv()->IsDirty() : set.FlagEv()->IsDirty());
  }
}

// A journaled chart object of any kind code.
class KindedObject : public testing_support::TestChartObject, public cKCXobject {
 public:
  // Both bases are needed: the chart object carries the kind code that is tested, the journaled
  // one the dirty mark.
  explicit KindedObject(int32_t kind) : TestChartObject(nullptr, kind) {}
};

TEST_F(ChartJournal, AnObjectIsMarkedThroughItsJournaledPartForTheKnownKindsOnly) {
  // Kinds 0 to 7 are marked. 8, 9 and -1 lie just outside the range at either end and must be left
  // alone.
  for (const int32_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}) {
    KindedObject object(kind);
    SampleChart chart;
    chart.DirtyChartObject(true, &object);
    EXPECT_EQ(object.IsDirty(), kind >= 0 && kind <= 7) << kind;
  }
  SampleChart chart;
  // Nothing is expected here beyond returning: a null object has to be accepted.
  chart.DirtyChartObject(true, nullptr);

  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.chart.Gev(0).Show(true);
  fixture.chart.ResetBrosList();
  fixture.chart.DirtyAllChartObjects(true);
  ARRAY<CChartObject*> objects;
  fixture.chart.GetChartObjects(objects);
  // Without this the two loops below could pass over an empty list and check nothing.
  ASSERT_GT(objects.Length(), 1);
  for (int32_t i = 0; i < objects.Length(); ++i) EXPECT_TRUE(dynamic_cast<cKCXobject*>(objects[i])->IsDirty()) << i;
  fixture.chart.DirtyAllChartObjects(false);
  for (int32_t i = 0; i < objects.Length(); ++i) EXPECT_FALSE(dynamic_cast<cKCXobject*>(objects[i])->IsDirty()) << i;
}

// Pictures, annotations and the legend are marked along with the axis. The second axis, the title
// and the chart's own flag stay as they were, and passing false takes the same marks back.
TEST_F(ChartJournal, AxisChangesMarkTheObjectsThatFollowTheAxisAndConnectorsBelongToFlagCharts) {
  SampleChart chart;
  chart.Images().Insert(CGImage());
  chart.Annotations().Insert(CGAnnotation());
  chart.SetAxisDirty(true);
  EXPECT_TRUE(chart.Axis().IsDirty() && chart.Legend().IsDirty() && chart.Images()[0].IsDirty() &&
              chart.Annotations()[0].IsDirty());
  EXPECT_FALSE(chart.SecondAxis().IsDirty() || chart.GetTitle().IsDirty() || chart.IsDirty());
  chart.SetAxisDirty(false);
  EXPECT_FALSE(chart.IsAnyDirty());

  for (const KCX_REPORT_TYPES type : {KCX_TIMELINE, KCX_FLAGCHART}) {
    ChartOverEvents fixture(type);
    fixture.Add(L"Filing", L"3/4/2020");
    fixture.chart.SetConnectorsDirty(true);
    // A timeline's graphic events are left unmarked; those of a flag chart are marked and then
    // cleared again by the opposite call.
    EXPECT_EQ(fixture.chart.Gev(0).IsDirty(), type == KCX_FLAGCHART) << type;
    fixture.chart.SetConnectorsDirty(false);
    EXPECT_FALSE(fixture.chart.Gev(0).IsDirty());
  }
}

}  // namespace
