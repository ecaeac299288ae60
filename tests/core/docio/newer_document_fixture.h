// A document file of version 801, newer than this program reads, written down by hand from the record
// format: its header block with a header record that holds fields this program does not know.
#pragma once

#include <cstdint>
#include <string>

#include "tests/core/schema/record_file_fixture.h"

namespace docio_test {

inline constexpr uint32_t kNewerVersion = 801;
inline constexpr char kNewerCreator[] = "Kestrane Chronology";
inline constexpr uint32_t kNewerMajor = 9, kNewerMinor = 1, kNewerBuild = 4077;
// Where the header record's fields start, and where the header block ends (its header size).
inline constexpr size_t kNewerFieldsStart = 0x36, kNewerHeaderEnd = 0x1E2;

// Type id B, version 801; the header record (template 2) holds the empty text (7), a field 600 of a
// later version, the creator's name (594, 256 bytes) and numbers (595 to 597), and a field 9001 of a
// later version; then the header size and the reserved word, and one record of a template this program
// has never had.
inline std::string NewerDocumentBytes() {
  using record_test::Hex;
  const std::string name = kNewerCreator;
  return std::string("B7D0BD924A584248A775ACA712FC4084") +
         Hex("21030000"
             /* 0x024 header record */ "00000000 00000000 00000000 B6010000 0200"
             /* 0x036 field 7 */ "00000000 4A000000 07000000 00000000 00000000"
             /* 0x04A field 600 */ "36000000 62000000 58020000 00000000 04000000 | 2A000000"
             /* 0x062 field 594 */ "4A000000 76010000 52020000 00000000 00010000") +
         name + std::string(256 - name.size(), '\0') +
         Hex(/* 0x176 field 595 */ "62000000 8E010000 53020000 00000000 04000000 | 09000000"
             /* 0x18E field 596 */ "76010000 A6010000 54020000 00000000 04000000 | 01000000"
             /* 0x1A6 field 597 */ "8E010000 BE010000 55020000 00000000 04000000 | ED0F0000"
             /* 0x1BE field 9001 */ "A6010000 00000000 29230000 00000000 08000000 | 0102030405060708"
             /* 0x1DA */ "E2010000 00000000"
             /* 0x1E2 record of template 99 */ "00000000 00000000 00000000 26000000 6300"
             /* 0x1F4 field 1 */ "00000000 00000000 01000000 00000000 00000000");
}

}  // namespace docio_test
