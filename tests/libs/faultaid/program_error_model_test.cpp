// The "Program Error" dialog's texts, countdown and buttons, driven by a clock in the test's hand.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "libs/faultaid/faultaid_module.h"
#include "libs/faultaid/program_error_model.h"
#include "platform/proc/start_program.h"
#include "platform/ui/message_box.h"
#include "tests/support/scratch_folder.h"

namespace {

using faultaid::ProgramErrorModel;
using Argv = std::vector<std::string>;

// Records what the model asks of the window's timer; the test fires it.
class HandClock : public faultaid::CountdownClock {
 public:
  // Calls are kept as text in the order they came, so a test can compare the whole sequence, id
  // and period included.
  void Start(UINT_PTR id, UINT periodMs) override { m_calls.push_back("start " + std::to_string(id) + " " + std::to_string(periodMs)); }
  void Stop(UINT_PTR id) override { m_calls.push_back("stop " + std::to_string(id)); }
  std::vector<std::string> m_calls;
  // Only the latest call counts, whatever its id: a start followed by a stop is not running, and
  // neither is a clock that was never called.
  bool Running() const { return !m_calls.empty() && m_calls.back().rfind("start", 0) == 0; }
};

TEST(ProgramErrorModel, FormatsTheTemplateTextsWithTheProgramAndTheLog) {
  HandClock clock;
  ProgramErrorModel model(L"Vuruzudo", L"/tmp/VKEP_LOG00.txt", L"Program Error", 0, nullptr, nullptr, clock);
  EXPECT_EQ(model.MessageText(L"%s has generated errors and will be closed.  You will need to restart the program."),
            CString(L"Vuruzudo has generated errors and will be closed.  You will need to restart the program."));
  EXPECT_EQ(model.LogText(L"The log file \"%s\" has been created."),
            CString(L"The log file \"/tmp/VKEP_LOG00.txt\" has been created."));
  EXPECT_EQ(model.Caption(), CString(L"Program Error"));
  // Texts are cut to the dialog's buffers: 511 characters of format, 1023 of result.
  const std::wstring longPath(1100, L'p');
  ProgramErrorModel longModel(L"Vuruzudo", longPath.c_str(), L"Program Error", 0, nullptr, nullptr, clock);
  // The brackets and 1100 letters would make 1102 characters; the result is cut to 1023.
  EXPECT_EQ(longModel.LogText(L"[%s]").GetLength(), 1023);
  // The format is cut before it is filled in: of 600 letters and "%s" the first 511 letters stay
  // and the placeholder is lost. Without that cut the eight letters of the name would make it 608.
  EXPECT_EQ(model.MessageText(CString(std::wstring(600, L'x').c_str()) + L"%s").GetLength(), 511);
}

// A restart needs both a countdown above zero and a program that is not empty. Each row takes one
// of them away, and the timer must then stay untouched.
TEST(ProgramErrorModel, WithoutARestartOnlyExitAndViewFileWork) {
  testing_support::ScratchFolder folder;
  folder.Put("VKEP_LOG00.txt", "report");
  struct Case {
    const char* what;
    int countdown;
    const wchar_t* program;
  } cases[] = {{"no countdown", 0, L"/opt/vz/Vuruzudo"}, {"no program", 5, nullptr}, {"empty program", 5, L""}};
  for (const Case& c : cases) {
    HandClock clock;
    // Made anew for each row, so that Started lists only what this row's model launched.
    proc::RecordedPrograms programs;
    ProgramErrorModel model(L"Vuruzudo", folder.Wide("VKEP_LOG00.txt").c_str(), L"Program Error", c.countdown,
                            c.program, L"/open a.kcx", clock);
    model.Start();
    EXPECT_FALSE(model.CountingDown()) << c.what;
    EXPECT_FALSE(clock.Running()) << c.what;
    // An ignored button returns 0 and leaves the dialog open; a button that closes it returns its
    // own id.
    EXPECT_EQ(model.OnCommand(IDC_RESTART), 0) << c.what;
    EXPECT_FALSE(model.Done()) << c.what;
    // Viewing the file hands the log's path to xdg-open and also ends the dialog.
    EXPECT_EQ(model.OnCommand(IDC_VIEW_FILE), IDC_VIEW_FILE) << c.what;
    EXPECT_TRUE(model.Done()) << c.what;
    EXPECT_EQ(programs.Started(), (std::vector<Argv>{{"xdg-open", folder.Native("VKEP_LOG00.txt").string()}})) << c.what;
  }
  HandClock clock;
  ProgramErrorModel model(L"Vuruzudo", L"/tmp/VKEP_LOG00.txt", L"Program Error", 0, nullptr, nullptr, clock);
  EXPECT_EQ(model.OnCommand(IDOK), IDOK);
  EXPECT_TRUE(model.Done());
  EXPECT_EQ(model.Result(), IDOK);
}

// With a countdown of 3, the first two ticks show 2 and 1, and the third starts the program
// without showing a 0.
TEST(ProgramErrorModel, CountsDownEachSecondThenRestartsTheProgram) {
  HandClock clock;
  proc::RecordedPrograms programs;
  // The quotes keep the path with its space together as one argument, and its backslashes stay
  // because none stands before a quote.
  ProgramErrorModel model(L"Vuruzudo", L"/tmp/VKEP_LOG00.txt", L"Program Error", 3, L"/opt/vz/Vuruzudo",
                          L"/open \"C:\\Cases\\My case.kcx\"", clock);
  EXPECT_TRUE(model.CountingDown());
  EXPECT_EQ(model.CountdownText(), CString(L""));  // nothing before the first second
  model.Start();
  // One start is enough, as the timer goes on firing every 1000 ms until it is stopped.
  EXPECT_EQ(clock.m_calls, (std::vector<std::string>{"start 2025 1000"}));

  model.OnTimer();
  EXPECT_EQ(model.CountdownText(), CString(L"Restarting Vuruzudo in 2 seconds..."));
  model.OnTimer();
  EXPECT_EQ(model.CountdownText(), CString(L"Restarting Vuruzudo in 1 seconds..."));
  EXPECT_TRUE(clock.Running());
  EXPECT_TRUE(programs.Started().empty());
  model.OnTimer();
  EXPECT_TRUE(model.Done());
  // The countdown running out gives the same result as the Exit button, so the result alone
  // doesn't tell that a restart took place.
  EXPECT_EQ(model.Result(), IDOK);
  EXPECT_FALSE(clock.Running());
  EXPECT_EQ(programs.Started(), (std::vector<Argv>{{"/opt/vz/Vuruzudo", "/open", "C:\\Cases\\My case.kcx"}}));
  // Without this guard a late tick would launch a second copy of the program.
  model.OnTimer();  // a tick that was already on its way changes nothing
  EXPECT_EQ(programs.Started().size(), 1u);
}

TEST(ProgramErrorModel, ACountdownOfOneRestartsWithoutShowingAText) {
  HandClock clock;
  proc::RecordedPrograms programs;
  // Null arguments are allowed and leave the program's path as the only word of the command.
  ProgramErrorModel model(L"Vuruzudo", L"/tmp/VKEP_LOG00.txt", L"Program Error", 1, L"/opt/vz/Vuruzudo", nullptr, clock);
  model.Start();
  model.OnTimer();
  // The only tick takes the count from 1 to 0, and a text is set only while seconds remain.
  EXPECT_EQ(model.CountdownText(), CString(L""));
  EXPECT_TRUE(model.Done());
  EXPECT_EQ(programs.Started(), (std::vector<Argv>{{"/opt/vz/Vuruzudo"}}));
}

TEST(SplitCommandLine, SplitsAsTheCRuntimeDoes) {
  struct Case {
    std::wstring line;
    std::vector<std::wstring> words;
  } cases[] = {
      {L"", {}},
      {L"  /open   a.kcx\t", {L"/open", L"a.kcx"}},
      {L"\"My case.kcx\" b", {L"My case.kcx", L"b"}},
      {L"C:\\Cases\\a.kcx", {L"C:\\Cases\\a.kcx"}},        // backslashes before no quote stay
      {L"a\\\\\"b c\"", {L"a\\b c"}},                      // two before a quote: one, and the quote groups
      {L"a\\\"b", {L"a\"b"}},                              // one before a quote: a literal quote
      {L"\"say \"\"hi\"\"\"", {L"say \"hi\""}},            // a doubled quote inside quotes
      {L"\"\"", {L""}},                                    // an empty word
  };
  // The length stands in for the line in a failure message, since a narrow stream does not print
  // wide text; it differs in every row and so names the one that failed.
  for (const Case& c : cases) EXPECT_EQ(faultaid::SplitCommandLine(c.line), c.words) << c.line.size();
}

}  // namespace
