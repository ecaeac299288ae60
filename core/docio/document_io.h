// The entry points that read and write a whole document between a document file and the host's model
// objects, the parameter block that names those objects, and the query of a file's header information.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/docio/import_column_record.h"
#include "core/foundations/array.h"

class CCriterion;
class CKcxOptions;
class CPools;
class ColumnMap;
class EVENT_ARRAY;
struct DEVMODEW;

// The file information of a document, 340 bytes:
//    0 type id (32 characters and a zero, zero-filled to 65)
//   65 creator name (Windows-1252, at most 255 bytes, zero-terminated and zero-filled to 259)
//  324 creator major  328 creator minor  332 creator build  336 file version (u32 each)
struct DocumentFileInfo {
  char m_szTypeId[65];
  char m_szCreatorName[259];
  uint32_t m_nCreatorMajor;
  uint32_t m_nCreatorMinor;
  uint32_t m_nCreatorBuild;
  uint32_t m_nFileVersion;
};
static_assert(sizeof(DocumentFileInfo) == 340);
static_assert(offsetof(DocumentFileInfo, m_nCreatorMajor) == 324);
static_assert(offsetof(DocumentFileInfo, m_nFileVersion) == 336);

// The parameter block the host fills (zeroed first) with pointers to its own objects, 664 bytes:
//    0 size (u32, 664)   4 file information   344 signature part 1 (128 bytes)   472 signature part 2
//  600 printer settings  608 pools  616 chart options  624 column maps  632 criterion  640 events
//  648 import columns  656 row heights (pointers)
// The host owns every object. A null pointer leaves its family out of a read; a write needs all eight.
struct DocumentIoBlock {
  uint32_t m_nSize;
  DocumentFileInfo m_Info;
  uint8_t m_Signature1[128];  // opaque to the library: stored and handed back
  uint8_t m_Signature2[128];
  DEVMODEW* m_pDevMode;
  CPools* m_pPools;
  CKcxOptions* m_pChartOptions;
  ARRAY<ColumnMap>* m_pColumnMaps;
  CCriterion* m_pCriterion;
  EVENT_ARRAY* m_pEvents;  // with its chart stack and categories
  std::vector<ImportColumnRecord>* m_pImportColumns;
  std::map<int32_t, int32_t>* m_pRowHeights;
};
static_assert(sizeof(DocumentIoBlock) == 664);
static_assert(offsetof(DocumentIoBlock, m_Signature1) == 344);
static_assert(offsetof(DocumentIoBlock, m_pDevMode) == 600);
static_assert(offsetof(DocumentIoBlock, m_pRowHeights) == 656);

// Told the fraction done, 0 to 1, at fixed steps; the caller's value comes back unchanged. May be null.
using ProgressCallback = void (*)(float fraction, int64_t callerValue);

// Reads the document of kind 1 or 2 at the path into the block's objects: 0, -1 for a refused block
// (a size field other than the block's size; nothing touched, no progress) and for a damaged file, or
// the failing step's result. A damaged file (an exception, a chain leading to no record, a value that
// cannot be held) is reported in a message box; what was read until then stays in the objects. A file
// newer than version 768 is refused with its version and no message before any object is touched; the
// block's file information then holds its header, as GetKcxFileVersion gives it.
extern "C" int ReadKCXFile(const wchar_t* path, uint32_t kind, DocumentIoBlock* block, ProgressCallback progress,
                           int64_t callerValue);
// Writes the block's objects as a document of kind 1 (reduced copies of the events and columns; the
// host's objects never change) or 2, at version 768: 0, -1 for a refused block (a wrong size field or a
// null pointer) and for any failure the engine throws, or the failing step's result, the final header
// rewrite and flush included. The file at the path is replaced only by a complete save.
extern "C" int WriteKCXFile(const wchar_t* path, uint32_t kind, DocumentIoBlock* block, ProgressCallback progress,
                            int64_t callerValue);
// 1 with the file's header information copied to the destination, also for a file newer than
// ReadKCXFile reads (the creator's name and numbers as far as its header holds fields of this library's
// newest version); else 0, the destination untouched.
extern "C" int GetKcxFileVersion(const wchar_t* path, uint32_t kind, DocumentFileInfo* info);
