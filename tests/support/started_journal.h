// A fixture with the library started and the undo journal open, and the round trip of one object's record.
#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/docio/library_entry.h"
#include "tests/core/foundations/journal_test_objects.h"

namespace testing_support {

class StartedJournalTest : public journal_test::JournalTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartUp(nullptr), 1);
    JournalTest::SetUp();
  }
  void TearDown() override {
    JournalTest::TearDown();
    ShutDown();
  }

  // The bytes of the record that object writes now.
  template <class Object>
  static std::string Written(Object& object) {
    const int64_t start = Position();
    EXPECT_TRUE(object.jwrite(JOURNAL_BEFORE));
    return Contents().substr(static_cast<size_t>(start));
  }
  // Reads the journal's newest record into object, as an undo would.
  template <class Object>
  static bool ReadLast(Object& object) {
    cKCXobject reader;
    JOURNAL_OPERATIONS op;
    uint16_t type = 0;
    if (!reader.rewind(nullptr, nullptr) || !reader.startRead(op, type)) return false;
    object.transfer(reader);
    return object.jread(op);
  }
};

}  // namespace testing_support
