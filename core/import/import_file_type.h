// ImportFileType: the kinds of file events are imported from, and their recognition from a path.
#pragma once

#include <cstdint>

namespace import {

enum ImportFileType : int32_t {
  IFT_UNKNOWN = 0,        // no rule matched; read as delimited text
  IFT_DELIMITED = 1,      // ".txt", ".csv", ".tab", ".asc"
  IFT_HISTORY = 2,        // ".hst"
  IFT_EVENT_XML = 3,      // ".xml" that is not a send file
  IFT_KINSWEEP = 4,       // ".kxm"
  IFT_ZRW = 5,            // ".zrw" that is not a send file
  IFT_QUILLARY_SEND = 6,  // ".xml" or ".zrw" whose first 64 bytes declare a send file
};

class ImportFileTypeRecognizer {
 public:
  // By the extension, ignoring case; an ".xml" or ".zrw" file is also sniffed for the send-file
  // declaration. Never fails: a null path gives IFT_UNKNOWN, an unreadable file keeps its extension's kind.
  static ImportFileType recognizeFileType(const wchar_t* path);
};

}  // namespace import
