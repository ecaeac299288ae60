// The hand-over between instances through the main frame: what the receiver takes and when it imports,
// what it refuses, and where a file goes with none or one other instance running.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"
#include "tests/app/mainwnd/main_frame_fixture.h"
#include "tests/app/shell/instances/running_program.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using namespace std::chrono_literals;

class HandoverTest : public frametest::MainFrameTest {
 protected:
  void SetUp() override {
    frametest::MainFrameTest::SetUp();
    if (IsSkipped()) return;
    std::filesystem::create_directories(m_home.Scratch().Native("run"));
    std::filesystem::permissions(m_home.Scratch().Native("run"), std::filesystem::perms::owner_all);
    m_home.Environment().Set("XDG_RUNTIME_DIR", m_home.Scratch().Native("run").string());
    m_home.Environment().Set("ASAN_OPTIONS", "detect_odr_violation=0:detect_leaks=0");
    m_home.Scratch().Put("export.zrw", "\"Event\"\n");
    Start({L"/NOSPLASH"});
  }
  std::wstring ExportFile() const { return m_home.Scratch().Wide("export.zrw"); }
  // Hands the texts to this instance's own frame, as the document's open does.
  bool HandToSelf(const wchar_t* file, const wchar_t* extra = nullptr, bool popupIsMainWindow = true) {
    return Frame().SendImportToWindow(proc::OwnBusPeer(), popupIsMainWindow, file, extra);
  }
  // The retry timer firing until the queue is idle, as it does for a user who waits: a stray display
  // event still queued postpones the import by a step.
  void FireRetryTimer() {
    for (int step = 0; step < 20; ++step) {
      mfctest::Pump(5);
      FireRetryTimerNow();
      if (!RetryTimerRuns()) return;
    }
  }
  void FireRetryTimerNow() { Frame().SendMessage(WM_TIMER, g_nFileOpenMessage); }
  bool RetryTimerRuns() const { return m_frame->GetTimerInterval(g_nFileOpenMessage) == 100; }
  size_t BoxesShown() const { return m_boxes.Shown().size(); }
  std::wstring LastBox() const { return m_boxes.Shown().empty() ? L"" : m_boxes.Shown().back().text; }
};

TEST_F(HandoverTest, AnEmptyFileTextIsReportedOnceTheReceiverIsIdle) {
  ASSERT_TRUE(HandToSelf(L""));
  EXPECT_TRUE(RetryTimerRuns());
  EXPECT_EQ(BoxesShown(), 0u);  // the import waits for the timer
  FireRetryTimer();
  EXPECT_EQ(LastBox(), L"No data was passed for importing");
  EXPECT_EQ(m_boxes.Shown().back().type & 0xF0u, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(HandoverTest, AReceiverThatKeepsGettingInputPostponesInStepsUntilItsQueueIsEmpty) {
  ASSERT_TRUE(HandToSelf(L""));
  for (int step = 0; step < 3; ++step) {
    Frame().PostMessage(WM_USER + 77);  // any message waiting for the frame
    FireRetryTimerNow();
    EXPECT_TRUE(RetryTimerRuns()) << step;
    EXPECT_EQ(BoxesShown(), 0u) << step;
    mfctest::Pump(5);
  }
  {
    CYarnlogApp::BusyGuard busy(m_app.get());
    FireRetryTimer();
    EXPECT_EQ(BoxesShown(), 0u);  // busy: still later
  }
  FireRetryTimer();
  EXPECT_EQ(LastBox(), L"No data was passed for importing");
}

TEST_F(HandoverTest, AReceiverWithADialogOpenAsksToFinishItAndImportsNothing) {
  ASSERT_TRUE(HandToSelf(ExportFile().c_str(), nullptr, false));
  FireRetryTimer();
  ASSERT_EQ(BoxesShown(), 1u);
  EXPECT_EQ(LastBox(), LoadStringResource(IDS_IMPORT_PENDING_ACTION).str());
  // Armed again: the next hand-over is taken, and imported without a box.
  ASSERT_TRUE(HandToSelf(ExportFile().c_str()));
  FireRetryTimer();
  EXPECT_EQ(BoxesShown(), 1u);
}

TEST_F(HandoverTest, WhatTheReceiverDoesNotTakeGoesBackToItsSender) {
  ASSERT_TRUE(HandToSelf(ExportFile().c_str()));
  // A second hand-over while one waits: not taken, so its sender goes on with the file itself.
  EXPECT_FALSE(HandToSelf(ExportFile().c_str()));
  EXPECT_EQ(LastBox(), L"Cannot send import data to another Vuruzudo application to process");
  FireRetryTimer();
  const struct {
    const char* what;
    std::wstring file, extra;
  } refused[] = {
      {"no such file", m_home.Scratch().Wide("missing.zrw"), L""},
      {"a folder", m_home.Scratch().Wide("."), L""},
      {"options longer than the import's", ExportFile(), L"123"},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(HandToSelf(c.file.c_str(), c.extra.c_str())) << c.what;
    EXPECT_FALSE(RetryTimerRuns()) << c.what;
  }
  EXPECT_TRUE(HandToSelf(ExportFile().c_str(), L"10"));
}

TEST_F(HandoverTest, WithNoOtherInstanceNothingIsPassedAndWithOneTheOtherGetsTheFile) {
  const size_t boxes = BoxesShown();
  EXPECT_FALSE(Frame().PassFileToOtherInstance(ExportFile().c_str(), nullptr));
  EXPECT_EQ(BoxesShown(), boxes);  // nothing was sent, so nothing failed
  EXPECT_FALSE(RetryTimerRuns());

  // This instance started first and is listed first: the other one receives the file.
  instances_test::RunningProgram other({"/NOSPLASH"}, m_home.Scratch().Native("other.log"));
  other.WhileWaiting([] { mfctest::Pump(1); });
  ASSERT_TRUE(other.WaitForWindow(L"[Untitled2.kcxp]"));
  EXPECT_TRUE(Frame().PassFileToOtherInstance(ExportFile().c_str(), nullptr));
  EXPECT_FALSE(RetryTimerRuns());

  // A ".zrw" on the command line of a third instance goes to the first listed of the two, this one,
  // and ends the third without a window of its own.
  const std::string zrw = m_home.Scratch().Native("export.zrw").string();
  instances_test::RunningProgram third({zrw}, m_home.Scratch().Native("third.log"));
  third.WhileWaiting([] { mfctest::Pump(1); });
  CYarnlogApp::BusyGuard busy(m_app.get());  // keeps the received import waiting, to be seen
  EXPECT_EQ(third.WaitForExit(90s), 0);
  EXPECT_TRUE(RetryTimerRuns());
}

}  // namespace
