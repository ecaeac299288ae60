// Checks shared by the tests of stored value records: exact bytes, a stable round trip, and clean
// failure on every truncation.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/win/read_write_exception.h"
#include "tests/support/memory_stream.h"

namespace testing_support {

template <typename V>
std::string RecordOf(const V& value) {
  MemoryStream stream;
  const uint64_t written = value.Write(&stream);
  EXPECT_EQ(written, stream.bytes().size());
  return stream.bytes();
}

// The value writes exactly `expected`; reading those bytes gives a value that writes them again.
template <typename V>
void ExpectRecord(const V& value, const std::string& expected) {
  const std::string bytes = RecordOf(value);
  EXPECT_EQ(bytes, expected);
  V back;
  MemoryStream in(bytes);
  EXPECT_EQ(back.Read(&in), bytes.size());
  EXPECT_EQ(in.position(), bytes.size());
  EXPECT_EQ(RecordOf(back), bytes);
}

// Every proper prefix of the record throws the read/write exception and leaves `target` as it was
// (judged by the record it writes).
template <typename V>
void ExpectCutShortFails(const std::string& record, V target) {
  const std::string before = RecordOf(target);
  for (size_t cut = 0; cut < record.size(); ++cut) {
    MemoryStream in(record.substr(0, cut));
    bool thrown = false;
    try {
      target.Read(&in);
    } catch (CReadWriteException* e) {
      e->Delete();
      thrown = true;
    }
    EXPECT_TRUE(thrown) << "cut at " << cut;
    EXPECT_EQ(RecordOf(target), before) << "cut at " << cut;
  }
}

}  // namespace testing_support
