// The framework's own reading of the command line: the first plain word is the file to open.
#include "platform/mfc/command_line.h"

void CCommandLineInfo::ParseParam(const wchar_t* param, BOOL flag, BOOL) {
  if (flag || !param || !m_strFileName.IsEmpty()) return;
  m_strFileName = param;
  if (m_nShellCommand == FileNew) m_nShellCommand = FileOpen;
}
