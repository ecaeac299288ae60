// The journal's chunked body buffer and the state rules around it.
#include "core/foundations/journal_archive.h"

#include <bit>
#include <cerrno>
#include <stdexcept>
#include <string>

#include "core/foundations/stream_transfers.h"
#include "platform/io/wide_file.h"
#include "platform/win/read_write_exception.h"

// cereal's plain binary archives write host order; the journal is little-endian.
static_assert(std::endian::native == std::endian::little);

namespace Journaling {
namespace {

// Buffers record bodies in memory and moves them to and from the file as length-prefixed chunks.
// When writing, an archive fills the buffer until a nested record starts or the body ends; then
// flushChunk sends it out. Reading mirrors this: loadChunk fills the buffer and an archive
// consumes it. The nesting counters tell the resume calls whether an outer body is still open, so
// the envelope's hooks must run in their documented order.
constexpr uint32_t kFileBufferBytes = 0x200000;
constexpr auto kBufferMode = std::ios::in | std::ios::out | std::ios::binary;

}  // namespace

Journal::~Journal() {
  try {
    Close();
  } catch (CReadWriteException* e) {
    e->Delete();  // a destructor cannot report; jclose calls Close itself
  }
}

bool Journal::Open(const wchar_t* path, const wchar_t* mode, int shareFlag) {
  Close();
  errno = 0;
  FILE* opened = io::OpenPrivateFile(path, mode, shareFlag);
  if (!opened) ThrowReadWriteError(EIO);
  auto file = std::make_unique<BuffFileStream>();
  // The stream becomes the journal's file only once it is attached, so a failure here leaves the
  // journal closed.
  if (!file->Attach(opened, kFileBufferBytes)) return false;
  file_ = std::move(file);
  freshBuffer();
  return true;
}

void Journal::Close() {
  if (!file_) return;
  // The archives hold references to the buffer's stream, so they go before it.
  output_.reset();
  input_.reset();
  buffer_.reset();
  writeNesting_ = readNesting_ = 0;
  // The member is emptied before closing, so the journal counts as closed even if Close throws.
  std::unique_ptr<BuffFileStream> file = std::move(file_);
  file->Close();
}

size_t Journal::Write(const void* buffer, size_t size, size_t count) {
  if (!output_) return 0;
  try {
    (*output_)(cereal::binary_data(buffer, size * count));
  } catch (const cereal::Exception&) {
    throw new CReadWriteException(EIO);
  }
  // The archive throws on a short transfer, so reaching this point means that all items were
  // moved.
  return count;
}

size_t Journal::Read(void* buffer, size_t size, size_t count) {
  if (!input_) return 0;
  try {
    (*input_)(cereal::binary_data(buffer, size * count));
  } catch (const cereal::Exception&) {
    throw new CReadWriteException(ENODATA);  // the body ended: the one read error of every stream
  }
  return count;
}

size_t Journal::rawRead(void* buffer, size_t size, size_t count) {
  return file_ ? file_->Read(buffer, size, count) : 0;
}

// Bypasses the buffer, so body bytes still held there would land after these. Inside a record, the
// pending chunk must be flushed first.
size_t Journal::rawWrite(const void* buffer, size_t size, size_t count) {
  return file_ ? file_->Write(buffer, size, count) : 0;
}

int Journal::rawSeek(int64_t offset, int whence) { return file_ ? file_->Seek64(offset, whence) : -1; }

int64_t Journal::rawTell() { return file_ ? file_->Tell64() : -1; }

void Journal::checkBeforeDoingActually() const {
  if (output_ || input_ || !buffer_ || writeNesting_ != 0 || readNesting_ != 0) {
    throw std::logic_error("Journaling::Journal::checkBeforeDoingActually");
  }
}

// The reference lasts only until the next hook that drops the archive; fetch it again after a
// nested record.
cereal::BinaryOutputArchive& Journal::getOutputArchive() {
  if (!output_ || input_ || !buffer_ || writeNesting_ == 0 || readNesting_ != 0) {
    throw std::logic_error("Journaling::Journal::getOutputArchive");
  }
  return *output_;
}

cereal::BinaryInputArchive& Journal::getInputArchive() {
  if (!input_ || output_ || !buffer_ || writeNesting_ != 0 || readNesting_ == 0) {
    throw std::logic_error("Journaling::Journal::getInputArchive");
  }
  return *input_;
}

// For a nested record, writes out what the outer body holds so far, so that the nested head
// follows it in the file. For an outermost record there is nothing to do.
void Journal::prepareWriteHead() {
  if (!output_ || writeNesting_ == 0) return;
  output_.reset();
  flushChunk();
}

void Journal::beginWriteBody() {
  if (!output_) output_ = std::make_unique<cereal::BinaryOutputArchive>(*buffer_);
  ++writeNesting_;
}

void Journal::endWriteBody() {
  if (!output_ || writeNesting_ == 0) return;
  output_.reset();
  flushChunk();
  --writeNesting_;
}

// Gives the outer body a new archive after a nested record. Nesting goes from 1 to 2 and back to
// 1, so one is made; after an outermost record it is 0 and the journal stays idle.
void Journal::resumeWrite() {
  if (writeNesting_ > 0) output_ = std::make_unique<cereal::BinaryOutputArchive>(*buffer_);
}

void Journal::prepareReadHead() {
  if (!input_ || readNesting_ == 0) return;
  input_.reset();
  dropRest();
}

void Journal::beginReadBody() {
  if (!input_) {
    // Loading comes before the count is raised, so a failed load leaves the nesting unchanged.
    loadChunk();
    input_ = std::make_unique<cereal::BinaryInputArchive>(*buffer_);
  }
  ++readNesting_;
}

void Journal::endReadBody() {
  if (!input_ || readNesting_ == 0) return;
  input_.reset();
  dropRest();
  --readNesting_;
}

void Journal::resumeRead() {
  if (readNesting_ == 0) return;
  loadChunk();
  input_ = std::make_unique<cereal::BinaryInputArchive>(*buffer_);
}

void Journal::abandonWrite(int64_t recordStart) {
  output_.reset();
  input_.reset();
  writeNesting_ = readNesting_ = 0;
  if (!file_) return;
  freshBuffer();
  try {
    file_->Truncate(recordStart);
  } catch (CReadWriteException* e) {
    e->Delete();  // the envelope still treats everything from recordStart on as gone
  }
  // Covers a failed truncation as well as one that leaves the position elsewhere.
  if (file_->Tell64() != recordStart) file_->Seek64(recordStart, SEEK_SET);
}

void Journal::abandonRead(int64_t recordStart) {
  output_.reset();
  input_.reset();
  writeNesting_ = readNesting_ = 0;
  if (!file_) return;
  freshBuffer();
  file_->Seek64(recordStart, SEEK_SET);
}

void Journal::flushChunk() {
  buffer_->flush();
  std::string_view content = buffer_->rdbuf()->view();
  uint64_t n = content.size();
  // The count is written even when it is 0, because the reader expects one chunk at every cut. A
  // 5-byte body takes 8 + 5 = 13 bytes.
  StreamWrite(&n, sizeof n, 1, file_.get());
  if (n == 0) return;
  // The content is a view into the buffer, so the buffer may be emptied only after this write.
  StreamWrite(content.data(), 1, content.size(), file_.get());
  freshBuffer();
}

void Journal::loadChunk() {
  // The file's length is not known here, so a damaged count fails at the end of the file instead of
  // allocating itself.
  bytes::ByteReader reader = StreamBytes(file_.get());
  freshBuffer(reader.Block(reader.U64()));
}

void Journal::dropRest() {
  if (buffer_->tellg() != 0) freshBuffer();
}

void Journal::freshBuffer(std::string content) {
  if (!buffer_) {
    buffer_ = std::make_unique<std::stringstream>(std::move(content), kBufferMode);
    return;
  }
  // The same stream, emptied or refilled and rewound: a new one per chunk would cost its locale set-up.
  buffer_->str(std::move(content));
  // Replacing the content does not reset the stream's error flags, so they are cleared separately.
  buffer_->clear();
}

}  // namespace Journaling
