// Strict C runtime file transfers and the counted forms stored through them.
#include "core/foundations/file_helpers.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/foundations/counted_text_private.h"
#include "platform/text/encoding.h"

// Wraps C runtime streams so that a failed call or short transfer throws instead of returning a
// code that could be overlooked. The fixed-width and optional forms go through ReadFile and
// WriteFile; the counted readers pull from a byte reader over the same stream. All share the
// stream's one position, so records must be read in the order they were written.
static_assert(std::endian::native == std::endian::little, "stored forms are written in host order");

FILE* OpenFile(const wchar_t* path, const wchar_t* mode, int shareFlag) {
  // Cleared first so that an error number left by an earlier call cannot be taken for this one's.
  errno = 0;
  FILE* file = shareFlag != 0 ? _wfsopen(path, mode, shareFlag) : _wfopen(path, mode);
  if (!file) ThrowReadWriteError(EIO);
  return file;
}

int CloseFile(FILE* file) {
  errno = 0;
  if (!file) {
    errno = EBADF;
    ThrowReadWriteError(EBADF);
  }
  if (std::fclose(file) != 0) ThrowReadWriteError(EIO);
  return 0;
}

FILE* ReopenFile(const wchar_t* path, const wchar_t* mode, FILE* file, int shareFlag) {
  // The old stream is closed even when the new path then fails to open, so the caller's old
  // pointer is dead either way.
  CloseFile(file);
  return OpenFile(path, mode, shareFlag);
}

size_t ReadFile(void* buffer, size_t size, size_t count, FILE* file) {
  // An empty transfer succeeds before the stream is looked at, so even a null file does not throw
  // here.
  if (size == 0 || count == 0) return 0;
  errno = 0;
  if (!file || std::fread(buffer, size, count, file) < count) ThrowReadWriteError(file ? ENODATA : EBADF);
  return size * count;
}

size_t WriteFile(const void* buffer, size_t size, size_t count, FILE* file) {
  if (size == 0 || count == 0) return 0;
  errno = 0;
  if (!file || std::fwrite(buffer, size, count, file) < count) ThrowReadWriteError(file ? EIO : EBADF);
  return size * count;
}

int32_t SeekFile(FILE* file, int32_t offset, int whence) {
  errno = 0;
  if (!file || std::fseek(file, offset, whence) != 0) ThrowReadWriteError(file ? EINVAL : EBADF);
  return offset;
}

int64_t TellFile(FILE* file) {
  errno = 0;
  int64_t position = file ? ftello(file) : -1;
  if (position < 0) ThrowReadWriteError(file ? EIO : EBADF);
  return position;
}

wchar_t* ReadLine(wchar_t* buffer, int size, FILE* file) {
  errno = 0;
  wchar_t* line = io::fgetws(buffer, size, file);
  if (!line && (!file || std::ferror(file))) ThrowReadWriteError(EIO);
  return line;
}

// Turns true only after a read has run into the end, not when the position merely reaches it.
bool IsEndOfFile(FILE* file) { return file && std::feof(file) != 0; }

size_t ReadByte(uint8_t& value, FILE* file) { return ReadFile(&value, 1, 1, file); }
size_t ReadWord(uint16_t& value, FILE* file) { return ReadFile(&value, 2, 1, file); }
size_t ReadDword(uint32_t& value, FILE* file) { return ReadFile(&value, 4, 1, file); }
size_t WriteByte(uint8_t value, FILE* file) { return WriteFile(&value, 1, 1, file); }
size_t WriteWord(uint16_t value, FILE* file) { return WriteFile(&value, 2, 1, file); }
size_t WriteDword(uint32_t value, FILE* file) { return WriteFile(&value, 4, 1, file); }

bytes::ByteReader FileBytes(FILE* file) {
  // The lambda keeps the bare pointer, so the stream must stay open as long as the reader is used.
  return bytes::ByteReader([file](void* target, size_t want) -> size_t {
    if (!file) {
      errno = EBADF;
      return 0;
    }
    return std::fread(target, 1, want, file);
  });
}

size_t ReadCountedWideString(wchar_t* buffer, uint32_t& n, FILE* file) {
  bytes::ByteReader reader = FileBytes(file);
  n = reader.U32();
  if (!buffer) {
    // Puts the count back, so a caller can peek n, allocate n characters and call again with the
    // buffer.
    SeekFile(file, -4, SEEK_CUR);
    return 4;
  }
  std::wstring text = text::FromUtf16(reader.Utf16(n));
  std::wmemset(buffer, L'\0', n);
  std::wmemcpy(buffer, text.data(), text.size());
  return 4 + size_t{n} * 2;
}

size_t ReadCountedWideStringAlloc(std::unique_ptr<wchar_t[]>& target, FILE* file) {
  if (target) return 0;
  // Read before allocating, so a count beyond the file's end fails without taking its memory.
  std::u16string units = FileBytes(file).CountedUtf16();
  std::wstring text = text::FromUtf16(units);
  size_t n = units.size();
  auto copy = std::make_unique<wchar_t[]>(n > 0 ? n : 1);  // zero-filled
  // "ab" stored with its zero gives n = 3: two characters are copied and the third slot keeps the
  // zero fill, so the result is terminated whatever the last stored unit was.
  std::wmemcpy(copy.get(), text.data(), std::min<size_t>(text.size(), n > 0 ? n - 1 : 0));
  target = std::move(copy);
  return 4 + n * 2;
}

size_t WriteCountedWideString(const wchar_t* text, FILE* file) {
  std::string bytes = text::ToUtf16Le(text ? text : L"");
  // "ab" gives 4 + 2 = 6 bytes, so n = 3 and the result is 10; a null or empty text still writes n
  // = 1.
  bytes.append(2, '\0');
  uint32_t n = static_cast<uint32_t>(bytes.size() / 2);
  WriteDword(n, file);
  WriteFile(bytes.data(), 1, bytes.size(), file);
  return 4 + bytes.size();
}

size_t ReadCountedAnsiString(CString& text, FILE* file) { return counted::ReadAnsiText(FileBytes(file), text); }

size_t WriteCountedAnsiString(const wchar_t* text, FILE* file) {
  std::string record = counted::AnsiTextRecord(text);
  return WriteFile(record.data(), 1, record.size(), file);
}

size_t ReadOptional(void* buffer, size_t size, size_t count, FILE* file) {
  uint8_t present = 0;
  ReadByte(present, file);
  // Any nonzero byte counts as present. The block has no stored length, so size and count must
  // match those it was written with.
  if (!present) return 1;
  return 1 + ReadFile(buffer, size, count, file);
}

size_t WriteOptional(const void* buffer, size_t size, size_t count, FILE* file) {
  WriteByte(buffer ? 1 : 0, file);
  if (!buffer) return 1;
  return 1 + WriteFile(buffer, size, count, file);
}
