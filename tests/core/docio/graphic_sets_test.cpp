// The graphic sets of an event: one record per set from set 1 on, the sets' chart objects as a flag,
// a bar and a chronology chain per event, handed back to their sets on reading, old files as of their time.
#include <gtest/gtest.h>

#include <vector>

#include "core/engine/graphic_evs.h"
#include "tests/core/docio/event_file_fixture.h"

namespace {

using docio_test::BindingField;
using docio_test::ExpectNumber;
using docio_test::RecordFill;
using docio_test::Rect;
using docio_test::RectOf;
using docio_test::Set;
using KcxTypes::KCX_FLAGCHART;
using KcxTypes::KCX_NO_REPORT;
using KcxTypes::KCX_REPORT_TYPES;
using KcxTypes::KCX_TIMELINE;

constexpr int kSetEventTemplate = 1, kSetTemplate = 42, kSetBarTemplate = 12, kSetFlagTemplate = 38, kSetCellTemplate = 39;

// The boxes that tell the objects of set k apart: its bar, its chronology row and its flag's head cell.
Rect BarBox(int k) { return Rect(k, 0, k + 1, 1); }
Rect RowBox(int k) { return Rect(10 + k, 0, 11 + k, 1); }
Rect FlagBox(int k) { return Rect(20 + k, 0, 21 + k, 1); }

// A set's type, useable word and the boxes of its objects (an empty rectangle for an object it lacks).
struct SetLook {
  KCX_REPORT_TYPES type;
  EV_USEABLE useable;
  Rect bar, row, flag;
  bool operator==(const SetLook&) const = default;
};
std::vector<SetLook> Looks(const cEVENT& event) {
  std::vector<SetLook> looks;
  for (int k = 0; k < event.GetGraphicEventSetCount(); ++k) {
    const CGraphicEvs& set = *event.GetGraphicEventSet(k);
    looks.push_back({set.GetReportType(), set.GetUseable(), set.BarEv() ? RectOf(set.BarEv()->GetNode()) : Rect(),
                     set.ChronEv() ? RectOf(set.ChronEv()->GetNode()) : Rect(),
                     set.FlagEv() ? RectOf(set.FlagEv()->Head().m_Node) : Rect()});
  }
  return looks;
}
std::ostream& operator<<(std::ostream& out, const SetLook& look) {
  return out << "{type " << look.type << ", useable " << look.useable << ", bar " << look.bar.left << ", row "
             << look.row.left << ", flag " << look.flag.left << "}";
}

// Gives every set from 1 on objects told apart by their boxes and the useable word 1.
void MarkSets(cEVENT& event) {
  for (int k = 1; k < event.GetGraphicEventSetCount(); ++k) {
    CGraphicEvs& set = *event.GetGraphicEventSet(k);
    set.SetUseable(1);
    if (set.BarEv()) static_cast<BINDING_OBJ&>(set.BarEv()->GetNode()) = BarBox(k);
    if (set.ChronEv()) static_cast<BINDING_OBJ&>(set.ChronEv()->GetNode()) = RowBox(k);
    if (set.FlagEv()) static_cast<BINDING_OBJ&>(set.FlagEv()->Head().m_Node) = FlagBox(k);
  }
}

class GraphicSetsTest : public docio_test::EventDocumentTest {
 protected:
  // The offsets of the records of the chain at the head, each checked to be of the template.
  std::vector<uint32_t> ChainAt(uint32_t head, int templateId) {
    std::vector<uint32_t> offsets;
    ForEachInChain(head, templateId, [&](CDataRecord& record, size_t) { offsets.push_back(record.m_nPosition); });
    return offsets;
  }
  // The event record's chain heads: sets (309), flags (277), bars (98), chronology rows (295).
  std::vector<ULONG> EventHeads() {
    std::vector<ULONG> heads;
    EXPECT_EQ(ForEachStored(21, kSetEventTemplate,
                            [&](CDataRecord& record, size_t) {
                              for (uint32_t field : {309u, 277u, 98u, 295u})
                                heads.push_back(record_chain::ChainHead(record, field));
                            }),
              1u);
    return heads;
  }
};

TEST_F(GraphicSetsTest, SetsOfFourViewsWriteTheirRecordsAndChainsAndReadBackToTheSameSets) {
  EVENT_ARRAY written;
  AddViews(written, {KCX_TIMELINE, KCX_TIMELINE, KCX_FLAGCHART, KCX_TIMELINE});
  written.InsertNULL(-1);
  written.InitEvent(0);
  MarkSets(written[0]);
  written[0].SetUseable(2, 5);  // kept as it is on writing
  Save(written);
  const std::vector<ULONG> heads = EventHeads();
  ASSERT_EQ(heads.size(), 4u);
  const std::vector<std::pair<KCX_REPORT_TYPES, EV_USEABLE>> stored = {
      {KCX_TIMELINE, 1}, {KCX_FLAGCHART, 5}, {KCX_TIMELINE, 1}};
  EXPECT_EQ(ForEachInChain(heads[0], kSetTemplate,
                           [&](CDataRecord& record, size_t k) {
                             ExpectNumber<KCX_REPORT_TYPES>(record, 576, stored[k].first);
                             ExpectNumber<EV_USEABLE>(record, 598, stored[k].second);
                           }),
            3u);
  EXPECT_EQ(ChainAt(heads[1], kSetFlagTemplate).size(), 1u);
  EXPECT_EQ(ChainAt(heads[2], kSetBarTemplate).size(), 2u);
  EXPECT_EQ(ChainAt(heads[3], kSetBarTemplate).size(), 3u);
  // All flag chains come before the bar chains, and those before the chronology chains.
  EXPECT_LT(heads[1], heads[2]);
  EXPECT_LT(heads[2], heads[3]);
  Restart();
  EVENT_ARRAY read;
  ASSERT_EQ(Load(read), 0);
  ASSERT_EQ(read.Length(), 1);
  std::vector<SetLook> expected = Looks(written[0]);
  expected[0] = {KCX_TIMELINE, 1, Rect(), Rect(), Rect()};  // set 0 is made anew, shown
  expected[2].useable = 1;
  EXPECT_EQ(Looks(read[0]), expected);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(read[0].GetGraphicEventSet(k)->GetParent(), &read[0]) << k;
}

TEST_F(GraphicSetsTest, AnEventWithSetZeroAloneWritesNoSetRecordAndNoChains) {
  EVENT_ARRAY written;
  AddViews(written, {KCX_TIMELINE});
  written.InsertNULL(-1);
  written.InitEvent(0);
  Save(written);
  EXPECT_EQ(EventHeads(), std::vector<ULONG>(4, 0));
  EVENT_ARRAY read;
  ASSERT_EQ(Load(read), 0);
  ASSERT_EQ(read.Length(), 1);
  EXPECT_EQ(Looks(read[0]), (std::vector<SetLook>{{KCX_TIMELINE, 1, Rect(), Rect(), Rect()}}));
}

// Files of every version with set records, one event whose sets the table's records give.
TEST_F(GraphicSetsTest, StoredSetRecordsBecomeSetsByVersion) {
  struct StoredSet {
    KCX_REPORT_TYPES type;
    EV_USEABLE useable;  // field 598 from version 360, field 308 before
  };
  const struct {
    const char* name;
    uint32_t version;
    std::vector<StoredSet> records;
    std::vector<std::pair<KCX_REPORT_TYPES, EV_USEABLE>> sets;  // from set 1 on
  } cases[] = {
      {"useable words other than 0 read as 1",
       768,
       {{KCX_TIMELINE, 5}, {KCX_FLAGCHART, 2}, {KCX_TIMELINE, 0}},
       {{KCX_TIMELINE, 1}, {KCX_FLAGCHART, 1}, {KCX_TIMELINE, 0}}},
      {"type 1 adds no set, type 4 one without objects",
       768,
       {{KcxTypes::KCX_CHRONOLOGY, 1}, {KCX_NO_REPORT, 1}},
       {{KCX_NO_REPORT, 1}}},
      {"before version 360 the useable flag of field 308", 350, {{KCX_FLAGCHART, 1}}, {{KCX_FLAGCHART, 1}}},
      {"before version 348 each record is a time line and a flag chart",
       340,
       {{KCX_FLAGCHART, 1}, {KCX_FLAGCHART, 0}},
       {{KCX_TIMELINE, 1}, {KCX_FLAGCHART, 1}, {KCX_TIMELINE, 0}, {KCX_FLAGCHART, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      docio_test::RecordFile file(folder_, c.version);
      std::vector<RecordFill> sets;
      for (const StoredSet& set : c.records) {
        sets.push_back([=](CDataRecord& record) {
          Set(record, 576, CNumberField<KCX_REPORT_TYPES>(set.type));
          Set(record, 598, CNumberField<EV_USEABLE>(set.useable));
          Set(record, 308, CNumberField<bool>(set.useable != 0));
        });
      }
      const uint32_t head = file.Chain(kSetTemplate, sets);
      file.SetHeader(21, file.Chain(kSetEventTemplate, {[&](CDataRecord& record) {
                                      Set(record, 309, CNumberField<ULONG>(head));
                                      for (uint32_t field : {98u, 277u, 295u, 192u})
                                        Set(record, field, CNumberField<ULONG>(0));
                                    }}));
      file.Close();
    }
    EVENT_ARRAY read;
    AddViews(read, {KCX_FLAGCHART, KCX_FLAGCHART});  // replaced by the stored sets
    ASSERT_EQ(Load(read), 0);
    ASSERT_EQ(read.Length(), 1);
    const std::vector<SetLook> looks = Looks(read[0]);
    ASSERT_EQ(looks.size(), c.sets.size() + 1);
    EXPECT_EQ(looks[0].type, KCX_TIMELINE);
    EXPECT_EQ(looks[0].useable, 1u);
    for (size_t k = 0; k < c.sets.size(); ++k) {
      EXPECT_EQ(looks[k + 1].type, c.sets[k].first) << k + 1;
      EXPECT_EQ(looks[k + 1].useable, c.sets[k].second) << k + 1;
    }
    const CGraphicEvs& last = *read[0].GetGraphicEventSet(static_cast<int>(c.sets.size()));
    if (last.GetReportType() == KCX_NO_REPORT) EXPECT_EQ(last.ChronEv(), nullptr);
  }
}

// One event of sets 1 (time line), 2 (flag chart) and 3 (time line) and the objects stored for them:
// a flag, two bars and three chronology rows, each with the box of the set it was written for.
TEST_F(GraphicSetsTest, StoredObjectsGoToTheirSetsByVersion) {
  const struct {
    const char* name;
    uint32_t version;
    bool rowsHanded;
  } cases[] = {
      {"version 768", 768, true}, {"version 348", 348, false}, {"version 349", 349, false}, {"version 350", 350, true}};
  const std::vector<KCX_REPORT_TYPES> types = {KCX_TIMELINE, KCX_FLAGCHART, KCX_TIMELINE};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      docio_test::RecordFile file(folder_, c.version);
      std::vector<RecordFill> sets;
      for (const KCX_REPORT_TYPES type : types) {
        sets.push_back([=](CDataRecord& record) {
          Set(record, 576, CNumberField<KCX_REPORT_TYPES>(type));
          Set(record, 598, CNumberField<EV_USEABLE>(1));
          Set(record, 308, CNumberField<bool>(true));
        });
      }
      const uint32_t setHead = file.Chain(kSetTemplate, sets);
      const uint32_t cell = file.Chain(kSetCellTemplate, {[](CDataRecord& r) { Set(r, 273, BindingField(FlagBox(2))); }});
      const uint32_t flags = file.Chain(kSetFlagTemplate, {[=](CDataRecord& r) {
                                          Set(r, 267, CNumberField<ULONG>(cell));
                                          Set(r, 268, CNumberField<ULONG>(0));
                                        }});
      const auto boxes = [&](std::vector<Rect> rects) {
        std::vector<RecordFill> fills;
        for (const Rect& rect : rects) fills.push_back([=](CDataRecord& r) { Set(r, 99, BindingField(rect)); });
        return file.Chain(kSetBarTemplate, fills);
      };
      const uint32_t bars = boxes({BarBox(1), BarBox(3)});
      const uint32_t rows = boxes({RowBox(1), RowBox(2), RowBox(3)});
      file.SetHeader(21, file.Chain(kSetEventTemplate, {[&](CDataRecord& record) {
                                      Set(record, 309, CNumberField<ULONG>(setHead));
                                      Set(record, 277, CNumberField<ULONG>(flags));
                                      Set(record, 98, CNumberField<ULONG>(bars));
                                      Set(record, 295, CNumberField<ULONG>(rows));
                                      Set(record, 192, CNumberField<ULONG>(0));
                                    }}));
      file.Close();
    }
    EVENT_ARRAY read;
    ASSERT_EQ(Load(read), 0);
    ASSERT_EQ(read.Length(), 1);
    const std::vector<SetLook> looks = Looks(read[0]);
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks[1].bar, BarBox(1));
    EXPECT_EQ(looks[2].flag, FlagBox(2));
    EXPECT_EQ(looks[3].bar, BarBox(3));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(looks[k].row, c.rowsHanded ? RowBox(k) : Rect()) << k;
  }
}

// Before chronology chains: flags per set from version 329, and one bar for every bar set of an event
// of exactly two sets. Files before set records keep the sets of the list's views.
TEST_F(GraphicSetsTest, BeforeChronologyChainsAnEventOfTwoSetsShowsItsFirstBarInEach) {
  const struct {
    uint32_t version;
    std::vector<KCX_REPORT_TYPES> views;
    Rect flag, bar;  // of set 1 and set 0
  } cases[] = {
      {330, {KCX_TIMELINE, KCX_FLAGCHART}, FlagBox(2), BarBox(7)},
      {330, {KCX_TIMELINE, KCX_FLAGCHART, KCX_TIMELINE}, FlagBox(2), Rect()},
      {300, {KCX_TIMELINE, KCX_FLAGCHART}, Rect(), BarBox(7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " with " << c.views.size() << " views");
    {
      docio_test::RecordFile file(folder_, c.version);
      const uint32_t bars = file.Chain(kSetBarTemplate, {[](CDataRecord& r) { Set(r, 99, BindingField(BarBox(7))); },
                                                      [](CDataRecord& r) { Set(r, 99, BindingField(BarBox(8))); }});
      uint32_t flags = 0;
      if (c.version >= 329) {  // the first version with flag charts
        const uint32_t cell =
            file.Chain(kSetCellTemplate, {[](CDataRecord& r) { Set(r, 273, BindingField(FlagBox(2))); }});
        flags = file.Chain(kSetFlagTemplate, {[=](CDataRecord& r) {
                             Set(r, 267, CNumberField<ULONG>(cell));
                             Set(r, 268, CNumberField<ULONG>(0));
                           }});
      }
      file.SetHeader(21, file.Chain(kSetEventTemplate, {[&](CDataRecord& record) {
                                      Set(record, 98, CNumberField<ULONG>(bars));
                                      Set(record, 277, CNumberField<ULONG>(flags));
                                      Set(record, 97, CNumberField<ULONG>(1));
                                    }}));
      file.Close();
    }
    EVENT_ARRAY read;
    for (const KCX_REPORT_TYPES type : c.views) ASSERT_NE(read.m_ChartStack->Add(type, -1), nullptr);
    ASSERT_EQ(Load(read), 0);
    ASSERT_EQ(read.Length(), 1);
    const std::vector<SetLook> looks = Looks(read[0]);
    ASSERT_EQ(looks.size(), c.views.size());
    EXPECT_EQ(looks[0].bar, c.bar);
    EXPECT_EQ(looks[1].flag, c.flag);
    if (looks.size() > 2) EXPECT_EQ(looks[2].bar, Rect());
    // Before set records every set takes the event's show flag.
    for (const SetLook& look : looks) EXPECT_EQ(look.useable, 1u);
  }
}

TEST_F(GraphicSetsTest, ReadingObjectsIntoAListWithoutEventsFails) {
  docio_test::RecordFile(folder_, 768).Close();
  CKCXDataFile file(2);
  Open(file);
  EVENT_ARRAY none;
  const ARRAY<ULONG> heads;
  EXPECT_EQ(file.ReadEventGraphics(none, heads, heads, heads), -1);
}

}  // namespace
