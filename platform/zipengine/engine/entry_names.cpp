// Decoding stored entry names, and choosing each file's compression by its extension.
#include "platform/zipengine/engine/entry_names.h"

#include <array>
#include <cstring>

#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace zipengine {

bool EntryName(zip_t* archive, zip_uint64_t index, std::string& name) {
  const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
  if (!raw) return false;
  name = raw;
  // Strict decoding reads an unmarked name as the format's old code page, so it differs from the raw
  // bytes exactly when the name is unmarked and not ASCII.
  const char* strict = zip_get_name(archive, index, ZIP_FL_ENC_STRICT);
  const bool marked = strict && std::strcmp(strict, name.c_str()) == 0;
  if (!marked || !text::IsValidUtf8(name)) name = text::ToUtf8(text::FromAnsi(name));
  return true;
}

bool StoredAsIs(std::string_view name) {
  static constexpr std::array<const wchar_t*, 18> kCompressed = {
      L".png", L".jpg", L".jpeg", L".gif", L".webp", L".heic", L".jp2", L".zip", L".gz",
      L".tgz", L".bz2", L".xz",  L".7z",  L".rar",  L".zst",  L".kcxz", L".mp3", L".mp4"};
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || name.find_first_of("/\\", dot) != std::string_view::npos) return false;
  const std::wstring extension = text::FromUtf8(name.substr(dot));
  for (const wchar_t* compressed : kCompressed)
    if (text::EqualsNoCase(extension, compressed)) return true;
  return false;
}

}  // namespace zipengine
