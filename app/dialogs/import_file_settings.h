// The import wizard's shared settings and its reading of a delimited text file of any layout: the
// split of one line, the column count and widths of the preview, the names of the first row, and the
// rows themselves. Free of the toolkit, so any file's bytes can be tried on it alone.
#pragma once

#include <array>
#include <vector>

#include "platform/win/cstring.h"

inline constexpr int kImportColumnLimit = 30;
inline constexpr wchar_t kNoQualifier = L'N';

struct ImportFileSettings {
  CString path;
  CString delimiter = L",";
  wchar_t qualifier = L'"';  // kNoQualifier for none
  bool firstRowNames = false;
  std::array<int, kImportColumnLimit> columnWidths{};
  int fileType = 0;  // 0 a custom layout, 1 the program's own
  int currentColumn = -1;
  bool mergeDelimiters = false;
};

// The fields of the line; a qualified field keeps the delimiters inside it and loses its qualifiers.
// fieldCount is the number of fields answered.
std::vector<CString> SplitImportLine(const CString& line, const CString& delimiter, wchar_t qualifier,
                                     int& fieldCount);

// The file's decoded lines without their line ends; none when it cannot be read.
std::vector<CString> ReadImportLines(const CString& path);
// A line with something besides delimiters in it.
bool ImportLineHasContent(const CString& line, const CString& delimiter);

// The largest field count of the file's lines; the widths start at 80 pixels and the first nine
// columns widen to six pixels per character of their fields.
int CountImportColumns(ImportFileSettings& settings, const CString& path);
// The fields of the first line with content become the names (at most 30); answers how many it has.
// The widths start at 80, columns 1 to 4 at 120, and widen by that line's fields.
int ReadImportHeaderNames(ImportFileSettings& settings, const CString& path,
                          std::array<CString, kImportColumnLimit>& names);

// One row per line with content as the preview shows them: doubled delimiters merged first when the
// settings ask, every qualifier character removed from the fields.
using ImportRows = std::vector<std::vector<CString>>;
ImportRows ReadImportRows(const ImportFileSettings& settings, const std::vector<CString>& lines);
// The text of a cell of the rows, empty past a row's fields or the last row.
const wchar_t* ImportCellText(const ImportRows& rows, int row, int column);
