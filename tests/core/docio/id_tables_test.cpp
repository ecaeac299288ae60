// The ID tables of the pooled kinds: filled from a pool's chain, looked up by position, emptied by Close.
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/pool_lookups.h"
#include "core/docio/record_chain.h"
#include "core/schema/kcx_data_file.h"
#include "core/styles/pools.h"
#include "tests/core/docio/document_file_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"
#include "tests/support/watched_allocation.h"

namespace {

using docio_test::Set;

constexpr int kColourTemplate = 3;
constexpr uint32_t kColourField = 8, kColourHead = 22;
constexpr COLORREF kRed = 0x0000FF, kWhite = 0xFFFFFF;

class IdTablesTest : public testing_support::StartedLibrary {
 protected:
  // A document whose colour chain holds the colours, written record by record with the engine.
  void WriteColours(const std::vector<COLORREF>& colours) {
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "colours", docio_test::kTypeIdB, 768);
    CDataRecord& record = *file.GetRecord(kColourTemplate);
    uint32_t head = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
      Set(record, kColourField, CNumberField<ULONG>(colours[i]));
      ASSERT_EQ(i == 0 ? file.GetPool()->WriteFirstRecord(record, &head) : file.GetPool()->WriteNextRecord(record), 0);
    }
    Set(*file.GetPool()->GetHeaderRecord(), kColourHead, CNumberField<ULONG>(head));
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
  int ReadColours(CKCXDataFile& file) {
    CString text;
    EXPECT_EQ(file.Open(folder_.Wide("colours").c_str(), text), 0);
    return record_chain::ReadPoolChain(file, record_chain::HeaderHead(file, kColourHead), kColourTemplate, Colours(),
                                       [](CDataRecord& record) { return record_chain::Number<ULONG>(record, kColourField); });
  }
  static CAttributePool<COLORREF>& Colours() { return GetPools()->m_Colors; }

  testing_support::ScratchFolder folder_;
};

TEST_F(IdTablesTest, EqualValuesGiveEntriesNamingOneItemCountedOncePerRecord) {
  WriteColours({kRed, kWhite, kRed});
  const CColorID white = Colours().Add(kWhite);  // already pooled before the read
  const int32_t pooled = Colours().Length();
  CKCXDataFile file(2);
  ASSERT_EQ(ReadColours(file), 0);
  const ARRAY<CColorID>& table = file.IdTable<CColorID>();
  ASSERT_EQ(table.Length(), 3);
  EXPECT_EQ(table[0], table[2]);
  EXPECT_EQ(table[1], white);
  EXPECT_EQ(*Colours().Get(table[0]), kRed);
  EXPECT_EQ(Colours().Length(), pooled + 1);  // the file's white joined the one already pooled
  EXPECT_EQ(Colours().GetReferenceCount(table[0]), 2);
  EXPECT_EQ(Colours().GetReferenceCount(white), 2);

  EXPECT_EQ(file.Close(), 0);
  EXPECT_EQ(file.IdTable<CColorID>().Length(), 0);
  EXPECT_EQ(Colours().GetReferenceCount(white), 1);
  EXPECT_EQ(Colours().Length(), pooled);  // red was held by the table only
  EXPECT_FALSE(Colours().Find(kRed).IsValid());
}

TEST_F(IdTablesTest, APositionOutsideTheTableNamesNoItem) {
  WriteColours({kRed, kWhite, kRed});
  CKCXDataFile file(2);
  ASSERT_EQ(ReadColours(file), 0);
  const ARRAY<CColorID>& table = file.IdTable<CColorID>();
  for (int32_t outside : {-1, 3, 4, 0x7FFFFFFF}) {
    EXPECT_FALSE(record_chain::GetID(table, outside).IsValid()) << outside;
  }
  const CColorID second = record_chain::GetID(table, 1);
  EXPECT_EQ(second, table[1]);
  EXPECT_EQ(Colours().GetReferenceCount(second), 2);  // the table's and this one
  EXPECT_EQ(record_chain::GetIndex(second), Colours().GetIndexFromID(table[1]));
}

TEST_F(IdTablesTest, TheDestructorReleasesWhatTheTablesHold) {
  WriteColours({kRed});
  const int32_t pooled = Colours().Length();
  {
    CKCXDataFile file(2);
    ASSERT_EQ(ReadColours(file), 0);
    EXPECT_EQ(Colours().Length(), pooled + 1);
  }
  EXPECT_EQ(Colours().Length(), pooled);
}

// While armed, the one allocation of exactly this many bytes fails (and disarms).
size_t g_failingSize = 0;
void FailArmedSize(size_t bytes) {
  if (g_failingSize == 0 || bytes != g_failingSize) return;
  g_failingSize = 0;
  throw std::bad_alloc();
}

TEST_F(IdTablesTest, ATableThatCannotGrowFailsTheRead) {
  WriteColours({kRed, kWhite});
  const int32_t pooled = Colours().Length();
  CKCXDataFile file(2);
  // The table grows one element at a time: a block of one identifier and the count of its elements.
  g_failingSize = sizeof(CColorID) + sizeof(size_t);
  testing_support::WatchAllocations(FailArmedSize);
  const int result = ReadColours(file);
  testing_support::WatchAllocations(nullptr);
  const bool failed = g_failingSize == 0;
  g_failingSize = 0;
  ASSERT_TRUE(failed) << "the table never grew";
  EXPECT_EQ(result, -1);
  EXPECT_EQ(file.IdTable<CColorID>().Length(), 0);
  EXPECT_EQ(Colours().Length(), pooled);  // the value whose entry failed is released again
}

}  // namespace
