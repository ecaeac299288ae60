// The "Program Error" dialog's texts, countdown and choices.
#include "libs/faultaid/program_error_model.h"

#include "libs/faultaid/faultaid_module.h"
#include "platform/proc/shell_execute.h"
#include "platform/proc/start_program.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"

namespace faultaid {

namespace {

// The dialog reads and formats its texts in fixed buffers; a text is cut to what its buffer holds.
CString Cut(const CString& text, int bufferChars) { return text.Left(bufferChars - 1); }

// The format must take exactly one string. Sizes count the terminator, so 512 and 1024 leave at
// most 511 characters of format and 1023 of result.
CString FormatWith(const CString& format, int formatChars, int resultChars, const CString& argument) {
  CString result;
  result.Format(Cut(format, formatChars).GetString(), argument.GetString());
  return Cut(result, resultChars);
}

}  // namespace

ProgramErrorModel::ProgramErrorModel(const wchar_t* programName, const wchar_t* logPath, const wchar_t* caption,
                                     int countdown, const wchar_t* restartProgram, const wchar_t* restartCommandLine,
                                     CountdownClock& clock)
    : m_programName(programName ? programName : L""),
      m_logPath(logPath ? logPath : L""),
      m_caption(caption ? caption : L""),
      m_clock(clock) {
  // Returning here leaves the countdown at 0 and the restart program empty, the two values by
  // which CountingDown and the Restart command know that no restart is offered.
  if (countdown <= 0 || !restartProgram || !*restartProgram) return;
  m_countdown = countdown;
  m_restartProgram = restartProgram;
  if (restartCommandLine) m_restartCommandLine = restartCommandLine;
}

CString ProgramErrorModel::MessageText(const CString& format) const { return FormatWith(format, 512, 1024, m_programName); }

CString ProgramErrorModel::LogText(const CString& format) const { return FormatWith(format, 512, 1024, m_logPath); }

void ProgramErrorModel::Start() {
  if (CountingDown()) m_clock.Start(kCountdownTimer, kCountdownPeriod);
}

int ProgramErrorModel::OnCommand(int id) {
  switch (id) {
    case IDOK:
      End(IDOK);
      return IDOK;
    case IDC_VIEW_FILE:
      proc::ShellExecute(L"open", m_logPath.GetString());  // a failure to open is not reported
      End(IDC_VIEW_FILE);
      return IDC_VIEW_FILE;
    // Reached from the button and from OnTimer when the countdown runs out. It ends with IDOK, so
    // the result alone does not tell a restart from Exit.
    case IDC_RESTART: {
      if (m_restartProgram.IsEmpty()) return 0;  // no restart offered: the button is hidden
      // The program's path becomes the first argument whole, so blanks in it do no harm; only the
      // command line is split into words.
      std::vector<std::string> argv = {text::ToUtf8(m_restartProgram.GetString())};
      for (const std::wstring& word : SplitCommandLine(m_restartCommandLine.GetString())) argv.push_back(text::ToUtf8(word));
      proc::StartProgram(argv);
      End(IDOK);
      return IDOK;
    }
    default:
      return 0;
  }
}

// Stops the clock first and starts it again only after the new text is ready, so each start serves
// one tick. From a countdown of 3, the first tick shows 2, the second shows 1 and the third
// restarts the program.
void ProgramErrorModel::OnTimer() {
  m_clock.Stop(kCountdownTimer);
  if (m_done || m_countdown <= 0) return;
  // Compares the value before lowering it, so the countdown is already 0 when the restart runs.
  if (m_countdown-- == 1) {
    OnCommand(IDC_RESTART);
    return;
  }
  CString text;
  text.Format(Cut(ui::LoadStringText(FaultaidModule(), IDS_RESTARTING), 128).GetString(), m_programName.GetString(),
              static_cast<LONG>(m_countdown));
  m_countdownText = Cut(text, 256);
  m_clock.Start(kCountdownTimer, kCountdownPeriod);
}

// A tick that arrives after this finds m_done set and neither changes the text nor restarts the
// program.
void ProgramErrorModel::End(int result) {
  m_clock.Stop(kCountdownTimer);
  m_done = true;
  m_result = result;
}

// A word begins at its first character that is not a blank, even a quote, so "" yields an empty
// word while a run of blanks yields none. For example, a "b c" "" gives three words: a, b c and an
// empty one.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::wstring> words;
  std::wstring word;
  bool inWord = false, quoted = false;
  for (size_t i = 0; i < commandLine.size();) {
    const wchar_t c = commandLine[i];
    if ((c == L' ' || c == L'\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      ++i;
      continue;
    }
    inWord = true;
    if (c == L'\\') {
      size_t slashes = 0;
      while (i < commandLine.size() && commandLine[i] == L'\\') ++slashes, ++i;
      const bool beforeQuote = i < commandLine.size() && commandLine[i] == L'"';
      // Before a quote, each pair of backslashes gives one. Three and a quote give one backslash
      // and a literal quote; two and a quote give one backslash, and the next pass takes the quote
      // as opening or closing.
      word.append(beforeQuote ? slashes / 2 : slashes, L'\\');
      if (beforeQuote && slashes % 2 == 1) {
        word += L'"';
        ++i;
      }
      continue;
    }
    if (c == L'"') {
      // Inside quotes, a doubled quote stands for one.
      if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == L'"') {
        word += L'"';
        i += 2;
        continue;
      }
      quoted = !quoted;
      ++i;
      continue;
    }
    word += c;
    ++i;
  }
  // Takes the last word, which no blank ended; a quote left open simply runs to the end.
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace faultaid
