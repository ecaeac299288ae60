// Starting a program from a Windows command line, split into an argument vector and never run
// through a shell.
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

// The words of a command line by the Windows rules: the program name ends at its closing quote or the
// first blank; then blanks separate words, quotes group them, 2n backslashes before a quote are n
// backslashes and the quote groups, 2n + 1 are n backslashes and a literal quote, and "" inside a
// quoted stretch is a literal quote.
std::vector<std::wstring> SplitCommandLine(const std::wstring& commandLine);

// Non-zero when the program (its "\" read as "/") started; it is neither waited for nor kept.
BOOL StartProgram(wchar_t* commandLine);
