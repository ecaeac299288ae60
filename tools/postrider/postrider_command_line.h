// The mail helper's command line: "/w" and the owner window's handle in hexadecimal, blanks, then the
// path of the file to send, running to the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mfc/command_line.h"

class CPostriderCommandLine : public CCommandLineInfo {
 public:
  // Every word is plain; they are joined again with single blanks.
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
  // Reads the joined words: "/w" anywhere, the handle, the blanks after it, and the rest as the path,
  // quotes and all. Without "/w" the handle is 0 and the path empty.
  void Finish();

  std::uint64_t m_owner = 0;
  std::wstring m_path;

 private:
  std::wstring m_text;
};
