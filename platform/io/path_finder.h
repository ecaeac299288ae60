// Finding the file or folder a stored path names: stored paths keep their Windows form, and documents
// written elsewhere name files with other separators, drives and letter case than this machine's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace io {

// The native (UTF-8) path of the existing file or folder the stored path names, or nothing. "\" counts
// as "/"; a drive letter ("C:") is dropped, and so is a UNC prefix ("\\server\share") unless a folder
// of that name exists; a component that is not found as written is matched without regard to case
// among the entries of its folder (the first in byte order when several match). A relative path is
// resolved from the current folder, as the kernel does.
std::optional<std::string> FindPath(std::wstring_view stored);

// The same answer as a wide text, or empty when nothing is found.
std::wstring FindPathWide(std::wstring_view stored);

}  // namespace io
