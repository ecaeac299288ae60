// Reading record files written down by hand: chains both ways, versions, templates the pool does not
// know, and damaged files that must fail cleanly.
#include <cerrno>

#include <gtest/gtest.h>

#include "core/schema/blob_field.h"
#include "core/schema/data_pool.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/read_write_error.h"
#include "tests/support/scratch_folder.h"

using record_test::GetU32;
using record_test::Hex;
using record_test::kRecordA;
using record_test::kRecordB;
using record_test::kRecordX;
using record_test::PutU32;
using record_test::Schema;
using testing_support::ErrorOf;
using testing_support::ScratchFolder;

namespace {

class DataPoolReadTest : public ::testing::Test {
 protected:
  std::unique_ptr<CDataPool> Reading(const std::string& bytes, bool withSeven = true, bool withEight = true) {
    folder_.Put("in", bytes);
    auto pool = schema_.Pool(withSeven, withEight);
    EXPECT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
    return pool;
  }
  static uint16_t Number(CDataRecord* record) {
    return record->GetFieldData<record_test::UShort>(3)->GetValue();
  }
  static uint32_t Head(CDataPool& pool) {
    return pool.GetHeaderRecord()->GetFieldData<record_test::Ulong>(Schema::kHead)->GetValue();
  }

  Schema schema_;
  ScratchFolder folder_;
};

TEST_F(DataPoolReadTest, InterleavedChainsReadForwardsAndBackwards) {
  auto pool = Reading(record_test::GoldenFile());
  EXPECT_EQ(std::string(pool->GetHeader().m_szTypeId, 3), "ABC");
  EXPECT_EQ(pool->GetHeader().m_nVersion, 768u);
  EXPECT_EQ(pool->GetHeader().m_nHeaderSize, kRecordA);
  ASSERT_EQ(Head(*pool), kRecordA);

  CDataRecord* a = pool->ReadChainHead(Head(*pool));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetTemplateId(), 7);
  EXPECT_EQ(a->m_nPosition, kRecordA);
  EXPECT_EQ(Number(a), 0x0102);
  EXPECT_EQ(a->GetFieldData<CMemoField>(9)->GetValue(), L"ab");
  // Not in a version-768 file: the null values.
  EXPECT_EQ(a->GetFieldData<record_test::Long>(12)->GetValue(), -1);
  EXPECT_EQ(a->GetFieldData<record_test::Byte>(5)->GetValue(), 255);

  CDataRecord* b = pool->ReadNextRecord();  // past X, which lies between them
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->m_nPosition, kRecordB);
  EXPECT_EQ(Number(b), 0xBEEF);
  EXPECT_EQ(b->GetFieldData<CMemoField>(9)->GetValue(), L"");
  EXPECT_EQ(pool->ReadNextRecord(), nullptr);

  CDataRecord* back = pool->ReadPreviousRecord();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_nPosition, kRecordA);
  EXPECT_EQ(Number(back), 0x0102);
  EXPECT_EQ(pool->ReadPreviousRecord(), nullptr);

  CDataRecord* x = pool->ReadRecordAt(kRecordX);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->GetTemplateId(), 8);
  EXPECT_EQ(x->GetFieldData<record_test::Byte>(1)->GetValue(), 0x55);
  // 0 reads at the current position: right behind X lies B.
  CDataRecord* here = pool->ReadRecordAt(0);
  ASSERT_NE(here, nullptr);
  EXPECT_EQ(here->m_nPosition, kRecordB);
  EXPECT_EQ(pool->Close(), 0);
}

// A record lies in the stream's buffer, or across its edge: a chain of some megabytes crosses the
// edge a few times, inside heads and inside fields, and reads the same throughout, both ways.
TEST_F(DataPoolReadTest, AChainLongerThanTheStreamBufferReadsTheSameThroughout) {
  const auto text = [](int i) { return std::wstring(static_cast<size_t>(i % 311), static_cast<wchar_t>(L'a' + i % 26)); };
  constexpr int kRecords = 24000;  // about 5 MB
  {
    auto pool = schema_.Pool();
    ASSERT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeWrite), 0);
    CDataRecord record(schema_.seven);
    uint32_t head = 0;
    for (int i = 0; i < kRecords; ++i) {
      record_test::Set(record, 3, record_test::UShort(static_cast<uint16_t>(i)));
      record_test::Set(record, 9, CMemoField(text(i).c_str()));
      ASSERT_EQ(i == 0 ? pool->WriteFirstRecord(record, &head) : pool->WriteNextRecord(record), 0);
    }
    record_test::Set(*pool->GetHeaderRecord(), Schema::kHead, record_test::Ulong(head));
    ASSERT_EQ(pool->Close(), 0);
  }
  ASSERT_GT(folder_.Get("in").size(), 2u * CDataPool::kBufferBytes);
  auto pool = schema_.Pool();
  ASSERT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
  int i = 0;
  for (CDataRecord* r = pool->ReadChainHead(Head(*pool)); r; r = pool->ReadNextRecord(), ++i) {
    ASSERT_EQ(Number(r), static_cast<uint16_t>(i));
    ASSERT_EQ(r->GetFieldData<CMemoField>(9)->GetValue(), text(i).c_str()) << i;
  }
  EXPECT_EQ(i, kRecords);
  for (CDataRecord* r = pool->ReadPreviousRecord(); r; r = pool->ReadPreviousRecord()) {
    --i;
    ASSERT_EQ(Number(r), static_cast<uint16_t>(i - 1));
    ASSERT_EQ(r->GetFieldData<CMemoField>(9)->GetValue(), text(i - 1).c_str()) << i - 1;
  }
  EXPECT_EQ(i, 1);
  EXPECT_EQ(pool->Close(), 0);
}

// A chain head that points nowhere is no chain, and no error.
TEST_F(DataPoolReadTest, HeadsThatPointNowhereReadAsNoRecord) {
  auto pool = Reading(record_test::GoldenFile());
  for (uint32_t head : {0u, CDataPool::kNoRecord, 0x10Bu, 0x7FFFFFFFu, 0x10u}) {
    EXPECT_EQ(pool->ReadChainHead(head), nullptr) << head;
    EXPECT_EQ(pool->ReadRecordAt(head == 0 ? 0x10B : head), nullptr) << head;
  }
}

TEST_F(DataPoolReadTest, RecordsOfTemplatesThePoolLacksAreSkippedAlongTheirChain) {
  std::string bytes = record_test::GoldenFile();
  // Without template 7, A's chain holds nothing the pool knows.
  auto without = Reading(bytes, false, true);
  EXPECT_EQ(without->ReadRecordAt(kRecordA), nullptr);
  // With A's next link aimed at X, the walk reaches it.
  PutU32(bytes, kRecordA + 4, kRecordX);
  without = Reading(bytes, false, true);
  CDataRecord* x = without->ReadRecordAt(kRecordA);
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->m_nPosition, kRecordX);
}

// A newer file is refused once its header block is read: its header record gives the fields this
// reader knows wherever they lie, and passes over the ones its writer added. A file this reader reads
// has to know every field it holds.
TEST_F(DataPoolReadTest, ANewerFileGivesItsVersionWithTheHeaderFieldsThisReaderKnows) {
  std::string bytes = record_test::GoldenFile();
  PutU32(bytes, 0x36 + 8, 999);  // the first field of the header record is one nobody here has heard of
  const struct {
    uint32_t version;
    int result;
    bool newer;
  } cases[] = {{769, 769, true}, {0xFFFFFFFF, -1, true}, {768, -1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    PutU32(bytes, 32, c.version);
    folder_.Put("in", bytes);
    auto pool = schema_.Pool();
    EXPECT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), c.result);
    EXPECT_FALSE(pool->IsOpen());
    EXPECT_EQ(pool->HasNewerHeader(), c.newer);
    if (!c.newer) continue;
    EXPECT_EQ(std::string(pool->GetHeader().m_szTypeId, 3), "ABC");
    EXPECT_EQ(pool->GetHeader().m_nVersion, c.version);
    EXPECT_EQ(pool->GetHeader().m_nHeaderSize, kRecordA);
    EXPECT_EQ(Head(*pool), kRecordA);
  }
}

TEST_F(DataPoolReadTest, ANewerFileCutInItsHeaderBlockFailsAsDamaged) {
  std::string bytes = record_test::GoldenFile();
  PutU32(bytes, 32, 769);
  auto pool = schema_.Pool();
  // In the header record's last field, and in the header size behind the record.
  for (size_t length : {size_t{0x50}, size_t{0x64}}) {
    SCOPED_TRACE(length);
    folder_.Put("in", bytes.substr(0, length));
    EXPECT_NE(ErrorOf([&] { pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead); }), -1);
    EXPECT_FALSE(pool->IsOpen());
    EXPECT_FALSE(pool->HasNewerHeader());
  }
  // What a newer file left is gone with the next open.
  folder_.Put("in", bytes);
  ASSERT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 769);
  EXPECT_TRUE(pool->HasNewerHeader());
  folder_.Put("in", record_test::GoldenFile());
  ASSERT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
  EXPECT_FALSE(pool->HasNewerHeader());
}

TEST_F(DataPoolReadTest, AVersion256FileGivesTheHeaderRecordsNullValues) {
  auto pool = schema_.Pool();
  record_test::Set(*pool->GetHeaderRecord(), Schema::kHead, record_test::Ulong(5));
  folder_.Put("in", record_test::TypeIdAbc() + Hex("00010000 2C000000 00000000"));
  ASSERT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
  EXPECT_EQ(Head(*pool), CDataPool::kNoRecord);
  EXPECT_EQ(pool->GetHeader().m_nHeaderSize, 44u);
}

// Before 259 a record carries no template id and is template 1.
TEST_F(DataPoolReadTest, ARecordBeforeVersion259IsTemplateOne) {
  CDataRecordTemplate one(1);
  one.AddField(record_test::Slot<record_test::Byte>(258, 768, 4));
  const std::vector<const CDataRecordTemplate*> list = {&schema_.seven, &one};
  CDataPool pool(&schema_.header, list);
  folder_.Put("in", record_test::TypeIdAbc() +
                        Hex("02010000 | 00000000 00000000 00000000 24000000"
                            "00000000 00000000 07000000 00000000 00000000"
                            "50000000 00000000"
                            /* 0x50 */ "00000000 00000000 00000000 25000000"
                            "00000000 00000000 04000000 00000000 01000000 | 2A"));
  ASSERT_EQ(pool.Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
  CDataRecord* record = pool.ReadRecordAt(0x50);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->GetTemplateId(), 1);
  EXPECT_EQ(record->GetFieldData<record_test::Byte>(4)->GetValue(), 0x2A);
}

// A field that first comes in a later version than the file's keeps its null value, each time the
// layout is used, and the fields before it still read.
TEST_F(DataPoolReadTest, AFieldOfALaterVersionThanTheFileStaysNull) {
  CDataRecordTemplate one(1);
  one.AddField(record_test::Slot<record_test::Byte>(258, 768, 3));
  one.AddField(record_test::Slot<record_test::Byte>(259, 768, 4));
  const std::vector<const CDataRecordTemplate*> list = {&schema_.seven, &one};
  CDataPool pool(&schema_.header, list);
  folder_.Put("in", record_test::TypeIdAbc() +
                        Hex("02010000 | 00000000 00000000 00000000 24000000"
                            "00000000 00000000 07000000 00000000 00000000"
                            "50000000 00000000"
                            /* 0x50 */ "00000000 00000000 00000000 3A000000"
                            /* 0x60 */ "00000000 75000000 03000000 00000000 01000000 | 2A"
                            /* 0x75 */ "60000000 00000000 04000000 00000000 01000000 | 2B"));
  ASSERT_EQ(pool.Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
  for (int pass = 0; pass < 2; ++pass) {
    CDataRecord* record = pool.ReadRecordAt(0x50);
    ASSERT_NE(record, nullptr) << pass;
    EXPECT_EQ(record->GetFieldData<record_test::Byte>(3)->GetValue(), 0x2A) << pass;
    EXPECT_EQ(record->GetFieldData<record_test::Byte>(4)->GetValue(), record_test::Byte().GetValue()) << pass;
  }
}

// A number reads its own width whatever the data size says; the next field is found by its link.
TEST_F(DataPoolReadTest, AFieldLongerThanItsValueDoesNotShiftTheNext) {
  std::string bytes = record_test::GoldenFile();
  // Field 3 of A claims 4 bytes of data; its value is still the first two.
  PutU32(bytes, 0x7C + 16, 4);
  auto pool = Reading(bytes);
  CDataRecord* a = pool->ReadRecordAt(kRecordA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Number(a), 0x0102);
  EXPECT_EQ(a->GetFieldData<CMemoField>(9)->GetValue(), L"ab");
}

// A field that claims no data, linked to the next field's head right after its own: its number takes
// the first bytes of that head, and the next field still reads from its link.
TEST_F(DataPoolReadTest, AFieldShorterThanItsValueDoesNotShiftTheNext) {
  const std::string bytes = record_test::GoldenFile().substr(0, kRecordA) +
                            Hex(/* 0x6A record A */ "00000000 00000000 00000000 3C000000 0700"
                                /* 0x7C field 3 */ "00000000 90000000 03000000 00000000 00000000"
                                /* 0x90 field 9 */ "7C000000 00000000 09000000 00000000 02000000 | 6162");
  auto pool = Reading(bytes);
  CDataRecord* a = pool->ReadRecordAt(kRecordA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Number(a), 0x007C);
  EXPECT_EQ(a->GetFieldData<CMemoField>(9)->GetValue(), L"ab");
}

// Patches to A that leave the structure sound but the content unreadable: reading A gives null. The
// field layout comes from the first record of a template read since Open, so some cases read B first.
TEST_F(DataPoolReadTest, UnreadableRecordsGiveNull) {
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    bool layoutFromB;
  } const cases[] = {
      {"a field id the template lacks", 0x92 + 8, 10, false},
      {"a field chain that ends early", 0x7C + 4, 0, true},
      {"a field id other than the layout's", 0x7C + 8, 9, true},
  };
  for (const Case& c : cases) {
    std::string bytes = record_test::GoldenFile();
    PutU32(bytes, c.at, c.value);
    auto pool = Reading(bytes);
    if (c.layoutFromB) {
      ASSERT_NE(pool->ReadRecordAt(kRecordB), nullptr) << c.what;
    }
    EXPECT_EQ(pool->ReadRecordAt(kRecordA), nullptr) << c.what;
    // A layout that failed is not kept: B still reads.
    EXPECT_NE(pool->ReadRecordAt(kRecordB), nullptr) << c.what;
  }
}

TEST_F(DataPoolReadTest, AHeaderRecordOfAnotherTemplateFailsTheOpen) {
  std::string bytes = record_test::GoldenFile();
  bytes[0x24 + 16] = 9;
  folder_.Put("in", bytes);
  auto pool = schema_.Pool();
  EXPECT_EQ(pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), -1);
  EXPECT_FALSE(pool->IsOpen());
}

// Damage the reader must stop at with the read/write exception: links that turn back or leave the
// file, sizes beyond what holds them. None may hang or allocate what a size claims.
TEST_F(DataPoolReadTest, DamagedLinksAndSizesFailCleanly) {
  enum Step { kAt, kNext, kPrevious };
  struct Case {
    const char* what;
    size_t at;
    uint32_t value;
    Step step;
  } const cases[] = {
      {"a next link to itself", kRecordA + 4, kRecordA, kNext},
      {"a next link backwards", kRecordA + 4, 0x6A - 1, kNext},
      {"a next link past the end", kRecordA + 4, 0x10B, kNext},
      {"a previous link to itself", kRecordB, kRecordB, kPrevious},
      {"a previous link forwards", kRecordB, 0x100, kPrevious},
      {"a previous link into the header", kRecordB, 0x30, kPrevious},
      {"a record size of 0xFFFFFFFF", kRecordA + 12, 0xFFFFFFFF, kAt},
      {"a record size below its head", kRecordA + 12, 17, kAt},
      {"a record cut by the end of the file", kRecordB + 12, 0x3D, kAt},
      {"a field link to itself", 0x7C + 4, 0x7C, kAt},
      {"a field link past its record", 0x7C + 4, 0xA8, kAt},
      {"a memo size of 0xFFFFFFFF", 0x92 + 16, 0xFFFFFFFF, kAt},
      {"a data size beyond its record", 0x7C + 16, 0x3E, kAt},
  };
  for (const Case& c : cases) {
    std::string bytes = record_test::GoldenFile();
    PutU32(bytes, c.at, c.value);
    auto pool = Reading(bytes);
    const int error = ErrorOf([&] {
      if (c.step == kAt) pool->ReadRecordAt(c.at < kRecordB ? kRecordA : kRecordB);
      if (c.step == kNext && pool->ReadRecordAt(kRecordA)) pool->ReadNextRecord();
      if (c.step == kPrevious && pool->ReadRecordAt(kRecordB)) pool->ReadPreviousRecord();
    });
    EXPECT_NE(error, -1) << c.what;
    // The damaged file is closed at once, its read-ahead stopped, and reads no more.
    EXPECT_FALSE(pool->IsOpen()) << c.what;
    EXPECT_EQ(pool->ReadRecordAt(kRecordA), nullptr) << c.what;
    EXPECT_EQ(pool->Close(), 0) << c.what;
  }
}

// The reader decodes numbers itself by the class each slot's value had when the file's field layout was
// taken; a slot given a value of another class since then reads through that class.
TEST_F(DataPoolReadTest, ASlotGivenAnotherClassOfValueReadsThroughThatClass) {
  auto pool = Reading(record_test::GoldenFile());
  CDataRecord* a = pool->ReadRecordAt(kRecordA);
  ASSERT_NE(a, nullptr);
  CMemoField text(L"x");
  a->GetField(3)->SetValue(text);
  CDataRecord* b = pool->ReadNextRecord();
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->GetFieldData<CMemoField>(3), nullptr);
  EXPECT_EQ(b->GetFieldData<CMemoField>(3)->GetValue(), L"\u00EF\u00BE");  // B's number 0xBEEF as text
}

// A value that throws leaves the values read before it in its record as they were read; it and those
// after it go back to their null values.
TEST_F(DataPoolReadTest, AValueThatThrowsKeepsTheValuesReadBeforeIt) {
  CDataRecordTemplate seven(7);  // fields 3 and 9 as a memo and two bytes: record B's 9 has none
  seven.AddField(record_test::Slot<CMemoField>(258, 768, 3));
  seven.AddField(record_test::Slot<CBlobField<uint8_t, 2>>(258, 768, 9));
  const std::vector<const CDataRecordTemplate*> list = {&seven};
  CDataPool pool(&schema_.header, list);
  folder_.Put("in", record_test::GoldenFile());
  ASSERT_EQ(pool.Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead), 0);
  CDataRecord* a = pool.ReadRecordAt(kRecordA);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(ErrorOf([&] { pool.ReadNextRecord(); }), ENODATA);
  EXPECT_EQ(a->GetFieldData<CMemoField>(3)->GetValue(), L"\u00EF\u00BE");  // B's 0xBEEF as text
  EXPECT_FALSE(pool.IsOpen());
}

// A number reads its whole width from its own record: one whose record ends part-way through its data
// (its data size 0, so that only the width tells) fails rather than taking the byte after the record.
TEST_F(DataPoolReadTest, ANumberCutByTheEndOfItsRecordFails) {
  std::string bytes = record_test::GoldenFile();
  PutU32(bytes, kRecordA + 12, 0x7C + 20 + 1 - kRecordA);  // one byte of field 3's two
  PutU32(bytes, 0x7C + 4, 0);                              // field 3 is the record's last
  PutU32(bytes, 0x7C + 16, 0);
  auto pool = Reading(bytes);
  EXPECT_EQ(ErrorOf([&] { pool->ReadRecordAt(kRecordA); }), ENODATA);
}

TEST_F(DataPoolReadTest, ARecordWithoutFieldsGivesNull) {
  std::string bytes = record_test::GoldenFile();
  PutU32(bytes, kRecordX + 12, 18);
  auto pool = Reading(bytes);
  EXPECT_EQ(pool->ReadRecordAt(kRecordX), nullptr);
}

// Every cut of the file either fails with the read/write exception or reads records that are the
// ones in the whole file; nothing else happens.
TEST_F(DataPoolReadTest, EveryTruncationFailsCleanly) {
  const std::string whole = record_test::GoldenFile();
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    folder_.Put("in", whole.substr(0, cut));
    auto pool = schema_.Pool();
    ErrorOf([&] {
      if (pool->Open(folder_.Wide("in").c_str(), L"ABC", 768, CDataPool::kModeRead) != 0) return;
      for (CDataRecord* r = pool->ReadChainHead(Head(*pool)); r; r = pool->ReadNextRecord()) {
        EXPECT_TRUE(r->m_nPosition == kRecordA || r->m_nPosition == kRecordB) << cut;
        EXPECT_EQ(Number(r), r->m_nPosition == kRecordA ? 0x0102 : 0xBEEF) << cut;
      }
      pool->ReadRecordAt(kRecordX);
    });
    EXPECT_EQ(pool->Close(), 0) << cut;
  }
}

}  // namespace
