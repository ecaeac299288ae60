// Damaged documents: every cut of a small whole document fails cleanly without allocating past the
// file's size, and a read that throws tells the user the file is corrupted.
#include <cstddef>
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/docio/document_io.h"
#include "core/events/column_type_conformance.h"
#include "platform/ui/message_box.h"
#include "tests/core/docio/host_document_fixture.h"
#include "tests/core/docio/pool_family_fixture.h"
#include "tests/support/watched_allocation.h"

namespace {

size_t g_largest = 0;
void Watch(std::size_t bytes) {
  if (bytes > g_largest) g_largest = bytes;
}

class DamagedDocumentTest : public docio_test::PoolFamilyTest {
 protected:
  void TearDown() override {
    testing_support::WatchAllocations(nullptr);
    RequestConformance()->Clear();
    PoolFamilyTest::TearDown();
  }
  // A whole document of one event and no stored view, every other family present, written and the library started afresh.
  std::string SmallDocument() {
    {
      docio_test::HostDocument host;
      docio_test::FillDocument(host, 1, false);
      // One column keeps the family at a record.
      host.columns.destroy();
      host.columns.Insert(docio_test::MakeColumn(88, VKEP_EventProperty::ST_INTEGER, L"Exhibit No.", 0));
      DocumentIoBlock block = host.Block();
      EXPECT_EQ(WriteKCXFile(Path().c_str(), 2, &block, nullptr, 0), 0);
    }
    Restart();
    return folder_.Get("doc");
  }
};

// Every cut is tried: the cuts are split into eighths only so that the suite's shards share them.
constexpr size_t kEighths = 8;
class EveryCutTest : public DamagedDocumentTest, public testing::WithParamInterface<size_t> {};

TEST_P(EveryCutTest, FailsWithoutAllocatingPastTheDocumentsSize) {
  const std::string whole = SmallDocument();
  ui::ScriptedMessageBoxes boxes;
  // The engine's stream buffer is the one allocation a file of any size makes.
  const size_t limit = std::max<size_t>(CDataPool::kBufferBytes, whole.size());
  const size_t first = whole.size() * GetParam() / kEighths, end = whole.size() * (GetParam() + 1) / kEighths;
  // One set of host objects takes every read, as a host that opens one damaged file after another.
  docio_test::HostDocument read;
  for (size_t cut = first; cut < end; ++cut) {
    folder_.Put("doc", whole.substr(0, cut));
    read.events.Clear();
    DocumentIoBlock block = read.Block();
    g_largest = 0;
    testing_support::WatchAllocations(Watch);
    const int result = ReadKCXFile(Path().c_str(), 2, &block, nullptr, 0);
    testing_support::WatchAllocations(nullptr);
    ASSERT_NE(result, 0) << "cut at " << cut;
    ASSERT_LE(g_largest, limit) << "cut at " << cut;
  }
}
INSTANTIATE_TEST_SUITE_P(Eighths, EveryCutTest, testing::Range(size_t{0}, kEighths));

TEST_F(DamagedDocumentTest, AReadThatThrowsShowsTheCorruptedMessageAndFails) {
  SmallDocument();
  ui::ScriptedMessageBoxes boxes;
  docio_test::HostDocument read;
  DocumentIoBlock block = read.Block();
  // A cut inside the event records makes the engine throw on a record that runs past the file's end.
  std::string bytes = folder_.Get("doc");
  bytes.resize(bytes.size() - 10);
  folder_.Put("doc", bytes);
  EXPECT_EQ(ReadKCXFile(Path().c_str(), 2, &block, nullptr, 0), -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"File: " + Path() + L" is corrupted! \n Load failed. ");
}

TEST_F(DamagedDocumentTest, AnExceptionOutsideTheEngineEndsTheReadTheSameWay) {
  {
    docio_test::HostDocument host;
    docio_test::FillDocument(host, 1, false);
    // A kind the column catalogue lacks makes it throw std::out_of_range while the read runs.
    host.importColumns[0].m_nFieldType = static_cast<VKEP_EventProperty::SUBTYPE>(77);
    DocumentIoBlock block = host.Block();
    ASSERT_EQ(WriteKCXFile(Path().c_str(), 2, &block, nullptr, 0), 0);
  }
  Restart();
  ui::ScriptedMessageBoxes boxes;
  docio_test::HostDocument read;
  DocumentIoBlock block = read.Block();
  EXPECT_EQ(ReadKCXFile(Path().c_str(), 2, &block, nullptr, 0), -1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"File: " + Path() + L" is corrupted! \n Load failed. ");
  EXPECT_EQ(read.events.Length(), 1);  // what was read before stays with the host
}

}  // namespace
