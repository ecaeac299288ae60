// The running program in the test's own process as one instance among others: the main window's fixture
// with a runtime folder of the test's own for the instance bus, and the other instances' sanitizer
// options.
#pragma once

#include <filesystem>

#include "tests/app/mainwnd/main_frame_fixture.h"

namespace instances_test {

class InstanceFrameTest : public frametest::MainFrameTest {
 protected:
  void SetUp() override {
    frametest::MainFrameTest::SetUp();
    if (IsSkipped()) return;
    const std::filesystem::path run = m_home.Scratch().Native("run");
    std::filesystem::create_directories(run);
    std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    m_home.Environment().Set("XDG_RUNTIME_DIR", run.string());
    m_home.Environment().Set("ASAN_OPTIONS", "detect_odr_violation=0:detect_leaks=0");
  }
};

}  // namespace instances_test
