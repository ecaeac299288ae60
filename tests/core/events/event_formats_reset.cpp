// Every test of this suite starts with the class-wide event formats empty: making an event's text fills
// them, and the format tests expect to find them as a fresh process has them.
#include <gtest/gtest.h>

#include "core/events/event_formats.h"

namespace {

class ResetEventFormats : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    cEventFormats::SetDateFormat(L"");
    cEventFormats::SetTimeFormat(L"");
  }
};

const bool kRegistered = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ResetEventFormats);
  return true;
}();

}  // namespace
