// Whole-file copies that never leave a partial target, and whole-file comparison.
#include "app/shell/file_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/io/atomic_file.h"
#include "platform/io/wide_file.h"

namespace {

bool Copy(const wchar_t* source, const wchar_t* target, io::AtomicFile::Mode mode) {
  FILE* in = _wfopen(source, L"rb");
  if (!in) return false;
  io::AtomicFile out(target, mode);
  bool copied = out.file() != nullptr;
  char buffer[1 << 16];
  while (copied) {
    const size_t n = std::fread(buffer, 1, sizeof buffer, in);
    if (n > 0 && std::fwrite(buffer, 1, n, out.file()) != n) copied = false;
    // A short read means either the end of the file or an error, and only ferror tells them apart.
    // A source of exactly 65536 bytes needs a second read, which returns 0 and ends the loop.
    if (n < sizeof buffer) {
      if (std::ferror(in)) copied = false;
      break;
    }
  }
  // Taken before fclose, which may change errno, and put back below so that the caller sees the
  // reason the read failed.
  const int readError = std::ferror(in) ? errno : 0;
  std::fclose(in);
  if (copied) return out.Commit();
  if (readError) errno = readError;
  return false;
}

}  // namespace

bool CopyFileOver(const wchar_t* source, const wchar_t* target) {
  return Copy(source, target, io::AtomicFile::Mode::kReplace);
}

bool CopyFileNew(const wchar_t* source, const wchar_t* target) {
  return Copy(source, target, io::AtomicFile::Mode::kNoReplace);
}

bool SameFileBytes(const wchar_t* first, const wchar_t* second) {
  FILE* a = _wfopen(first, L"rb");
  FILE* b = a ? _wfopen(second, L"rb") : nullptr;
  bool same = b != nullptr;
  char left[1 << 16], right[1 << 16];
  while (same) {
    const size_t n = std::fread(left, 1, sizeof left, a);
    // Both files are read in equal blocks, so a different count means different lengths and
    // settles the answer before memcmp looks at the bytes. Two empty files count as the same.
    if (std::fread(right, 1, sizeof right, b) != n || std::memcmp(left, right, n) != 0 || std::ferror(a) || std::ferror(b)) {
      same = false;
    } else if (n < sizeof left) {
      break;
    }
  }
  if (b) std::fclose(b);
  if (a) std::fclose(a);
  return same;
}
