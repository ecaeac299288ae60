// Writing record files: the bytes of every layout against ones written down by hand, chains, the
// header rewrite at Close, and saves that fail leaving the old file as it was.
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "core/foundations/buff_file_stream.h"
#include "core/schema/data_pool.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/read_write_error.h"
#include "tests/support/scratch_folder.h"

using record_test::Hex;
using record_test::Schema;
using record_test::Set;
using testing_support::ErrorOf;
using testing_support::ScratchFolder;

namespace {

class DataPoolWriteTest : public ::testing::Test {
 protected:
  // Opens a pool over the scratch file "out" for writing at the version.
  std::unique_ptr<CDataPool> Writing(uint32_t version, bool withSeven = true) {
    auto pool = schema_.Pool(withSeven);
    EXPECT_EQ(pool->Open(Path().c_str(), L"ABC", version, CDataPool::kModeWrite), 0);
    return pool;
  }
  std::wstring Path() const { return folder_.Wide("out"); }
  std::string Written() const { return folder_.Get("out"); }
  CDataRecord Seven(uint16_t number, const wchar_t* text) const {
    CDataRecord record(schema_.seven);
    Set(record, 3, record_test::UShort(number));
    Set(record, 9, CMemoField(text));
    Set(record, 12, record_test::Long(-7));  // ends at version 300: never in a version-768 file
    return record;
  }
  CDataRecord Eight(uint8_t number) const {
    CDataRecord record(schema_.eight);
    Set(record, 1, record_test::Byte(number));
    return record;
  }

  Schema schema_;
  ScratchFolder folder_;
};

TEST_F(DataPoolWriteTest, InterleavedChainsGiveTheBytesOfTheFormat) {
  auto pool = Writing(768);
  CDataRecord a = Seven(0x0102, L"ab"), x = Eight(0x55), b = Seven(0xBEEF, L"");
  uint32_t head = 0, other = 0;
  ASSERT_EQ(pool->WriteFirstRecord(a, &head), 0);
  ASSERT_EQ(pool->WriteFirstRecord(x, &other), 0);
  ASSERT_EQ(pool->WriteNextRecord(b), 0);
  EXPECT_EQ(head, record_test::kRecordA);
  EXPECT_EQ(other, record_test::kRecordX);
  Set(*pool->GetHeaderRecord(), Schema::kHead, record_test::Ulong(head));
  // Nothing reaches the target before Close.
  EXPECT_FALSE(std::filesystem::exists(folder_.Native("out")));
  ASSERT_EQ(pool->Close(), 0);
  const std::string bytes = Written();
  ASSERT_EQ(bytes.size(), 0x10Bu);
  EXPECT_EQ(bytes, record_test::GoldenFile());
  // The header size names the first record.
  EXPECT_EQ(record_test::GetU32(bytes, 0x62), record_test::kRecordA);
  EXPECT_EQ(pool->GetHeader().m_nHeaderSize, record_test::kRecordA);
}

TEST_F(DataPoolWriteTest, TheHeaderRecordAtOpenHoldsTheValuesSetBefore) {
  auto pool = schema_.Pool();
  Set(*pool->GetHeaderRecord(), Schema::kHead, record_test::Ulong(0x11223344));
  ASSERT_EQ(pool->Open(Path().c_str(), L"ABC", 768, CDataPool::kModeWrite), 0);
  // Closing rewrites it with the null chain head the Open reset did not touch.
  ASSERT_EQ(pool->Close(), 0);
  EXPECT_EQ(record_test::GetU32(Written(), record_test::kHeadData), 0x11223344u);
}

// Layouts by version: the record head loses its template id before 259 and the header block its
// record up to 256; the description is carried from 258 and the chain head from 261. At 257 the
// header record would hold no field, which no reader could take back: the save is refused.
TEST_F(DataPoolWriteTest, OlderVersionsGiveTheirOwnLayouts) {
  struct Case {
    uint32_t version;
    const char* bytes;
  };
  const Case cases[] = {
      {256, "00010000 2C000000 00000000"},
      {258, "02010000 | 00000000 00000000 00000000 24000000"
            "00000000 00000000 07000000 00000000 00000000"
            "50000000 00000000"},
      {259, "03010000 | 00000000 00000000 00000000 26000000 0200"
            "00000000 00000000 07000000 00000000 00000000"
            "52000000 00000000"},
      {300, "2C010000 | 00000000 00000000 00000000 3E000000 0200"
            "00000000 4A000000 07000000 00000000 00000000"
            "36000000 00000000 15000000 00000000 04000000 | FFFFFFFF"
            "6A000000 00000000"},
  };
  for (const Case& c : cases) {
    auto pool = Writing(c.version, false);
    ASSERT_EQ(pool->Close(), 0) << c.version;
    EXPECT_EQ(Written(), record_test::TypeIdAbc() + Hex(c.bytes)) << c.version;
  }
  folder_.Put("out", "old");
  auto pool = schema_.Pool();
  EXPECT_EQ(pool->Open(Path().c_str(), L"ABC", 257, CDataPool::kModeWrite), -1);
  EXPECT_FALSE(pool->IsOpen());
  EXPECT_EQ(Written(), "old");
}

TEST_F(DataPoolWriteTest, RecordsOfAnOldVersionCarryTheFieldsInRange) {
  // Version 259: field 3 and field 12, no memo (from 260), no field 5 (an empty range).
  auto pool = Writing(259);
  CDataRecord a = Seven(0x0102, L"ab");
  uint32_t head = 0;
  ASSERT_EQ(pool->WriteFirstRecord(a, &head), 0);
  ASSERT_EQ(pool->Close(), 0);
  EXPECT_EQ(head, 0x52u);
  EXPECT_EQ(Written().substr(head), Hex("00000000 00000000 00000000 40000000 0700"
                                        "00000000 7A000000 03000000 00000000 02000000 | 0201"
                                        "64000000 00000000 0C000000 00000000 04000000 | F9FFFFFF"));
}

TEST_F(DataPoolWriteTest, SeparateChainsAndANextRecordWithoutAFirst) {
  auto pool = Writing(768);
  CDataRecord x = Eight(1);
  uint32_t first = 0, second = 0;
  ASSERT_EQ(pool->WriteNextRecord(x), 0);  // no first record yet: previous link 0, nothing patched
  ASSERT_EQ(pool->WriteFirstRecord(x, &first), 0);
  ASSERT_EQ(pool->WriteFirstRecord(x, &second), 0);
  ASSERT_EQ(pool->Close(), 0);
  const std::string bytes = Written();
  EXPECT_EQ(first, 0x6Au + 0x27u);
  EXPECT_EQ(second, first + 0x27u);
  for (uint32_t at : {0x6Au, first, second}) {
    EXPECT_EQ(record_test::GetU32(bytes, at), 0u) << at;
    EXPECT_EQ(record_test::GetU32(bytes, at + 4), 0u) << at;
  }
}

// A text too large to be composed with the record goes to the file between the values around it,
// and the record after it starts where it ends.
TEST_F(DataPoolWriteTest, ALargeTextLiesBetweenTheValuesAroundIt) {
  // Version 300: fields 3, 9 and 12.
  auto pool = Writing(300);
  const std::wstring large(70000, L'x');
  CDataRecord a = Seven(0x0102, large.c_str()), b = Seven(0xBEEF, L"");
  uint32_t head = 0;
  ASSERT_EQ(pool->WriteFirstRecord(a, &head), 0);
  ASSERT_EQ(pool->WriteNextRecord(b), 0);
  ASSERT_EQ(pool->Close(), 0);
  const auto u32 = [](uint32_t value) {
    std::string bytes(4, '\0');
    record_test::PutU32(bytes, 0, value);
    return bytes;
  };
  const uint32_t n = 70000, memo = head + 40, last = memo + 20 + n, second = head + 84 + n;
  const std::string first = u32(0) + u32(second) + u32(0) + u32(84 + n) + Hex("0700") +
                            u32(0) + u32(memo) + u32(3) + u32(0) + u32(2) + Hex("0201") +
                            u32(head + 18) + u32(last) + u32(9) + u32(0) + u32(n) + std::string(n, 'x') +
                            u32(memo) + u32(0) + u32(12) + u32(0) + u32(4) + Hex("F9FFFFFF");
  const std::string after = u32(head) + u32(0) + u32(0) + u32(84) + Hex("0700") +
                            u32(0) + u32(second + 40) + u32(3) + u32(0) + u32(2) + Hex("EFBE") +
                            u32(second + 18) + u32(second + 60) + u32(9) + u32(0) + u32(0) +
                            u32(second + 40) + u32(0) + u32(12) + u32(0) + u32(4) + Hex("F9FFFFFF");
  EXPECT_EQ(Written().substr(head), first + after);
}

class ShortValue : public CFieldData {
 public:
  int Read(SeekableStream*, int64_t, uint32_t) override { return 0; }
  int Write(Stream* stream, uint32_t) override { return stream->Write("x", 1, 1) == 1 ? 0 : -1; }
  int64_t Size(uint32_t) override { return 2; }  // one byte more than it writes
  CFieldData* NewCopy() override { return new ShortValue(*this); }
};

// Each case fails one record write; the pool refuses to put the file in place at Close.
TEST_F(DataPoolWriteTest, AFailedRecordLeavesTheOldFileAsItWas) {
  CDataRecordTemplate empty(9), short_(10), stranger(11);
  empty.AddField(record_test::Slot<record_test::Byte>(300, 400, 1));  // nothing in range at 768
  short_.AddField(record_test::Slot<ShortValue>(258, 768, 1));
  const std::vector<const CDataRecordTemplate*> list = {&empty, &short_, &schema_.eight};
  for (const CDataRecordTemplate* failing : {&empty, &short_, &stranger}) {
    folder_.Put("out", "old");
    CDataPool pool(&schema_.header, list);
    ASSERT_EQ(pool.Open(Path().c_str(), L"ABC", 768, CDataPool::kModeWrite), 0);
    CDataRecord record(*failing);
    EXPECT_EQ(pool.WriteFirstRecord(record), -1) << failing->GetTemplateId();
    CDataRecord good = Eight(1);
    EXPECT_EQ(pool.WriteFirstRecord(good), 0);  // a later record that succeeds does not mend the file
    EXPECT_EQ(pool.Close(), -1) << failing->GetTemplateId();
    EXPECT_EQ(Written(), "old") << failing->GetTemplateId();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
  }
}

TEST_F(DataPoolWriteTest, ASaveThatIsNeverClosedLeavesTheOldFile) {
  folder_.Put("out", "old");
  {
    auto pool = Writing(768);
    CDataRecord x = Eight(1);
    ASSERT_EQ(pool->WriteFirstRecord(x), 0);
  }
  EXPECT_EQ(Written(), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

TEST_F(DataPoolWriteTest, AHeaderRecordThatChangedSizeIsNotRewritten) {
  CDataRecordTemplate header(2);
  header.AddField(record_test::Slot<CMemoField>(258, 768, 7));
  folder_.Put("out", "old");
  CDataPool pool(&header, {});
  ASSERT_EQ(pool.Open(Path().c_str(), L"ABC", 768, CDataPool::kModeWrite), 0);
  Set(*pool.GetHeaderRecord(), 7, CMemoField(L"longer now"));
  EXPECT_EQ(pool.Close(), -1);
  EXPECT_EQ(Written(), "old");
}

// The file-size limit stops the save part-way; the target keeps its old bytes.
TEST_F(DataPoolWriteTest, ASaveStoppedByTheFileSizeLimitKeepsTheOldFile) {
  folder_.Put("out", "old");
  auto pool = Writing(768);
  struct Limit {
    rlimit before{};
    sighandler_t handler;
    Limit() : handler(signal(SIGXFSZ, SIG_IGN)) {
      getrlimit(RLIMIT_FSIZE, &before);
      rlimit lowered = before;
      lowered.rlim_cur = 64 * 1024;
      setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~Limit() {
      setrlimit(RLIMIT_FSIZE, &before);
      signal(SIGXFSZ, handler);
    }
  } limit;
  CDataRecord a = Seven(1, std::wstring(1000, L'z').c_str());
  // The limit is met when the buffer goes out: inside a memo, which reports -1, or in the engine,
  // which lets the exception through.
  bool failed = false;
  const int error = ErrorOf([&] {
    for (int i = 0; i < 20000 && !failed; ++i) failed = pool->WriteFirstRecord(a) != 0;
  });
  EXPECT_TRUE(failed || error == EFBIG) << error;
  EXPECT_EQ(pool->Close(), -1);
  EXPECT_FALSE(pool->IsOpen());
  EXPECT_EQ(Written(), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()), {}), 1);
}

}  // namespace

// Places the write position near the 2 GB limit without writing the bytes before it.
class DataPoolProbe {
 public:
  static void SeekWrite(CDataPool& pool, uint32_t position) {
    ASSERT_EQ(pool.m_pStream->Seek(static_cast<int32_t>(position), SEEK_SET), 0);
    pool.m_nPosition = position;
  }
};

namespace {

TEST_F(DataPoolWriteTest, ARecordPastTheTwoGigabyteLimitFailsBeforeItIsWritten) {
  folder_.Put("out", "old");
  auto pool = Writing(768);
  CDataRecord x = Eight(1);  // 0x27 bytes
  DataPoolProbe::SeekWrite(*pool, CDataPool::kMaxFileBytes - 0x27);
  ASSERT_EQ(pool->WriteFirstRecord(x), 0);  // ends exactly at the limit
  EXPECT_EQ(ErrorOf([&] { pool->WriteNextRecord(x); }), EFBIG);
  EXPECT_EQ(pool->Close(), -1);
  EXPECT_EQ(Written(), "old");
}

TEST_F(DataPoolWriteTest, ATargetThatCannotBeCreatedThrows) {
  auto pool = schema_.Pool();
  const std::wstring inMissingFolder = folder_.Wide("missing/out");
  EXPECT_EQ(ErrorOf([&] { pool->Open(inMissingFolder.c_str(), L"ABC", 768, CDataPool::kModeWrite); }), ENOENT);
  EXPECT_FALSE(pool->IsOpen());
}

}  // namespace
