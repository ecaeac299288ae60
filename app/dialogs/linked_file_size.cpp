// Each unit is 1024 of the one below; the tenths are the remainder's, never rounded up into the next unit.
#include "app/dialogs/linked_file_size.h"

CString FormatLinkedFileSize(uint64_t bytes) {
  constexpr uint64_t kKilo = 1024, kMega = kKilo * 1024, kGiga = kMega * 1024;
  const struct {
    uint64_t unit;
    const wchar_t* format;
  } units[] = {{kGiga, L"%I64d.%I64d GB"}, {kMega, L"%I64d.%I64d MB"}, {kKilo, L"%I64d.%I64d KB"}};
  CString text;
  for (const auto& u : units) {
    if (bytes < u.unit) continue;
    text.Format(u.format, static_cast<long long>(bytes / u.unit), static_cast<long long>(bytes % u.unit * 10 / u.unit));
    return text;
  }
  text.Format(L"%I64d B", static_cast<long long>(bytes));
  return text;
}
