// Journaling::Journal: the undo journal's file and the archive stream that carries record bodies to it
// as length-prefixed chunks.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>

#include <cereal/archives/binary.hpp>

#include "core/foundations/buff_file_stream.h"
#include "core/foundations/stream.h"

namespace Journaling {

// Record heads and trailers go straight to the file (raw calls); a body is written into a memory buffer,
// as raw bytes (Write) or as values (getOutputArchive), and reaches the file as chunks: u64 n, then n
// bytes. A body is cut into one chunk before and one after every nested record, so a body with k nested
// records is chunk 0, record 1, chunk 1, ..., record k, chunk k; an empty body is the 8 bytes of n = 0.
// Each archive lives for one chunk, so archive state never reaches past a nested record.
//
// Wrong use (navigating inside a record, asking for an archive outside one) throws std::logic_error whose
// what() is the qualified operation name. A short transfer inside a body throws cereal::Exception
// through the archives, and a new CReadWriteException (ENODATA) through Read, like every stream.
class Journal : public SeekableStream {
 public:
  Journal() = default;
  ~Journal() override;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // The file on a BuffFileStream with a 2 MiB buffer, opened as a private file (see io::OpenPrivateFile:
  // the journal lives in a shared temporary folder). A refused open throws CReadWriteException; false
  // when the buffer cannot be had.
  bool Open(const wchar_t* path, const wchar_t* mode, int shareFlag);
  // Drops the archives unflushed and closes the file; a failing close throws CReadWriteException.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

  // Body bytes, through the archive of the record open for writing or reading; 0 items without one.
  size_t Write(const void* buffer, size_t size, size_t count) override;
  size_t Read(void* buffer, size_t size, size_t count) override;
  // The journal cannot be positioned through the stream interface.
  int32_t Tell() override { return 0; }
  int Seek(int32_t, int) override { return -1; }
  bool IsSeekable() override { return false; }

  // The file itself, with 64-bit positions; 0 items or -1 without a file.
  size_t rawRead(void* buffer, size_t size, size_t count);
  size_t rawWrite(const void* buffer, size_t size, size_t count);
  int rawSeek(int64_t offset, int whence);  // 0 on success
  int64_t rawTell();

  // Throws unless idle: no archive, a buffer, no record open for reading or writing.
  void checkBeforeDoingActually() const;
  cereal::BinaryOutputArchive& getOutputArchive();
  cereal::BinaryInputArchive& getInputArchive();

  // The record envelope's hooks, in this order per record written: prepareWriteHead, (head), beginWriteBody,
  // (body), endWriteBody, (length fix-up, trailer), resumeWrite; and per record read: prepareReadHead,
  // (head), beginReadBody, (body), endReadBody, (trailer), resumeRead.
  void prepareWriteHead();
  void beginWriteBody();
  void endWriteBody();
  void resumeWrite();
  void prepareReadHead();
  void beginReadBody();
  void endReadBody();
  void resumeRead();

  // Give up the record being written or read, nested ones included: the archives and nesting are reset
  // so that the journal is idle again. A write is cut off at recordStart (the file truncated there); a
  // read returns there. Never throws: this is the way out of a failure.
  void abandonWrite(int64_t recordStart);
  void abandonRead(int64_t recordStart);

  uint64_t writeNesting() const { return writeNesting_; }
  uint64_t readNesting() const { return readNesting_; }

 private:
  void flushChunk();
  void loadChunk();
  void dropRest();
  void freshBuffer(std::string content = {});

  std::unique_ptr<BuffFileStream> file_;
  std::unique_ptr<std::stringstream> buffer_;
  std::unique_ptr<cereal::BinaryOutputArchive> output_;
  std::unique_ptr<cereal::BinaryInputArchive> input_;
  uint64_t writeNesting_ = 0;
  uint64_t readNesting_ = 0;
};

}  // namespace Journaling
