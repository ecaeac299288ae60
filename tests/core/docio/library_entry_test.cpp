/*
 * Checks that the library's start-up is counted. StartUp returns the new count, the call that
 * reaches 1 creates the pools, and the ShutDown that returns to 0 removes them along with the
 * extracted copies of embedded files. The count and the pools belong to the whole process, so each
 * test must leave the count at 0 for the next one.
 */
#include "core/docio/library_entry.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/styles/embed_file_field.h"
#include "core/styles/pools.h"
#include "platform/text/encoding.h"
#include "tests/support/memory_stream.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing_support::LE;

// Extracts a small embedded file; the copy's native path.
std::filesystem::path ExtractSample() {
  const std::string content = "exhibit";
  // Lays out the length of the name with its ending zero (6), the name, the content's length (7)
  // and the content, 21 bytes in all.
  const std::string record = LE(uint32_t{6}) + std::string("a.txt", 6) + LE(static_cast<uint32_t>(content.size())) + content;
  testing_support::MemoryStream stream(record);
  CEmbedFileField field;
  EXPECT_EQ(field.Read(&stream, static_cast<int64_t>(record.size()), 768), 0);
  return std::filesystem::path(text::ToUtf8(field.GetPath()));
}

TEST(LibraryStartUp, CountedCallsKeepThePoolsAndCopiesUntilTheLastShutDown) {
  testing_support::ScratchFolder first, second;
  ASSERT_EQ(GetPools(), nullptr);
  EXPECT_EQ(StartUp(text::FromUtf8(first.path().string()).c_str()), 1);
  CPools* pools = GetPools();
  ASSERT_NE(pools, nullptr);
  EXPECT_EQ(StartUp(text::FromUtf8(second.path().string()).c_str()), 2);
  EXPECT_EQ(GetPools(), pools);  // the second call creates nothing

  const std::filesystem::path copy = ExtractSample();
  EXPECT_EQ(copy.string().rfind(second.path().string(), 0), 0u) << copy;  // the last folder given wins
  ShutDown();
  EXPECT_EQ(GetPools(), pools);
  EXPECT_TRUE(std::filesystem::exists(copy));
  ShutDown();
  EXPECT_EQ(GetPools(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(copy));

  EXPECT_EQ(StartUp(nullptr), 1);
  ASSERT_NE(GetPools(), nullptr);
  EXPECT_EQ(GetPools()->m_Fills.Length(), 0);  // fresh, empty pools
  ShutDown();
  EXPECT_EQ(GetPools(), nullptr);
}

TEST(LibraryStartUp, AnUnmatchedShutDownLeavesTheCountBelowZero) {
  // The count goes from 0 to -1, so the next StartUp returns 0 and creates nothing, and only the
  // one after it reaches 1.
  ShutDown();
  EXPECT_EQ(StartUp(nullptr), 0);
  EXPECT_EQ(GetPools(), nullptr);  // the start-up steps did not run
  EXPECT_EQ(StartUp(nullptr), 1);
  EXPECT_NE(GetPools(), nullptr);
  ShutDown();
  EXPECT_EQ(GetPools(), nullptr);
}

}  // namespace
