// Helpers of the importer frame's files: filling message templates and writing text files.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace import::detail {

// Each "%s" or "%d" of the template takes the next argument; a template is never handed to printf, so
// a text from a file cannot act as a format. `neutralise`: an argument's entry markers become U+FFFD, so
// a text from a file never opens an entry of the error file.
std::wstring Fill(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments,
                  bool neutralise = false);

// The error file and the log are UTF-8, written and read by the importers alone. False on a write error.
bool WriteText(FILE* file, std::wstring_view text);

// Appends the rest of the file; false on a read error (what was read before it stays appended).
bool ReadAll(FILE* file, std::string& bytes);

}  // namespace import::detail
