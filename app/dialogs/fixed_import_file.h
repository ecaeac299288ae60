// The file the import wizard hands to the delimited importer: one line per row, nine tab-ended fields
// in the importer's fixed order, a mapped cell written as a double-quoted field.
#pragma once

#include <string>
#include <vector>

#include "app/dialogs/import_file_settings.h"
#include "platform/win/cstring.h"

inline constexpr int kFixedImportFields = 9;

// The row's cell `column` goes to the fixed field `field` (0 Event Name ... 8 Sources).
struct FixedImportColumn {
  int column;
  int field;
};
using FixedImportColumns = std::vector<FixedImportColumn>;

// "fixedImportFile.tab" in the folder; empty without a folder.
CString FixedImportFilePath(const CString& documentsFolder);
// One line without its end; inner quotes are doubled, so the importer reads each field back whole.
std::wstring FixedImportLine(const std::vector<CString>& row, const FixedImportColumns& mapping);
// Writes the rows to a file beside the target and renames it into place: Windows-1252 when that keeps
// every character and reads back as itself, else UTF-8 with a byte-order mark. False when not written.
bool WriteFixedImportRows(const CString& path, const ImportRows& rows, const FixedImportColumns& mapping);
