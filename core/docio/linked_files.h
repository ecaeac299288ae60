// The linked-file census of a document: how many linked files of each extension its events name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Extension (without its dot, case kept) to the decimal count of paths seen with it.
using LinkedFileCounts = std::map<std::wstring, std::wstring>;

// Counts the path under the text after its last "." (the whole path when it has none).
void CountLinkedFileExtension(const std::wstring& path, LinkedFileCounts& counts);

// Opens the document of kind 1 or 2 at the path and counts the extensions of its events' attachment
// paths and of the linked documents their property values name into the counts: 0, the open's result
// (the counts untouched), or -1 for a damaged file, which is reported in a message box.
extern "C" int ReadSourcesAndLinkedFiles(const wchar_t* path, uint32_t kind, LinkedFileCounts* counts);
