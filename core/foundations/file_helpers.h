// Strict transfers on C runtime files: every failure throws a new CReadWriteException with errno.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/bytes/byte_reader.h"
#include "platform/io/wide_file.h"
#include "platform/win/cstring.h"
#include "platform/win/read_write_exception.h"

// A zero share flag opens with _wfopen, any other with _wfsopen and that flag.
FILE* OpenFile(const wchar_t* path, const wchar_t* mode, int shareFlag = 0);
int CloseFile(FILE* file);  // 0
FILE* ReopenFile(const wchar_t* path, const wchar_t* mode, FILE* file, int shareFlag = 0);

// Both return size * count and throw when fewer items moved, the end of the file included.
size_t ReadFile(void* buffer, size_t size, size_t count, FILE* file);
size_t WriteFile(const void* buffer, size_t size, size_t count, FILE* file);
int32_t SeekFile(FILE* file, int32_t offset, int whence);  // the offset
int64_t TellFile(FILE* file);
// One line of an ANSI text file (see io::fgetws); null at the end of the file.
wchar_t* ReadLine(wchar_t* buffer, int size, FILE* file);
bool IsEndOfFile(FILE* file);

// A byte reader over the file from its position; what remains is unknown. A null file fails the first
// read with EBADF.
bytes::ByteReader FileBytes(FILE* file);

// Stored little-endian, as the host is.
size_t ReadByte(uint8_t& value, FILE* file);
size_t ReadWord(uint16_t& value, FILE* file);
size_t ReadDword(uint32_t& value, FILE* file);
size_t WriteByte(uint8_t value, FILE* file);
size_t WriteWord(uint16_t value, FILE* file);
size_t WriteDword(uint32_t value, FILE* file);

// Counted wide text: u32 n, then n UTF-16 code units.
// With a buffer (room for n characters), reads the text into it, zero-filling behind the characters when
// surrogate pairs made them fewer than n, and returns 4 + 2n. Without one, only peeks n (the file
// position stays) and returns 4.
size_t ReadCountedWideString(wchar_t* buffer, uint32_t& n, FILE* file);
// When target holds nothing yet, allocates it and reads the text; the last unit is the terminating zero
// (an empty allocation of one zero for n = 0). Returns the bytes read, or 0 when target already held text.
size_t ReadCountedWideStringAlloc(std::unique_ptr<wchar_t[]>& target, FILE* file);
// Writes text with its terminating zero counted, as ReadCountedWideStringAlloc reads it back; 4 + 2n.
size_t WriteCountedWideString(const wchar_t* text, FILE* file);

// Counted ANSI text: u32 n (bytes including the terminating zero), then the bytes in Windows-1252.
size_t ReadCountedAnsiString(CString& text, FILE* file);
size_t WriteCountedAnsiString(const wchar_t* text, FILE* file);

// Optional block: a presence byte (1 present, 0 absent), then size * count bytes when present.
// Returns 1 or 1 + size * count; an absent block leaves buffer untouched.
size_t ReadOptional(void* buffer, size_t size, size_t count, FILE* file);
size_t WriteOptional(const void* buffer, size_t size, size_t count, FILE* file);
