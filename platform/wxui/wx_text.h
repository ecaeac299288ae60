// Texts between the system's wide strings and wxWidgets strings, through UTF-8 so no character is lost.
#pragma once

#include <string>

#include <wx/string.h>

#include "platform/text/encoding.h"

namespace wxui {

inline wxString ToWx(const std::wstring& s) { return wxString::FromUTF8(text::ToUtf8(s)); }
inline std::wstring FromWx(const wxString& s) { return text::FromUtf8(s.utf8_string()); }

}  // namespace wxui
