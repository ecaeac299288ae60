// KcxCommandLine: the program's command-line record for start-up: switch names in lower case, and a
// plain word that no switch waits for is the file to open.
#pragma once

#include "app/shell/command_line_info_ex.h"

class KcxCommandLine : public CCommandLineInfoEx {
 public:
  // A plain word with no switch waiting is stored under "file" (a later one replaces it) and goes no
  // further; anything else goes on with its switch name lower-cased.
  void ParseParam(const wchar_t* param, BOOL flag, BOOL last) override;
};
