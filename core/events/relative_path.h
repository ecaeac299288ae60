// Paths relative to a document's folder and back: how older documents store their picture paths.
#pragma once

#include <cstddef>

#include "platform/win/cstring.h"

// Both take "\" and "/" as separators, a run of them as one, and compare folder names without regard
// to case. A result is joined with the separator its base path uses first ("\" when it has none), so
// Linux folders give "/" paths; "." and ".." steps are recognised with either separator.

// The target relative to the folder that holds baseFile: "./" and the rest for a file in or below
// that folder, one "../" per folder climbed, or the target unchanged when the two share no folder,
// when only one of them starts at a root, or when the relative form would pass 519 characters.
void MakeRelativePath(const wchar_t* baseFile, const wchar_t* target, CString& output);

// The path a relative path from MakeRelativePath names, seen from the folder that holds baseFile; an
// absolute path (no leading "." or ".." step) is kept, with any "." and ".." steps inside it resolved.
// ".." never climbs above the base's root or drive. The output (capacity characters, its terminating
// zero included) is left untouched for an empty relative path, for one that ends with a separator and
// for a result that does not fit.
void MakeAbsolutePath(const wchar_t* baseFile, const wchar_t* relative, wchar_t* output, size_t capacity);
