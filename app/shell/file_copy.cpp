// Whole-file copies that never leave a partial target.
#include "app/shell/file_copy.h"

#include <cerrno>
#include <cstdio>

#include "platform/io/atomic_file.h"
#include "platform/io/wide_file.h"

bool CopyFileOver(const wchar_t* source, const wchar_t* target) {
  FILE* in = _wfopen(source, L"rb");
  if (!in) return false;
  io::AtomicFile out(target);
  bool copied = out.file() != nullptr;
  char buffer[1 << 16];
  while (copied) {
    const size_t n = std::fread(buffer, 1, sizeof buffer, in);
    if (n > 0 && std::fwrite(buffer, 1, n, out.file()) != n) copied = false;
    if (n < sizeof buffer) {
      if (std::ferror(in)) copied = false;
      break;
    }
  }
  const int readError = std::ferror(in) ? errno : 0;
  std::fclose(in);
  if (copied) return out.Commit();
  if (readError) errno = readError;
  return false;
}
