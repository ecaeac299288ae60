// The mail helper's owner handle and path out of its command line.
#include "tools/postrider/postrider_command_line.h"

#include <cwchar>

void CPostriderCommandLine::ParseParam(const wchar_t* param, BOOL, BOOL) {
  if (!m_text.empty()) m_text += L' ';
  m_text += param;
}

void CPostriderCommandLine::Finish() {
  const size_t switchAt = m_text.find(L"/w");
  if (switchAt == std::wstring::npos) return;
  const wchar_t* handle = m_text.c_str() + switchAt + 2;
  wchar_t* end = nullptr;
  m_owner = std::wcstoull(handle, &end, 16);
  while (*end == L' ') ++end;
  m_path = end;
}
