// CProgramErrorApp: reads its words and runs the dialog.
#include "libs/faultaid/dialog/program_error_app.h"

#include <cwchar>
#include <string>
#include <vector>

#include "libs/faultaid/dialog/program_error_template.h"
#include "libs/faultaid/dialog/program_error_window.h"
#include "platform/mfc/command_line.h"

namespace {

// Every word as it came: the helper has no switches, and paths start with a slash.
class Words : public CCommandLineInfo {
 public:
  void ParseParam(const wchar_t* param, BOOL, BOOL) override { m_words.emplace_back(param); }
  std::vector<std::wstring> m_words;
};

const wchar_t* OrNull(const std::wstring& word) { return word.empty() ? nullptr : word.c_str(); }

}  // namespace

CProgramErrorApp::CProgramErrorApp() { m_pszAppName = L"faultaid_dialog"; }

BOOL CProgramErrorApp::InitInstance() {
  Words words;
  ParseCommandLine(words);
  std::vector<std::wstring>& w = words.m_words;
  w.resize(6);
  const int countdown = static_cast<int>(std::wcstol(w[3].c_str(), nullptr, 10));
  faultaid::RegisterProgramErrorTemplate();
  CProgramErrorDlg dialog(w[0].c_str(), w[1].c_str(), w[2].c_str(), countdown, OrNull(w[4]), OrNull(w[5]));
  dialog.DoModal();
  return FALSE;  // the choice is made: the program ends
}
