// BuffFileStream: the stream calls over the buffered handle.
#include "core/foundations/buff_file_stream.h"

#include "platform/win/read_write_exception.h"

BuffFileStream::~BuffFileStream() {
  try {
    Close();
  } catch (CReadWriteException* e) {
    e->Delete();  // a destructor cannot report; callers who care call Close themselves
  }
}

bool BuffFileStream::Open(const wchar_t* path, const wchar_t* mode, int shareFlag, uint32_t bufferSize) {
  Close();
  handle_ = BuffOpen(path, mode, shareFlag, bufferSize);
  return handle_ != nullptr;
}

bool BuffFileStream::Attach(FILE* file, uint32_t bufferSize) {
  Close();
  handle_ = BuffAttach(file, bufferSize);
  return handle_ != nullptr;
}

int BuffFileStream::Close() {
  if (!handle_) return 0;
  BuffFile* handle = handle_;
  handle_ = nullptr;
  return BuffClose(handle);
}

int32_t BuffFileStream::Tell() {
  int64_t position = Tell64();
  return position > INT32_MAX ? -1 : static_cast<int32_t>(position);
}

int BuffFileStream::Seek(int32_t offset, int whence) { return Seek64(offset, whence); }

int64_t BuffFileStream::Tell64() { return handle_ ? BuffTell(handle_) : -1; }

int BuffFileStream::Seek64(int64_t offset, int whence) {
  if (!handle_) return -1;
  try {
    return BuffSeek(handle_, offset, whence) == offset ? 0 : -1;
  } catch (CReadWriteException* e) {
    e->Delete();  // the contract answers non-zero; errno still holds the cause for strict callers
    return -1;
  }
}
