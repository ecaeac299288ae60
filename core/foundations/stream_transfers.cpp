// The strict stream transfers and the counted string form.
#include "core/foundations/stream_transfers.h"

#include <cerrno>
#include <string>

#include "core/foundations/counted_read_private.h"
#include "platform/text/encoding.h"

uint64_t StreamRead(void* buffer, size_t size, size_t count, Stream* stream) {
  if (count == 0) return 0;
  errno = 0;
  size_t got = stream ? stream->Read(buffer, size, count) : 0;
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
  if (!present) return 1;
  return 1 + StreamRead(buffer, size, count, stream);
}

uint64_t StreamWriteOptional(const void* buffer, size_t size, size_t count, Stream* stream) {
  uint8_t present = buffer ? 1 : 0;
  StreamWrite(&present, 1, 1, stream);
  if (!present) return 1;
  return 1 + StreamWrite(buffer, size, count, stream);
}

uint64_t StreamReadCString(CString& text, Stream* stream) {
  uint32_t n = 0;
  StreamRead(&n, 4, 1, stream);
  std::string bytes = counted::ReadBytes(n, [stream](char* target, size_t want) { return stream->Read(target, 1, want); });
  text = CString(text::FromAnsi(counted::CountedTextBody(bytes)));
  return 4 + uint64_t{n};
}

uint64_t StreamWriteCString(const wchar_t* text, Stream* stream) {
  std::string bytes = text::ToAnsi(text ? text : L"");
  bytes.push_back('\0');
  uint32_t n = static_cast<uint32_t>(bytes.size());
  StreamWrite(&n, 4, 1, stream);
  StreamWrite(bytes.data(), 1, bytes.size(), stream);
  return 4 + uint64_t{n};
}
