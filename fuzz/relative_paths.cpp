// Feeds arbitrary separator-and-dot soup to the relative and absolute path functions: both must end,
// and the absolute result must fit its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "core/events/relative_path.h"

namespace {

// Bytes to a path over a small alphabet, so that separators, dots and drives meet often.
std::wstring Path(const uint8_t* data, size_t size) {
  static const wchar_t kAlphabet[] = L"\\/.:aAbC \\/..";
  std::wstring path;
  for (size_t i = 0; i < size; ++i) {
    path += data[i] < 0xF0 ? kAlphabet[data[i] % (sizeof kAlphabet / sizeof(wchar_t) - 1)] : wchar_t(data[i]);
  }
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t split = size > 0 ? data[0] % (size + 1) : 0;
  const uint8_t* rest = size > 0 ? data + 1 : data;
  size_t restSize = size > 0 ? size - 1 : 0;
  if (split > restSize) split = restSize;
  std::wstring base = Path(rest, split), target = Path(rest + split, restSize - split);

  CString relative;
  MakeRelativePath(base.c_str(), target.c_str(), relative);
  MakeRelativePath(target.c_str(), base.c_str(), relative);

  constexpr size_t kCapacity = 259;
  wchar_t output[kCapacity + 1];
  output[kCapacity] = L'#';
  wcscpy(output, L"");
  MakeAbsolutePath(base.c_str(), target.c_str(), output, kCapacity);
  MakeAbsolutePath(base.c_str(), relative.GetString(), output, kCapacity);
  if (output[kCapacity] != L'#' || wcslen(output) >= kCapacity) std::abort();
  return 0;
}
