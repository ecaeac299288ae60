// Reading and writing the category file.
#include "app/dialogs/category_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/io/atomic_file.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace {

// Converts category names to and from the lines of a text file. Reading collects the bytes up to a
// size limit, drops NULs, decodes them and splits them into lines; writing picks one encoding for
// the whole list, builds all the bytes in memory and commits them through an AtomicFile. The mark
// at the front is what tells the two encodings apart, so the reader and the writer must agree on
// it.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr long long kLargestCategoryFile = 16LL << 20;

// UTF-8 for a name that one byte a character cannot hold, and for a first name whose Latin-1 bytes
// would read as the byte-order mark.
bool NeedsUtf8(const std::vector<std::wstring>& names) {
  if (!names.empty() && names.front().starts_with(L"\u00EF\u00BB\u00BF")) return true;
  for (const std::wstring& name : names)
    for (wchar_t c : name)
      if (static_cast<unsigned long>(c) > 0xFF) return true;
  return false;
}

std::wstring DecodeCategoryText(std::string_view bytes) {
  if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark) return text::FromUtf8(bytes.substr(kUtf8Mark.size()));
  std::wstring latin1;
  latin1.reserve(bytes.size());
  // Going through unsigned char keeps bytes from 0x80 up positive where char is signed: 0xE9
  // becomes U+00E9.
  for (char c : bytes) latin1.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return latin1;
}

}  // namespace

std::vector<std::wstring> CategoryNamesFromBytes(std::string_view bytes) {
  // A NUL byte is no character and ends nothing.
  std::string kept;
  kept.reserve(bytes.size());
  for (char c : bytes)
    if (c != '\0') kept.push_back(c);
  const std::wstring all = DecodeCategoryText(kept);
  std::vector<std::wstring> names;
  size_t start = 0;
  // "A", CR LF, CR LF, "B" gives A and B: the second line is empty once its CR is gone and is
  // dropped. The last line ends at the text's size, which puts start past it and ends the loop.
  while (start < all.size()) {
    size_t end = all.find(L'\n', start);
    if (end == std::wstring::npos) end = all.size();
    std::wstring line = all.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    if (!line.empty()) names.push_back(std::move(line));
    start = end + 1;
  }
  return names;
}

std::string CategoryFileBytes(const std::vector<std::wstring>& names) {
  // Decided once for the whole list; without UTF-8 no character exceeds 0xFF, so the narrowing
  // below loses nothing.
  const bool utf8 = NeedsUtf8(names);
  std::string bytes(utf8 ? kUtf8Mark : std::string_view());
  for (const std::wstring& name : names) {
    if (utf8) bytes += text::ToUtf8(name);
    else
      for (wchar_t c : name) bytes.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    bytes += "\r\n";
  }
  return bytes;
}

bool ReadCategoryFile(const wchar_t* path, std::vector<std::wstring>& names) {
  names.clear();
  FILE* in = _wfopen(path, L"rb");
  if (!in) return false;
  struct stat info{};
  // Turns away directories, pipes and files above the limit before reading; the names are already
  // empty then.
  if (fstat(fileno(in), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kLargestCategoryFile) {
    std::fclose(in);
    return false;
  }
  std::string bytes;
  char buffer[1 << 14];
  size_t n = 0;
  // The limit is applied again to what is really read, since the file may grow after fstat.
  while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0 &&
         bytes.size() + n <= static_cast<size_t>(kLargestCategoryFile))
    bytes.append(buffer, n);
  const bool whole = !std::ferror(in) && std::feof(in);
  std::fclose(in);
  names = CategoryNamesFromBytes(bytes);
  return whole;
}

bool WriteCategoryFile(const wchar_t* path, const std::vector<std::wstring>& names) {
  io::AtomicFile out(path);
  if (!out.file()) return false;
  const std::string bytes = CategoryFileBytes(names);
  // A short write returns before Commit, so the incomplete content does not replace the file.
  if (std::fwrite(bytes.data(), 1, bytes.size(), out.file()) != bytes.size()) return false;
  return out.Commit();
}
