// The hand-over between instances through the main frame: what the receiver takes and when it imports,
// what it refuses, where a file goes with none or one other instance running, and where a sister-product
// import goes that the wizard sends to a new timeline.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "app/dialogs/event_import_wizard.h"
#include "app/mainwnd/handover_block.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"
#include "platform/proc/file_mapping.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/win/tick_count.h"
#include "tests/app/shell/instances/instance_frame_fixture.h"
#include "tests/app/shell/instances/running_program.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using namespace std::chrono_literals;

class HandoverTest : public instances_test::InstanceFrameTest {
 protected:
  void SetUp() override {
    instances_test::InstanceFrameTest::SetUp();
    if (IsSkipped()) return;
    m_home.Scratch().Put("export.zrw", "\"Event\"\n");
    std::filesystem::copy_file(std::filesystem::path(VZ_FIXTURES_DIR) / "import/quillary_send.xml",
                               m_home.Scratch().Native("send.xml"));
    Start({L"/NOSPLASH"});
  }
  std::wstring ExportFile() const { return m_home.Scratch().Wide("export.zrw"); }
  std::wstring SendFile() const { return m_home.Scratch().Wide("send.xml"); }
  // "[Untitled<n>.kcxp]" for the number after this instance's own untitled document's.
  std::wstring UntitledAfterOwn(int step) {
    const std::wstring own = Doc()->GetPathName().str();
    const int n = std::stoi(own.substr(own.find_first_of(L"0123456789")));
    return L"[Untitled" + std::to_wstring(n + step) + L".kcxp]";
  }
  // Hands the texts to this instance's own frame, as the document's open does.
  bool HandToSelf(const wchar_t* file, const wchar_t* extra = nullptr, bool popupIsMainWindow = true) {
    return Frame().SendImportToWindow(proc::OwnBusPeer(), popupIsMainWindow, file, extra);
  }
  // The retry timer firing until the queue is idle, as it does for a user who waits: a stray display
  // event still queued postpones the import by a step, and a loaded machine delivers many.
  void FireRetryTimer() {
    for (int step = 0; step < 200; ++step) {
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

// The message names the sending process: this process's own id is its echo and is ignored; a send to
// itself (0) and another process's id are taken.
TEST_F(HandoverTest, AHandoverFromThisProcessIsIgnoredAndOnesFromZeroOrAnotherProcessAreTaken) {
  const struct {
    WPARAM sender;
    LRESULT taken;
  } cases[] = {{static_cast<WPARAM>(::getpid()), 0}, {0, 1}, {static_cast<WPARAM>(::getpid()) + 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sender);
    std::unique_ptr<proc::FileMapping> mapping;
    uint8_t* view = nullptr;
    bool existed = true;
    ASSERT_TRUE(OpenHandoverBlock(mapping, view, existed));
    ASSERT_FALSE(existed);
    WriteHandoverTexts(view, ExportFile().c_str(), nullptr);
    EXPECT_EQ(Frame().SendMessage(g_nFileOpenMessage, c.sender, 0), c.taken);
    EXPECT_EQ(RetryTimerRuns(), c.taken == 1);
    CloseHandoverBlock(mapping, view);
    FireRetryTimer();
  }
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

// The wizard finished on its first step with a new timeline (1) or this document's file (2) as where
// the events go; each showing notes whether it came preset from another instance.
class TimelineChosen {
 public:
  explicit TimelineChosen(int target) {
    SetStandInAnswer([this, target](UINT id, CStandInDialog& dialog) -> INT_PTR {
      auto* wizard = dynamic_cast<import::EventImportWizard*>(&dialog);
      if (id != import::EventImportWizard::IDD || !wizard) return IDCANCEL;
      m_presets.push_back(wizard->m_bPreset);
      if (!wizard->m_bPreset) {
        wizard->m_nTarget = target;
        wizard->m_strExistingPath = wizard->m_pDocument->GetPathName();
      }
      m_targets.push_back(wizard->m_nTarget);
      return import::EventImportWizard::kFinish;
    });
  }
  ~TimelineChosen() { SetStandInAnswer({}); }
  TimelineChosen(const TimelineChosen&) = delete;
  TimelineChosen& operator=(const TimelineChosen&) = delete;

  std::vector<bool> m_presets;
  std::vector<int> m_targets;
};

// The instance other than this one whose window title holds the part, within 90 s.
std::optional<proc::BusPeer> WaitForOtherWindow(const std::wstring& titlePart) {
  const auto deadline = std::chrono::steady_clock::now() + 90s;
  while (std::chrono::steady_clock::now() < deadline) {
    for (const proc::BusWindow& window : proc::EnumerateBusWindows()) {
      if (window.peer != proc::OwnBusPeer() && window.state.title.find(titlePart) != std::wstring::npos)
        return window.peer;
    }
    mfctest::Pump(1);
    std::this_thread::sleep_for(50ms);
  }
  return std::nullopt;
}

TEST_F(HandoverTest, ASisterProductImportForANewTimelineGoesToTheInstanceStartedForIt) {
  // An instance that runs already is not the one started for the import.
  instances_test::RunningProgram running({"/NOSPLASH"}, m_home.Scratch().Native("running.log"));
  running.WhileWaiting([] { mfctest::Pump(1); });
  ASSERT_TRUE(running.WaitForWindow(L"[Untitled2.kcxp]"));
  m_app->m_pszExeName = text::FromUtf8(VZ_PROGRAM_DIR "/Vuruzudo").c_str();
  const TimelineChosen wizard(import::EventImportWizard::kNewTimeline);
  EXPECT_EQ(Doc()->ImportFile(SendFile().c_str(), nullptr), 0) << "handed over, not imported here";
  EXPECT_EQ(Doc()->m_events.Length(), 0);
  EXPECT_EQ(BoxesShown(), 0u) << "sent without a failure";
  // The started instance shows the next untitled document, and the import it takes resets its empty
  // document to the one after.
  const std::optional<proc::BusPeer> started = WaitForOtherWindow(UntitledAfterOwn(2));
  ASSERT_TRUE(started);
  EXPECT_NE(started->pid, running.Peer().pid);
  const auto untouched = proc::DescribeBusWindow(running.Peer());
  ASSERT_TRUE(untouched);
  EXPECT_NE(untouched->title.find(L"[Untitled2.kcxp]"), std::wstring::npos);
  ::kill(started->pid, SIGKILL);
  ::waitpid(started->pid, nullptr, 0);
}

TEST_F(HandoverTest, WithoutANewWindowWithinTenSecondsTheImportGoesToAnotherRunningInstance) {
  instances_test::RunningProgram other({"/NOSPLASH"}, m_home.Scratch().Native("other.log"));
  other.WhileWaiting([] { mfctest::Pump(1); });
  ASSERT_TRUE(other.WaitForWindow(L"[Untitled2.kcxp]"));
  const TimelineChosen wizard(import::EventImportWizard::kNewTimeline);
  {
    const proc::RecordedPrograms launches;  // the new instance never comes
    const ManualTicks ticks([] { mfctest::Pump(1); });
    EXPECT_EQ(Doc()->ImportFile(SendFile().c_str(), nullptr), 0);
    ASSERT_EQ(launches.Started().size(), 1u);
    EXPECT_EQ(launches.Started()[0], (std::vector<std::string>{text::ToUtf8(m_app->m_pszExeName.str()), "/NOSPLASH"}));
    // The wait for the start, then the poll for its window: each to its end.
    EXPECT_GE(ticks.Slept(), 20000u);
    EXPECT_LT(ticks.Slept(), 20300u);
  }
  EXPECT_EQ(BoxesShown(), 0u);
  // The other instance took it: its empty document was reset for the import.
  EXPECT_TRUE(other.WaitForWindow(UntitledAfterOwn(1)));
}

TEST_F(HandoverTest, ASisterProductImportForAnOpenTimelineGoesToItsInstanceWithTheChoicesPreset) {
  TimelineChosen wizard(import::EventImportWizard::kExistingTimeline);
  EXPECT_EQ(Doc()->ImportFile(SendFile().c_str(), nullptr), 0);
  EXPECT_TRUE(RetryTimerRuns()) << "this instance shows the file: it takes the import once idle";
  FireRetryTimer();
  EXPECT_EQ(wizard.m_presets, (std::vector<bool>{false, true}));
  EXPECT_EQ(wizard.m_targets, (std::vector<int>{2, 2})) << "the choices came with the file";
  EXPECT_EQ(BoxesShown(), 0u);
}

}  // namespace
