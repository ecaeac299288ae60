// Opening a file or an address with the desktop's default program, as the Windows shell's verbs do.
#pragma once

#include <string>

#include "platform/win/types.h"

// Results keep the Windows shell's meaning: above 32 is success, these are failures.
inline constexpr INT_PTR SE_ERR_FNF = 2;           // nothing found at the path
inline constexpr INT_PTR SE_ERR_ACCESSDENIED = 5;  // refused, also by the user when asked
inline constexpr INT_PTR SE_ERR_OOM = 8;
inline constexpr INT_PTR SE_ERR_NOASSOC = 31;      // no program for the verb or the file
inline constexpr INT_PTR kShellSuccess = 42;       // what a successful start answers

namespace proc {

// Call only on an explicit user action: the target usually comes from a document someone else wrote.
// The empty verb (or "open") hands the target to xdg-open as one argument, never through a shell: an
// address with a scheme ("https:", "mailto:", ...; "file:" addresses are refused) as it is, a path found
// by the stored-path rules as its absolute native form. A target that is an executable file or a desktop
// entry asks first through the message-box service; No (the default, so unattended runs never launch
// one) answers SE_ERR_ACCESSDENIED. The verb "Present" shows a document in the main program beside the
// running one ("/present" and the path). Other verbs answer SE_ERR_NOASSOC.
INT_PTR ShellExecute(const std::wstring& verb, const std::wstring& target);

}  // namespace proc
