// The "Program Error" dialog apart from its window: its texts, its restart countdown and what each
// button does.
#pragma once

#include <string>
#include <vector>

#include "platform/win/cstring.h"
#include "platform/win/types.h"

namespace faultaid {

inline constexpr UINT_PTR kCountdownTimer = 2025;
inline constexpr UINT kCountdownPeriod = 1000;  // milliseconds

// What ticks the countdown: the window's timer, or a test's hand. When it fires, its owner calls
// ProgramErrorModel::OnTimer.
class CountdownClock {
 public:
  virtual ~CountdownClock() = default;
  virtual void Start(UINT_PTR id, UINT periodMs) = 0;
  virtual void Stop(UINT_PTR id) = 0;
};

class ProgramErrorModel {
 public:
  // A countdown of 0, or no restart program, offers no restart; a null command line passes none.
  ProgramErrorModel(const wchar_t* programName, const wchar_t* logPath, const wchar_t* caption, int countdown,
                    const wchar_t* restartProgram, const wchar_t* restartCommandLine, CountdownClock& clock);

  // The texts of the message and log controls, whose template texts are their formats.
  CString MessageText(const CString& format) const;
  CString LogText(const CString& format) const;
  const CString& Caption() const { return m_caption; }
  // The countdown text and the Restart button show only while counting down.
  bool CountingDown() const { return m_countdown != 0; }
  const CString& CountdownText() const { return m_countdownText; }

  // When the dialog comes up: starts the countdown's clock.
  void Start();
  // Exit (IDOK), View File and Restart end the dialog: the answer is its result; another id answers 0.
  int OnCommand(int id);
  // One second has passed: lowers the countdown, restarting the program when it runs out.
  void OnTimer();

  bool Done() const { return m_done; }
  int Result() const { return m_result; }

 private:
  void End(int result);

  CString m_programName;
  CString m_logPath;
  CString m_caption;
  CString m_restartProgram;
  CString m_restartCommandLine;
  int m_countdown = 0;
  CString m_countdownText;
  bool m_done = false;
  int m_result = 0;
  CountdownClock& m_clock;
};

// The words of a Windows command line as the C runtime splits them: blanks separate words, double
// quotes group them, and backslashes escape only the quotes they stand before.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

}  // namespace faultaid
