// The swap's wait for its caller, the re-registration of the presentation control, the installer's
// detection, and what the user is told and what starts afterwards.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/proc/start_program.h"
#include "platform/ui/message_box.h"
#include "tests/support/elf_file.h"
#include "tests/tools/swapwright/swap_bench.h"
#include "tools/swapwright/flipper_finish.h"

namespace {

using swapwright_testing::SwapBench;

// A child process that runs until it is killed.
pid_t StartSleeper() {
  // The child sees 0 and stays in pause, leaving by _exit if it ever wakes, so that it never runs
  // on into the test code. The parent gets the pid and must hand it to EndProcess, or the child
  // outlives the test.
  const pid_t child = ::fork();
  if (child == 0) {
    ::pause();
    ::_exit(0);
  }
  return child;
}

// A killed child keeps its pid as a zombie until its parent has waited for it. Reaping it here
// means that the pid is really gone when the function returns, which a swap polling for that
// process depends on.
void EndProcess(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

// The last moment at which the caller can end in time: it goes during the twelfth pause, and the
// swap looks once more before it would ask the user.
TEST(SwapWaitTest, ACallerThatEndsDuringTheTwelfthPollHasEndedWithoutAQuestion) {
  SwapBench bench;
  const pid_t caller = StartSleeper();
  bench.onSleep = [&](int count) {
    if (count == 12) EndProcess(caller);
  };
  EXPECT_EQ(bench.Run("RUN\tsetup.sh\n", caller), kSwapDone);
  // Twelve pauses are the wait alone; a list with no files to move adds no retries.
  EXPECT_EQ(bench.sleeps, std::vector<int>(12, 2000));
  EXPECT_EQ(bench.questions, std::vector<std::string>());
}

TEST(SwapWaitTest, NoAfterTwelvePollsTouchesNothing) {
  SwapBench bench;
  bench.PutProgram("app.so", "old app");
  const pid_t caller = StartSleeper();
  // This is the scripted answer to the question whether to go on waiting; with it the swap gives
  // up after one round of twelve pauses.
  bench.waitMore = false;
  const int code = bench.Run(bench.Replaces("app.so"), caller);
  // The sleeper is ended before the checks, so no outcome of theirs can leave it running.
  EndProcess(caller);
  EXPECT_EQ(code, kSwapCallerRunning);
  EXPECT_EQ(bench.questions, std::vector<std::string>({"Waiting for process " + std::to_string(caller) + ". Try again?"}));
  EXPECT_EQ(bench.sleeps.size(), 12u);
  EXPECT_EQ(bench.ProgramFiles(), std::vector<std::string>({"app.so=old app"}));
  char first[64];
  // The log gives the pid as eight upper-case hex digits, the question to the user in decimal: pid
  // 4660 reads 00001234 in the log and 4660 in the question.
  std::snprintf(first, sizeof first, "Process %08X failed to terminate", static_cast<unsigned>(caller));
  // The whole log is compared here, so these two lines also show that the backup and copy steps
  // never started.
  EXPECT_EQ(bench.LogLines(), std::vector<std::string>({first, "KCXProupdater terminated error code 254"}));
  CFlipperOpts options;
  EXPECT_EQ(SwapOutcomeText(options, code == kSwapDone), "Update had errors.");
}

// The two control files are picked by name, with other.so as the counterexample that must cause no
// call. A failing tool is logged but does not fail the swap: both cases expect kSwapDone and the
// same four calls, so registering is tried even after unregistering has failed.
TEST(SwapRegistrationTest, CopiedControlsAreUnregisteredAndRegisteredAgain) {
  struct Case {
    const char* name;
    int toolExit;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {"the tool succeeds", 0,
       {"Unregistered $PROG/showdeck.OCX", "Registered $PROG/showdeck.OCX", "Unregistered $PROG/libShowdeck.so",
        "Registered $PROG/libShowdeck.so"}},
      {"the tool exits with 5", 5,
       {"Failed to Unregister $PROG/showdeck.OCX  err = 5 (00000005)",
        "Failed to Register $PROG/showdeck.OCX  err = 5 (00000005)"}},
  };
  for (const Case& c : cases) {
    SwapBench bench;
    const std::string calls = bench.InProgram("calls.txt");
    bench.PutProgram("regsvr32", "#!/bin/sh\necho \"$@\" >> '" + calls + "'\nexit " + std::to_string(c.toolExit) + "\n");
    ::chmod(bench.InProgram("regsvr32").c_str(), 0755);
    ASSERT_EQ(bench.Run(bench.Replaces("showdeck.OCX") + bench.Replaces("libShowdeck.so") + bench.Replaces("other.so")),
              kSwapDone);
    std::ifstream in(calls);
    std::vector<std::string> heard;
    for (std::string line; std::getline(in, line);) heard.push_back(line);
    // Each file is unregistered and registered before the next one's turn; the order of the calls
    // is checked along with their arguments.
    EXPECT_EQ(heard, std::vector<std::string>({"/s /u " + bench.InProgram("showdeck.OCX"), "/s " + bench.InProgram("showdeck.OCX"),
                                               "/s /u " + bench.InProgram("libShowdeck.so"),
                                               "/s " + bench.InProgram("libShowdeck.so")}))
        << c.name;
    const std::vector<std::string> log = bench.LogLines();
    for (std::string line : c.logged) {
      // 5 is the length of "$PROG". Each expected line must hold the mark, since replace throws
      // when find has come back empty-handed.
      line.replace(line.find("$PROG"), 5, bench.Program());
      EXPECT_NE(std::find(log.begin(), log.end(), line), log.end()) << c.name << ": " << line;
    }
  }
}

TEST(SwapFinishTest, TheProductAndTheRunProgramsStartAfterTheMessageUnlessAnInstallerTakesOver) {
  for (const bool installer : {false, true}) {
    SwapBench bench;
    if (installer) {
      // The installer is recognised by the version information inside the RUN program, here a
      // ProductName of "installshield Wizard". In the other round setup.bin does not exist at all,
      // and the swap still succeeds.
      bench.PutProgram("setup.bin", testing_support::ElfWithSections(
                                        {{".vz_version", testing_support::VersionSection({{"ProductName", "installshield Wizard"}})}}));
    }
    ASSERT_EQ(bench.Run("RUN\tsetup.bin\nRUN\tpost.sh\n"), kSwapDone);
    EXPECT_EQ(bench.installer, installer);
    CFlipperOpts options;
    options.m_productName = "Kestrane";
    options.m_installer = bench.installer;
    // Both recorders must be in place before the outcome is told and the programs are started, as
    // they hold what was shown and started.
    ui::ScriptedMessageBoxes boxes;
    proc::RecordedPrograms started;
    TellSwapOutcome(options, true);
    StartAfterSwap(options, bench.runList, bench.Program(), nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Kestrane");
    EXPECT_EQ(boxes.Shown()[0].text, installer ? L"Update is almost complete.\nAn installer will now finish the process."
                                               : L"Update completed successfully! Kestrane will now restart.");
    // The RUN programs start in both rounds, in list order. Just the product depends on the
    // installer: without one it starts ahead of them, with one it is left out.
    std::vector<std::vector<std::string>> expected = {{bench.InProgram("setup.bin")}, {bench.InProgram("post.sh")}};
    if (!installer) expected.insert(expected.begin(), {bench.InProgram("Vuruzudo")});
    EXPECT_EQ(started.Started(), expected);
  }
}

}  // namespace
