// The strict stream transfers and the counted string form.
#include "core/foundations/stream_transfers.h"

#include <cerrno>
#include <string>

#include "core/foundations/counted_text_private.h"

uint64_t StreamRead(void* buffer, size_t size, size_t count, Stream* stream) {
  if (count == 0) return 0;
  // Cleared first, so that an error number left by some earlier call cannot pass for the cause of
  // a failure here.
  errno = 0;
  size_t got = stream ? stream->Read(buffer, size, count) : 0;
  // A partial transfer fails although its bytes have already moved: asked for 3 items of 4 bytes
  // with 10 bytes left, a FileStream reads 2 whole items and this throws.
  if (got < count) ThrowReadWriteError(stream ? ENODATA : EBADF);
  return uint64_t{size} * count;
}

uint64_t StreamWrite(const void* buffer, size_t size, size_t count, Stream* stream) {
  if (count == 0) return 0;
  errno = 0;
  size_t put = stream ? stream->Write(buffer, size, count) : 0;
  if (put < count) ThrowReadWriteError(stream ? EIO : EBADF);
  return uint64_t{size} * count;
}

int32_t StreamSeek(SeekableStream* stream, int32_t offset, int whence) {
  errno = 0;
  if (!stream || stream->Seek(offset, whence) != 0) ThrowReadWriteError(stream ? EINVAL : EBADF);
  return offset;
}

int32_t StreamTell(SeekableStream* stream) {
  errno = 0;
  int32_t position = stream ? stream->Tell() : -1;
  if (position == -1) ThrowReadWriteError(stream ? EINVAL : EBADF);
  return position;
}

uint64_t StreamReadOptional(void* buffer, size_t size, size_t count, Stream* stream) {
  uint8_t present = 0;
  StreamRead(&present, 1, 1, stream);
  // Any nonzero byte means present. The stream holds no count, so size and count must match those
  // used in writing.
  if (!present) return 1;
  return 1 + StreamRead(buffer, size, count, stream);
}

uint64_t StreamWriteOptional(const void* buffer, size_t size, size_t count, Stream* stream) {
  uint8_t present = buffer ? 1 : 0;
  StreamWrite(&present, 1, 1, stream);
  if (!present) return 1;
  // Three items of 4 bytes give 13; a given buffer with count 0 writes just the presence byte and
  // gives 1.
  return 1 + StreamWrite(buffer, size, count, stream);
}

bytes::ByteReader StreamBytes(Stream* stream, std::optional<uint64_t> remaining) {
  // The reader keeps the bare pointer, so the stream must outlive it. An item size of 1 makes the
  // result a byte count.
  auto source = [stream](void* target, size_t want) -> size_t {
    if (!stream) {
      errno = EBADF;
      return 0;
    }
    return stream->Read(target, 1, want);
  };
  return bytes::ByteReader(source, remaining);
}

uint64_t StreamReadCString(CString& text, Stream* stream) { return counted::ReadAnsiText(StreamBytes(stream), text); }

uint64_t StreamWriteCString(const wchar_t* text, Stream* stream) {
  std::string record = counted::AnsiTextRecord(text);
  return StreamWrite(record.data(), 1, record.size(), stream);
}
