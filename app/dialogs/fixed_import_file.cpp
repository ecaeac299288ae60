// The import wizard's fixed file, written whole to a temporary file and renamed over an older one.
#include "app/dialogs/fixed_import_file.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/shell/path_names.h"
#include "platform/io/atomic_file.h"
#include "platform/text/encoding.h"

namespace {

bool IsAscii(const std::string& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The importer takes a file of valid UTF-8 as UTF-8, so Windows-1252 bytes that happen to form it
// would read back changed: those go as UTF-8 with its mark.
std::string EncodeForImporter(const std::wstring& text) {
  bool lossy = false;
  std::string ansi = text::ToAnsi(text, &lossy);
  if (!lossy && (IsAscii(ansi) || !text::IsValidUtf8(ansi))) return ansi;
  return "\xEF\xBB\xBF" + text::ToUtf8(text);
}

}  // namespace

CString FixedImportFilePath(const CString& documentsFolder) {
  if (documentsFolder.IsEmpty()) return CString();
  return AppendPathComponent(documentsFolder, L"fixedImportFile.tab");
}

std::wstring FixedImportLine(const std::vector<CString>& row, const FixedImportColumns& mapping) {
  std::array<std::wstring, kFixedImportFields> slots;
  for (const FixedImportColumn& link : mapping) {
    if (link.field < 0 || link.field >= kFixedImportFields) continue;
    if (link.column < 0 || link.column >= static_cast<int>(row.size()) || row[link.column].IsEmpty()) continue;
    std::wstring& slot = slots[link.field];
    slot = L"\"";
    for (wchar_t c : row[link.column].str()) {
      if (c == L'"') slot += L'"';
      slot += c;
    }
    slot += L'"';
  }
  std::wstring line;
  for (const std::wstring& slot : slots) {
    line += slot;
    line += L'\t';
  }
  return line;
}

bool WriteFixedImportRows(const CString& path, const ImportRows& rows, const FixedImportColumns& mapping) {
  if (path.IsEmpty()) return false;
  std::wstring text;
  for (const std::vector<CString>& row : rows) {
    text += FixedImportLine(row, mapping);
    text += L"\r\n";
  }
  const std::string bytes = EncodeForImporter(text);
  io::AtomicFile file(path);
  if (!file.file()) return false;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.file()) != bytes.size()) return false;
  return file.Commit();
}
