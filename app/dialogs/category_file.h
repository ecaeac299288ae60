// The category file (".ctg"): one category name a line, each line ending with CR LF. Names within
// Latin-1 take one byte a character; a file holding any name beyond it is UTF-8 with a byte-order mark.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The non-empty lines of the file, in file order (a last line without a line end included; LF alone ends
// a line too). False when the file cannot be opened or read to its end, or is larger than 16 MiB; the
// names are then those read before the error.
bool ReadCategoryFile(const wchar_t* path, std::vector<std::wstring>& names);
// Writes the names in the order given, replacing the file only once the whole content is written.
bool WriteCategoryFile(const wchar_t* path, const std::vector<std::wstring>& names);

// The two halves without the file, for the file's readers and the tests.
std::vector<std::wstring> CategoryNamesFromBytes(std::string_view bytes);
std::string CategoryFileBytes(const std::vector<std::wstring>& names);
