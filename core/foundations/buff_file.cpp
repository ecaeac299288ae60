// The buffered file handle: one buffer that mirrors the file bytes from its own start offset.
#include "core/foundations/buff_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/foundations/buff_read_ahead_private.h"
#include "core/foundations/counted_text_private.h"
#include "core/foundations/file_helpers.h"
#include "platform/bytes/byte_reader.h"

namespace {

constexpr uint32_t kMaxAnsiBytes = 32768;

void PositionFile(BuffFile& h, int64_t offset) {
  errno = 0;
  if (fseeko(h.file, offset, SEEK_SET) != 0) ThrowReadWriteError(EINVAL);
}

// Writes pending bytes and empties the buffer, keeping the logical position.
void Retire(BuffFile& h) {
  if (h.dirty && h.count > 0) {
    if (h.ahead) h.ahead->Drop();  // the bytes written may be ones it read
    PositionFile(h, h.start);
    errno = 0;
    if (std::fwrite(h.data.get(), 1, h.count, h.file) < h.count) ThrowReadWriteError(EIO);
  }
  h.start += h.pos;
  h.count = h.pos = 0;
  h.dirty = false;
  h.atEnd = false;
}

// The block at the buffer's start from the helper, when it read that one. When the helper's read
// failed, the fill makes it again, and fails, and goes on failing, as it always has.
bool TakeAhead(BuffFile& h) {
  BuffReadAhead::Result result;
  if (!h.ahead || !h.ahead->Take(h.start, h.data, result) || result.failed) return false;
  h.count = result.count;
  h.atEnd = result.atEnd;
  return true;
}

// Called with pos == count; false when the file has no more bytes there.
bool Refill(BuffFile& h) {
  Retire(h);
  int64_t position = h.start;
  const bool forwards = !h.backwards;
  if (h.backwards) h.start = std::max<int64_t>(0, position - h.capacity / 2);
  h.backwards = false;
  if (!TakeAhead(h)) {
    PositionFile(h, h.start);
    errno = 0;
    size_t got = std::fread(h.data.get(), 1, h.capacity, h.file);
    if (std::ferror(h.file)) ThrowReadWriteError(EIO);
    h.count = static_cast<uint32_t>(got);
    h.atEnd = std::feof(h.file) != 0;
  }
  if (h.ahead && forwards && !h.atEnd && h.count == h.capacity) h.ahead->Start(h.start + h.count);
  if (h.start + h.count < position) {  // the position lies beyond the end: nothing there
    h.start = position;
    h.count = 0;
  }
  h.pos = static_cast<uint32_t>(position - h.start);
  return h.pos < h.count;
}

int64_t FileLength(BuffFile& h) {
  errno = 0;
  if (fseeko(h.file, 0, SEEK_END) != 0) ThrowReadWriteError(EINVAL);
  int64_t length = ftello(h.file);
  if (length < 0) ThrowReadWriteError(EIO);
  // Bytes still in a dirty buffer may reach past the end the file knows.
  return h.dirty ? std::max(length, h.start + h.count) : length;
}

}  // namespace

BuffFile::BuffFile() = default;
BuffFile::~BuffFile() = default;

BuffFile* BuffOpen(const wchar_t* path, const wchar_t* mode, int shareFlag, uint32_t capacity) {
  return BuffAttach(OpenFile(path, mode, shareFlag), capacity);
}

BuffFile* BuffAttach(FILE* file, uint32_t capacity) {
  if (!file) return nullptr;
  auto* handle = new (std::nothrow) BuffFile;
  uint8_t* data = (handle && capacity > 0) ? new (std::nothrow) uint8_t[capacity] : nullptr;
  if (!data) {
    delete handle;
    std::fclose(file);
    return nullptr;
  }
  // The handle's buffer is the only one: a second one in the C runtime would hold bytes back from
  // a truncation and cost a copy.
  std::setvbuf(file, nullptr, _IONBF, 0);
  handle->file = file;
  handle->data.reset(data);
  handle->capacity = capacity;
  return handle;
}

void BuffEnableReadAhead(BuffFile* handle) {
  if (!handle || handle->ahead) return;
  // Only a file's bytes can be read at an offset of one's own: a pipe or a terminal reads in turn.
  struct stat status {};
  if (::fstat(fileno(handle->file), &status) != 0 || !S_ISREG(status.st_mode)) return;
  std::unique_ptr<uint8_t[]> spare(new (std::nothrow) uint8_t[handle->capacity]);
  if (!spare) return;
  handle->ahead = std::make_unique<BuffReadAhead>(fileno(handle->file), std::move(spare), handle->capacity);
}

FILE* BuffDetach(BuffFile* handle) {
  if (!handle) return nullptr;
  std::unique_ptr<BuffFile> owned(handle);
  Retire(*owned);
  PositionFile(*owned, owned->start);
  return owned->file;
}

int BuffClose(BuffFile* handle) {
  if (!handle) return 0;
  FILE* file = handle->file;
  try {
    BuffDetach(handle);
  } catch (CReadWriteException*) {
    std::fclose(file);
    throw;
  }
  return CloseFile(file);
}

size_t BuffReadAny(void* target, size_t size, size_t count, BuffFile* handle) {
  if (!handle) return 0;
  BuffFile& h = *handle;
  auto* out = static_cast<uint8_t*>(target);
  size_t total = size * count, done = 0;
  while (done < total) {
    if (BuffIsAtEnd(handle)) break;
    if (h.pos == h.count && !Refill(h)) break;
    size_t n = std::min<size_t>(total - done, h.count - h.pos);
    std::memcpy(out + done, h.data.get() + h.pos, n);
    h.pos += static_cast<uint32_t>(n);
    done += n;
  }
  return done;
}

size_t BuffWriteAny(const void* source, size_t size, size_t count, BuffFile* handle) {
  if (!handle) return 0;
  BuffFile& h = *handle;
  auto* in = static_cast<const uint8_t*>(source);
  size_t total = size * count, done = 0;
  while (done < total) {
    if (h.pos == h.capacity) Retire(h);
    size_t n = std::min<size_t>(total - done, h.capacity - h.pos);
    std::memcpy(h.data.get() + h.pos, in + done, n);
    h.pos += static_cast<uint32_t>(n);
    h.count = std::max(h.count, h.pos);
    h.dirty = true;
    done += n;
  }
  return done;
}

int64_t BuffSeek(BuffFile* handle, int64_t offset, int whence) {
  if (!handle) return 0;
  BuffFile& h = *handle;
  int64_t target = 0;
  switch (whence) {
    case SEEK_SET: target = offset; break;
    case SEEK_CUR: target = h.start + h.pos + offset; break;
    case SEEK_END: target = FileLength(h) + offset; break;
    default: return 0;
  }
  if (target < 0) {
    errno = EINVAL;
    ThrowReadWriteError(EINVAL);
  }
  if (target >= h.start && target <= h.start + h.count) {
    h.pos = static_cast<uint32_t>(target - h.start);
    return offset;
  }
  bool backwards = target < h.start + h.pos;
  Retire(h);
  h.start = target;
  h.backwards = backwards;
  return offset;
}

int64_t BuffTell(BuffFile* handle) { return handle ? handle->start + handle->pos : -1; }

void BuffTruncate(BuffFile* handle, int64_t length) {
  if (!handle) return;
  BuffFile& h = *handle;
  if (length < 0 || length > h.start + h.pos) {
    errno = EINVAL;
    ThrowReadWriteError(EINVAL);
  }
  if (h.ahead) h.ahead->Drop();
  if (length <= h.start) {
    h.start = length;
    h.count = h.pos = 0;
    h.dirty = false;
  } else {
    h.count = h.pos = static_cast<uint32_t>(length - h.start);
  }
  h.atEnd = false;
  errno = 0;
  struct stat status {};
  if (::fstat(fileno(h.file), &status) != 0) ThrowReadWriteError(EIO);
  if (status.st_size > length && ::ftruncate(fileno(h.file), length) != 0) ThrowReadWriteError(EIO);
}

bool BuffIsAtEnd(BuffFile* handle) { return handle && handle->atEnd && handle->pos >= handle->count; }

size_t BuffReadByte(uint8_t& value, BuffFile* handle) { return BuffRead(&value, 1, 1, handle); }
size_t BuffWriteByte(uint8_t value, BuffFile* handle) { return BuffWrite(&value, 1, 1, handle); }
size_t BuffReadDword(uint32_t& value, BuffFile* handle) { return BuffRead(&value, 4, 1, handle); }
size_t BuffWriteDword(uint32_t value, BuffFile* handle) { return BuffWrite(&value, 4, 1, handle); }

namespace {

// The handle's bytes from its logical position, as the byte reader takes them.
bytes::ByteReader BuffBytes(BuffFile* handle) {
  return bytes::ByteReader([handle](void* target, size_t want) { return BuffRead(target, 1, want, handle); });
}

}  // namespace

size_t BuffReadCountedBytes(std::vector<uint8_t>* target, uint32_t& n, BuffFile* handle) {
  bytes::ByteReader reader = BuffBytes(handle);
  n = reader.U32();
  if (!target) {
    BuffSeek(handle, -4, SEEK_CUR);
    return 4;
  }
  std::string bytes = reader.Block(n);
  target->assign(bytes.begin(), bytes.end());
  return 4 + size_t{n};
}

size_t BuffWriteCountedBytes(const void* bytes, uint32_t n, BuffFile* handle) {
  BuffWriteDword(n, handle);
  BuffWrite(bytes, 1, n, handle);
  return 4 + size_t{n};
}

size_t BuffReadCountedAnsiString(CString& text, BuffFile* handle) {
  return counted::ReadAnsiText(BuffBytes(handle), text);
}

size_t BuffWriteCountedAnsiString(const wchar_t* text, BuffFile* handle) {
  std::string record = counted::AnsiTextRecord(text, kMaxAnsiBytes - 1);
  BuffWrite(record.data(), 1, record.size(), handle);
  return record.size();
}
