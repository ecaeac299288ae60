// A delimited import that finds no memory for one line: the line counts as read, and the rest imports.
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "core/events/event_array.h"
#include "core/import/delimited_text_importer.h"
#include "tests/core/import/import_test_files.h"
#include "tests/support/watched_allocation.h"

namespace {
// While armed, the one allocation of exactly this many bytes fails (and disarms).
size_t g_failingSize = 0;
void FailArmedSize(size_t bytes) {
  if (g_failingSize == 0 || bytes != g_failingSize) return;
  g_failingSize = 0;
  throw std::bad_alloc();
}

using namespace KcxTypes;

TEST(DelimitedImportMemory, LineWithoutMemoryIsReadAndReported) {
  const auto folder = import_test::TestFolder();
  // The long line's copy is the only allocation of its size: the whole text and the file's bytes are longer.
  const std::string longLine = std::string(100000, 'x') + "\t2002";
  import_test::WriteBytes(folder / "lines.txt", "First\t2001\n" + longLine + "\nThird\t2003\n");
  const auto errors = folder / "errors.txt";
  import::DelimitedTextImporter importer(import_test::Wide(folder / "lines.txt"), import_test::Wide(errors));
  const EVENT_PROPERTY columns[] = {EP_NAME, EP_START_DATE};
  EVENT_ARRAY events;
  g_failingSize = (longLine.size() + 1) * sizeof(wchar_t);
  testing_support::WatchAllocations(FailArmedSize);
  const bool result = importer.import(columns, 2, &events);
  testing_support::WatchAllocations(nullptr);
  const bool failed = g_failingSize == 0;
  g_failingSize = 0;
  ASSERT_TRUE(failed) << "the line's copy was never allocated";

  EXPECT_FALSE(result);
  EXPECT_EQ(importer.getRead(), 3);
  EXPECT_EQ(importer.getAccepted(), 2);
  EXPECT_EQ(importer.getRejected(), 0);
  ASSERT_EQ(events.Length(), 2);
  EXPECT_EQ(events[0].Extractor(EP_NAME), L"First");
  EXPECT_EQ(events[1].Extractor(EP_NAME), L"Third");
  EXPECT_EQ(import_test::ReadBytes(errors), "\x01Insufficient memory.\n");
}

}  // namespace
