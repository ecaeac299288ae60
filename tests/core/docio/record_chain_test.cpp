// The frame of the record families: chains read from their heads and written, pooled references by
// position, on records of the schema's own templates.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/record_chain.h"
#include "core/schema/kcx_data_file.h"
#include "core/schema/memo_field.h"
#include "core/styles/pools.h"
#include "tests/core/docio/document_file_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using docio_test::Set;
using Ulong = CNumberField<ULONG>;
using Long = CNumberField<LONG>;

// Templates and fields of the schema: colours (3) with their value (8) and head (header 22); bar events
// (12) with a colour position (14); events (1) with a name (4) and the head of their attachments (192);
// attachments (20) with a path (189).
constexpr int kColour = 3, kBar = 12, kEvent = 1, kAttachment = 20;
// Header field 21 holds the head of the event chain, as 22 does for the colours.
constexpr uint32_t kColourValue = 8, kChainColourHead = 22, kBarColour = 14, kEventName = 4, kAttachments = 192,
                   kEventHead = 21, kPath = 189;

// Gives each reading test the same small document and the offsets needed to aim at its records.
// SetUp writes it with the engine's own calls and not with ChainWriter, so the reading side is
// tested by itself. Tests then start a chain from a chosen head, or change a link in the file's
// bytes and read again.
class RecordChainTest : public testing_support::StartedLibrary {
 protected:
  // Colours 10, 20, 30; bar events naming colour positions 0, 2, 5 and -1; two events, the first with
  // attachments "a.pdf" and "b.pdf", the second with "c.pdf". Each record written by the engine.
  void SetUp() override {
    // The library has to be started before a CKCXDataFile is used.
    StartedLibrary::SetUp();
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, 768);
    CDataPool& pool = *file.GetPool();
    uint32_t colours = 0;
    for (ULONG value : {10u, 20u, 30u}) {
      CDataRecord& colour = *file.GetRecord(kColour);
      Set(colour, kColourValue, Ulong(value));
      // The head is still 0 only before the first record. WriteFirstRecord sets it to that
      // record's offset, and the later records are linked on with WriteNextRecord.
      ASSERT_EQ(colours == 0 ? pool.WriteFirstRecord(colour, &colours) : pool.WriteNextRecord(colour), 0);
    }
    // With three colours the valid positions are 0 to 2, so 5 lies past the table and -1 stands
    // for no reference.
    for (LONG position : {0, 2, 5, -1}) {
      CDataRecord& bar = *file.GetRecord(kBar);
      Set(bar, kBarColour, Long(position));
      ASSERT_EQ(m_nBars == 0 ? pool.WriteFirstRecord(bar, &m_nBars) : pool.WriteNextRecord(bar), 0);
    }
    // The attachments are written before the events because an event stores the head of its own
    // chain, which must be known by then. Finishing each chain before the next one starts also
    // keeps the links of different templates apart.
    std::vector<uint32_t> attachments;
    for (const std::vector<const wchar_t*>& paths : {std::vector{L"a.pdf", L"b.pdf"}, std::vector{L"c.pdf"}}) {
      // Starting again at 0 gives each event a chain of its own.
      uint32_t head = 0;
      for (const wchar_t* path : paths) {
        CDataRecord& attachment = *file.GetRecord(kAttachment);
        Set(attachment, kPath, CMemoField(path));
        ASSERT_EQ(head == 0 ? pool.WriteFirstRecord(attachment, &head) : pool.WriteNextRecord(attachment), 0);
      }
      attachments.push_back(head);
    }
    uint32_t events = 0;
    for (size_t i = 0; i < attachments.size(); ++i) {
      CDataRecord& event = *file.GetRecord(kEvent);
      Set(event, kEventName, CMemoField(i == 0 ? L"first" : L"second"));
      Set(event, kAttachments, Ulong(attachments[i]));
      ASSERT_EQ(i == 0 ? pool.WriteFirstRecord(event, &events) : pool.WriteNextRecord(event), 0);
    }
    // The heads go into the header before Close, while the document can still be written. The bar
    // chain gets no header field, so m_nBars is the only way to find it.
    Set(*pool.GetHeaderRecord(), kChainColourHead, Ulong(colours));
    Set(*pool.GetHeaderRecord(), kEventHead, Ulong(events));
    ASSERT_EQ(pool.Close(), 0);
    // Taken after Close, when the file has its final length; the tests use it to build heads and
    // links at or beyond the end.
    m_nFileBytes = static_cast<uint32_t>(folder_.Get("doc").size());
    // The offsets of the colour records, as the engine follows their links.
    CKCXDataFile reader(2);
    Open(reader);
    for (CDataRecord* record = reader.GetPool()->ReadRecordAt(colours); record; record = reader.GetPool()->ReadNextRecord()) {
      m_Colours.push_back(record->m_nPosition);
    }
    ASSERT_EQ(m_Colours.size(), 3u);
  }
  void Open(CKCXDataFile& file) {
    CString text;
    ASSERT_EQ(file.Open(folder_.Wide("doc").c_str(), text), 0);
  }
  // The colour values of the chain from the head, and the chain's result.
  std::pair<int, std::vector<ULONG>> Colours(uint32_t head) {
    // Opened anew on each call, so that a link patched since the last call is seen.
    CKCXDataFile file(2);
    Open(file);
    std::vector<ULONG> values;
    const int result = record_chain::ReadChain(file, head, kColour, [&](CDataRecord& record) {
      values.push_back(record_chain::Number<ULONG>(record, kColourValue));
      return 0;
    });
    return {result, values};
  }
  // A record keeps the offset of its next record in the four bytes that start at its own offset
  // plus 4. They are overwritten in place, so the file's length and the other offsets stay valid.
  void PatchLink(uint32_t recordAt, uint32_t next) {
    std::string bytes = folder_.Get("doc");
    docio_test::PutU32(bytes, recordAt + 4, next);
    folder_.Put("doc", bytes);
  }

  testing_support::ScratchFolder folder_;
  std::vector<uint32_t> m_Colours;  // the colour records' offsets
  uint32_t m_nBars = 0;             // the bar chain's head
  uint32_t m_nFileBytes = 0;
};

using Values = std::vector<ULONG>;

TEST_F(RecordChainTest, AHeadOfNoChainReadsNothingAndAHeadLeadingNowhereFails) {
  // Three kinds of head give an empty result without an error: 0, kNoRecord, and a record of
  // another template. An offset where no record can stand is damage, whether it falls inside the
  // header, leaves only 10 bytes before the end, or lies at or past the end.
  const struct {
    const char* name;
    uint32_t head;
    int result;
    Values values;
  } cases[] = {
      {"0", 0, 0, {}},
      {"4294967295", CDataPool::kNoRecord, 0, {}},
      {"the first colour", m_Colours[0], 0, {10, 20, 30}},
      {"the second colour", m_Colours[1], 0, {20, 30}},
      {"a record of another template", m_nBars, 0, {}},
      {"inside the header", 40, record_chain::kDamaged, {}},
      {"too near the end for a record", m_nFileBytes - 10, record_chain::kDamaged, {}},
      {"the end of the file", m_nFileBytes, record_chain::kDamaged, {}},
      {"past the end of the file", 0x7FFFFFF0, record_chain::kDamaged, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [result, values] = Colours(c.head);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(RecordChainTest, ALinkThatLeadsNowhereOrBackFailsTheChainAndAnotherTemplateEndsIt) {
  const std::string written = folder_.Get("doc");
  // The first colour is visited before its link is followed, so 10 is in every result, even when
  // the chain then fails. Leading over a record is no error: the link to the third colour gives 10
  // and 30. The bar chain was written after the colours, so that link ends the chain by its
  // template and not by its direction.
  const struct {
    const char* name;
    uint32_t next;  // the first colour's next link
    int result;
    Values values;
  } cases[] = {
      {"past the end", m_nFileBytes + 8, record_chain::kDamaged, {10}},
      {"to itself", m_Colours[0], record_chain::kDamaged, {10}},
      {"back into the header", 40, record_chain::kDamaged, {10}},
      {"over a record", m_Colours[2], 0, {10, 30}},
      {"to a record of another template", m_nBars, 0, {10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The original bytes are put back first, so that each case differs from the written document
    // in one link only.
    folder_.Put("doc", written);
    PatchLink(m_Colours[0], c.next);
    const auto [result, values] = Colours(m_Colours[0]);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(RecordChainTest, TheVisitsFirstFailureEndsTheChain) {
  CKCXDataFile file(2);
  Open(file);
  int visits = 0;
  // The second visit returns 7, which ReadChain hands back unchanged, and the third colour is
  // never visited.
  EXPECT_EQ(record_chain::ReadChain(file, m_Colours[0], kColour, [&](CDataRecord&) { return ++visits == 2 ? 7 : 0; }), 7);
  EXPECT_EQ(visits, 2);
}

TEST_F(RecordChainTest, AChainBelowARecordReadInsideTheVisitKeepsTheOuterChainsPlace) {
  CKCXDataFile file(2);
  Open(file);
  std::vector<std::wstring> read;
  const int result = record_chain::ReadChain(file, record_chain::HeaderHead(file, kEventHead), kEvent, [&](CDataRecord& event) {
    read.push_back(record_chain::Field<CMemoField>(event, kEventName)->GetValue().str());
    // The inner chain is read through the same file while the outer one is still under way, so the
    // outer chain must find its own place again: after "b.pdf" comes "second". Returning the inner
    // result makes a failure among the attachments end the outer chain too.
    return record_chain::ReadChain(file, record_chain::ChainHead(event, kAttachments), kAttachment, [&](CDataRecord& attachment) {
      read.push_back(record_chain::Field<CMemoField>(attachment, kPath)->GetValue().str());
      return 0;
    });
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(read, (std::vector<std::wstring>{L"first", L"a.pdf", L"b.pdf", L"second", L"c.pdf"}));
}

TEST_F(RecordChainTest, AStoredPositionReadsBackThroughItsTableAndNothingOutsideIt) {
  CKCXDataFile file(2);
  Open(file);
  CAttributePool<COLORREF>& pool = GetPools()->m_Colors;
  // The colours must be read first and through the same file, because the positions in the bars
  // are resolved against the table this pass builds.
  ASSERT_EQ(record_chain::ReadPoolChain(file, record_chain::HeaderHead(file, kChainColourHead), kColour, pool,
                                        [](CDataRecord& record) { return record_chain::Number<ULONG>(record, kColourValue); }),
            0);
  std::vector<const COLORREF*> colours;
  ASSERT_EQ(record_chain::ReadChain(file, m_nBars, kBar, [&](CDataRecord& bar) {
              colours.push_back(pool.Get(record_chain::Reference<CColorID>(file, bar, kBarColour)));
              return 0;
            }),
            0);
  ASSERT_EQ(colours.size(), 4u);  // positions 0, 2, 5 of a chain of 3, and -1
  ASSERT_NE(colours[0], nullptr);
  ASSERT_NE(colours[1], nullptr);
  // Positions count from 0, so position 0 gives 10 and position 2 gives 30. Position 5 and -1
  // become identifiers for which the pool returns null.
  EXPECT_EQ(*colours[0], 10u);
  EXPECT_EQ(*colours[1], 30u);
  EXPECT_EQ(colours[2], nullptr);
  EXPECT_EQ(colours[3], nullptr);
}

// Tests the writing side by itself: documents are made with ChainWriter, closed, and read back by
// stepping through the engine's records without ReadChain. A mistake made in both the writer and
// the chain reader therefore cannot cancel out.
class ChainWriterTest : public testing_support::StartedLibrary {
 protected:
  void Create(CKCXDataFile& file) { ASSERT_EQ(file.Create(folder_.Wide("new").c_str(), L""), 0); }
  // The numbers of the field in the chain's records from the head, read back by the engine.
  template <class T>
  std::vector<T> Stored(uint32_t head, uint32_t field) {
    CKCXDataFile file(2);
    CString text;
    // EXPECT is used because a function that returns a value cannot contain ASSERT.
    EXPECT_EQ(file.Open(folder_.Wide("new").c_str(), text), 0);
    std::vector<T> values;
    for (CDataRecord* record = file.GetPool()->ReadRecordAt(head); record; record = file.GetPool()->ReadNextRecord()) {
      values.push_back(record_chain::Number<T>(*record, field));
    }
    return values;
  }
  uint32_t HeaderField(uint32_t field) {
    CKCXDataFile file(2);
    CString text;
    EXPECT_EQ(file.Open(folder_.Wide("new").c_str(), text), 0);
    return record_chain::HeaderHead(file, field);
  }

  testing_support::ScratchFolder folder_;
};

TEST_F(ChainWriterTest, WritesOneChainInOrderWithItsHeadInTheHeader) {
  ARRAY<ULONG> colours;
  for (ULONG value : {10u, 20u, 30u}) colours.Insert(value);
  const ARRAY<ULONG> none;
  uint32_t head = 0;
  {
    CKCXDataFile file(2);
    Create(file);
    record_chain::ChainWriter chain(file, kColour, kChainColourHead);
    // The callback may return nothing, as here, or an int whose first non-zero value stops the
    // chain, as in TheFirstFailureStopsTheChain.
    EXPECT_EQ(chain.WriteEach(colours, [](record_chain::ChainWriter& record, ULONG value) { record.Set(kColourValue, Ulong(value)); }), 0);
    // Kept for the checks after the block, where the file is closed and the head must equal the
    // one stored in the header.
    head = chain.Head();
    record_chain::ChainWriter empty(file, 7, 26);
    EXPECT_EQ(empty.WriteEach(none, [](record_chain::ChainWriter&, ULONG) {}), 0);
    EXPECT_EQ(empty.Head(), 0u);
    ASSERT_EQ(file.Close(), 0);
  }
  EXPECT_NE(head, 0u);
  EXPECT_EQ(HeaderField(kChainColourHead), head);
  EXPECT_EQ(HeaderField(26), CDataPool::kNoRecord);  // an empty chain leaves its field as Create marked it
  EXPECT_EQ(Stored<ULONG>(head, kColourValue), (Values{10, 20, 30}));
}

TEST_F(ChainWriterTest, AReferenceIsWrittenAsItsPoolPositionOrMinusOne) {
  CAttributePool<COLORREF>& pool = GetPools()->m_Colors;
  const CColorID first = pool.Add(0x112233), second = pool.Add(0x445566);
  CColorID dead, removed;
  {
    CAttributePool<COLORREF> local(true, nullptr);
    // The pool ends with this block, so the identifier outlives the pool it came from.
    dead = local.Add(1);
  }
  CAttributePool<COLORREF> shrinking(true, nullptr);
  removed = shrinking.Add(2);
  // The copy holds a second reference to the item, which is why Clear is called twice below.
  const CColorID holder = removed;
  shrinking.Clear();
  shrinking.Clear();  // both references dropped: the item is gone while the identifiers still name it
  ASSERT_EQ(shrinking.Length(), 0);
  const CColorID references[] = {second, CColorID(), dead, removed, first};
  uint32_t head = 0;
  {
    CKCXDataFile file(2);
    Create(file);
    // No header field is given, so the head is available only from Head().
    record_chain::ChainWriter chain(file, kBar);
    for (const CColorID& id : references) {
      chain.SetReference(kBarColour, id);
      ASSERT_EQ(chain.Write(), 0);
    }
    head = chain.Head();
    ASSERT_EQ(file.Close(), 0);
  }
  // The expected positions are asked from the pool instead of being written as 0 and 1, since the
  // shared pool may already hold other colours. The empty, dead and removed identifiers all become
  // -1.
  EXPECT_EQ(Stored<LONG>(head, kBarColour),
            (std::vector<LONG>{pool.GetIndexFromID(second), -1, -1, -1, pool.GetIndexFromID(first)}));
}

TEST_F(ChainWriterTest, TheFirstFailureStopsTheChain) {
  ARRAY<ULONG> colours;
  for (ULONG value : {10u, 20u, 30u}) colours.Insert(value);
  uint32_t head = 0;
  {
    CKCXDataFile file(2);
    Create(file);
    record_chain::ChainWriter chain(file, kColour, kChainColourHead);
    int filled = 0;
    EXPECT_EQ(chain.WriteEach(colours, [&](record_chain::ChainWriter& record, ULONG value) {
                record.Set(kColourValue, Ulong(value));
                // The 5 returned for the second colour comes before that record is written. Only
                // 10 reaches the file, and the third colour is not filled at all.
                return ++filled == 2 ? 5 : 0;
              }),
              5);
    EXPECT_EQ(filled, 2);
    head = chain.Head();
    // A template the schema lacks has no working record: nothing can be written.
    record_chain::ChainWriter nowhere(file, 4);
    filled = 0;
    // The callback runs once, because the missing record is noticed only when the first write is
    // tried; the -1 then stops the chain. The comma expression counts the call and returns 0, so
    // the failure cannot come from the callback.
    EXPECT_EQ(nowhere.WriteEach(colours, [&](record_chain::ChainWriter&, ULONG) { return ++filled, 0; }), -1);
    EXPECT_EQ(filled, 1);
    // A chain that was stopped does not prevent the save: the file closes with 0 and keeps the
    // record written before the failure.
    ASSERT_EQ(file.Close(), 0);
  }
  EXPECT_EQ(Stored<ULONG>(head, kColourValue), (Values{10}));
}

}  // namespace
