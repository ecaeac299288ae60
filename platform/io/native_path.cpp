// Stored paths to native ones: separators and drive letters.
#include "platform/io/native_path.h"

#include "platform/text/encoding.h"

namespace io {

std::string NativePath(std::wstring_view path) {
  bool hasDrive = path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/') &&
                  ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'));
  if (hasDrive) path.remove_prefix(2);
  std::string native = text::ToUtf8(path);
  for (char& c : native) {
    if (c == '\\') c = '/';
  }
  return native;
}

}  // namespace io
