// Turns a path as the system's texts store it into the native form the kernel takes.
#pragma once

#include <string>
#include <string_view>

namespace io {

// UTF-8; "\" and "/" both separate folders; a drive letter ("C:") before a separator means nothing
// here and is dropped, so "C:\tmp\a.txt" names "/tmp/a.txt".
std::string NativePath(std::wstring_view path);

}  // namespace io
