// The ZIP engine's parameter blocks, rename record and callbacks, shared by the engine and its caller.
// Both sides are built here and the blocks never leave the process, but their layout is the engine's
// published one: byte-packed, 8-byte pointers at the offsets below whatever their alignment. Texts are
// UTF-8 (a Linux file name may hold any character) and NUL-terminated; fields not named are zero.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zipengine {

// Paths and names in the blocks fit 260 bytes, terminator included; a longer one is refused, never cut.
inline constexpr size_t kPathBuffer = 260;

// The answer of a status callback that stops the run.
inline constexpr int kStopRun = 1;
// The message number that asks whether an existing file may be replaced; the answer 1 allows it.
inline constexpr int kMessageReplaceFile = 12;
// Every message the engine sends: text one in a buffer of this many characters, terminator included,
// which the engine states as the callback's second argument.
inline constexpr size_t kMessageCapacity = 512;

// Non-zero engine results; the caller passes them on without reading them.
enum EngineResult : int {
  kEngineOk = 0,
  kEngineBadBlock = 10,     // wrong block size, function code or a missing pointer
  kEngineBadList = 11,      // an item or extraction list that is not a list of quoted names
  kEngineOpenFailed = 12,   // the package or the target folder cannot be opened or made
  kEngineReadFailed = 13,   // a file to pack cannot be read
  kEngineWriteFailed = 14,  // the package or an extracted file cannot be written
  kEngineCanceled = 15,     // a status callback stopped the run
  kEngineNoEntry = 16,      // no entry of that index
  kEngineTooLong = 17,      // a name or path that does not fit its buffer
  kEngineRefused = 18,      // a placement outside the target, a link or special file, a refused name
  kEngineNoSpace = 19,      // the entries declare more bytes than the target's file system has free
  kEngineBadData = 20,      // an entry that does not inflate to what it declares
};

// The text of the step (a UTF-8 name) and its progress from 0 to 100; kStopRun stops the run.
using StatusCallback = int (*)(const char* text, int position, void* data);
// A message of the engine, number and texts (text two may be null), which the callback may rewrite in
// place within capacity characters, terminator included. The last two arguments are unused.
using MessageCallback = int (*)(int number, uintptr_t capacity, uintptr_t, uintptr_t, wchar_t* one, wchar_t* two);

#pragma pack(push, 1)

// offset  size  content
//   0     260   output name: packing, the name the file is stored under; unpacking, the path the entry is
//                written to. The engine proposes one (unpacking: empty when the target folder and the
//                stored name do not fit); the rename callback may overwrite it. An empty output refuses
//                the file, and with it the run
// 268       4   flags
// 272     260   input name: packing, the path of the file added; unpacking, the entry's stored name
struct RenameRecord {
  char output[kPathBuffer];
  uint8_t reserved260[8];
  uint32_t flags;
  char input[kPathBuffer];
};
static_assert(offsetof(RenameRecord, flags) == 268 && offsetof(RenameRecord, input) == 272);
static_assert(sizeof(RenameRecord) == 532);

using RenameCallback = int (*)(RenameRecord* record, void* data);

// The block of "dzip", 308 bytes.
// offset  size  content
//   0       4   u32 308, the block's size
//   4       4   u32 function code: 4 adds the items to a new package
//   8       8   package path
//  16       8   item list: the paths to add, each in double quotes (a quote inside written twice),
//                separated by one space, the main document first
//  24      16   major status callback and its data
//  40      16   minor status callback and its data
//  64       8   the value 19
//  72       4   u32 1
//  76       8   temporary folder
// 100       4   u32 1
// 112       4   u32 1: an archive comment is given
// 116       8   archive comment
// 168       4   u32 1
// 200       8   message callback
// 232      16   rename callback and its data
struct ZipParams {
  uint32_t structSize;
  uint32_t function;
  const char* zipFile;
  const char* itemList;
  StatusCallback majorStatus;
  void* majorData;
  StatusCallback minorStatus;
  void* minorData;
  uint8_t reserved56[8];
  uint64_t value64;
  uint32_t value72;
  const char* tempFolder;
  uint8_t reserved84[16];
  uint32_t value100;
  uint8_t reserved104[8];
  uint32_t commentGiven;
  const char* comment;
  uint8_t reserved124[44];
  uint32_t value168;
  uint8_t reserved172[28];
  MessageCallback message;
  uint8_t reserved208[24];
  RenameCallback rename;
  void* renameData;
  uint8_t reserved248[60];
};
static_assert(offsetof(ZipParams, itemList) == 16 && offsetof(ZipParams, majorStatus) == 24);
static_assert(offsetof(ZipParams, minorStatus) == 40 && offsetof(ZipParams, minorData) == 48);
static_assert(offsetof(ZipParams, value64) == 64 && offsetof(ZipParams, value72) == 72);
static_assert(offsetof(ZipParams, tempFolder) == 76 && offsetof(ZipParams, value100) == 100);
static_assert(offsetof(ZipParams, commentGiven) == 112 && offsetof(ZipParams, comment) == 116);
static_assert(offsetof(ZipParams, value168) == 168 && offsetof(ZipParams, message) == 200);
static_assert(offsetof(ZipParams, rename) == 232 && offsetof(ZipParams, renameData) == 240);
static_assert(sizeof(ZipParams) == 308);

inline constexpr uint32_t kZipAddFunction = 4;

// What "dunzip" function 7 fills: the entry's stored name at offset 38.
struct UnzipEntryInfo {
  uint8_t reserved0[38];
  char name[kPathBuffer];
  uint8_t reserved298[12];
};
static_assert(offsetof(UnzipEntryInfo, name) == 38 && sizeof(UnzipEntryInfo) == 310);

// The block of "dunzip", 246 bytes.
// offset  size  content
//   0       4   u32 246, the block's size
//   4       4   u32 function code (below)
//   8       8   package path
//  16       8   function 7: the UnzipEntryInfo to fill
//  24       8   function 8: the extraction list, entry names each in double quotes, separated by a space
//  32       4   i32: function 7 the entry's index; function 8 -1
//  36       8   target folder
//  56       4   u32 0
//  64       4   u32 0
//  68       4   u32 1
//  72       4   u32 1
//  76      16   minor status callback and its data
//  92      16   major status callback and its data
// 108       4   i32: function 5 answers the comment's size, function 6 takes the buffer's size, function 1
//                answers the number of entries
// 112       8   function 6: the buffer for the comment (its bytes as stored, then a terminator)
// 140       8   message callback
// 170      16   function 8: rename callback and its data
struct UnzipParams {
  uint32_t structSize;
  uint32_t function;
  const char* zipFile;
  UnzipEntryInfo* entryInfo;
  const char* extractList;
  int32_t index;
  const char* destination;
  uint8_t reserved44[12];
  uint32_t value56;
  uint8_t reserved60[4];
  uint32_t value64;
  uint32_t value68;
  uint32_t value72;
  StatusCallback minorStatus;
  void* minorData;
  StatusCallback majorStatus;
  void* majorData;
  int32_t value;
  char* commentBuffer;
  uint8_t reserved120[20];
  MessageCallback message;
  uint8_t reserved148[22];
  RenameCallback rename;
  void* renameData;
  uint8_t reserved186[60];
};
static_assert(offsetof(UnzipParams, entryInfo) == 16 && offsetof(UnzipParams, extractList) == 24);
static_assert(offsetof(UnzipParams, index) == 32 && offsetof(UnzipParams, destination) == 36);
static_assert(offsetof(UnzipParams, value56) == 56 && offsetof(UnzipParams, value64) == 64);
static_assert(offsetof(UnzipParams, value68) == 68 && offsetof(UnzipParams, value72) == 72);
static_assert(offsetof(UnzipParams, minorStatus) == 76 && offsetof(UnzipParams, majorStatus) == 92);
static_assert(offsetof(UnzipParams, majorData) == 100 && offsetof(UnzipParams, value) == 108);
static_assert(offsetof(UnzipParams, commentBuffer) == 112 && offsetof(UnzipParams, message) == 140);
static_assert(offsetof(UnzipParams, rename) == 170 && offsetof(UnzipParams, renameData) == 178);
static_assert(sizeof(UnzipParams) == 246);

#pragma pack(pop)

enum UnzipFunction : uint32_t {
  kUnzipCountEntries = 1,
  kUnzipCommentSize = 5,
  kUnzipReadComment = 6,
  kUnzipDescribeEntry = 7,
  kUnzipExtract = 8,
};

// Both entry points: int entry(void* block), 0 on success.
using EngineEntry = int (*)(void* block);

}  // namespace zipengine
