// The record pool: its records, opening and closing a file, and the header block.
#include "core/schema/data_pool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "core/foundations/buff_file_stream.h"
#include "core/foundations/file_helpers.h"
#include "core/foundations/stream_transfers.h"
#include "core/schema/data_pool_private.h"
#include "core/schema/field_bytes_private.h"
#include "platform/io/atomic_file.h"
#include "platform/text/encoding.h"

namespace {

constexpr uint32_t kHeaderTailBytes = 8;  // header size and reserved word
constexpr uint32_t kHeaderBlockBytes = CDataHeader::kTypeIdBytes + 4 + kHeaderTailBytes;

// A stream on a file of its own that shares the temporary file's descriptor, so that closing the
// stream leaves the temporary file to AtomicFile's commit or removal.
FILE* WriterOf(io::AtomicFile& target) {
  const int fd = ::dup(::fileno(target.file()));
  FILE* file = fd >= 0 ? ::fdopen(fd, "r+b") : nullptr;
  if (!file && fd >= 0) ::close(fd);
  return file;
}

}  // namespace

CDataPool::CDataPool(const CDataRecordTemplate* headerTemplate, std::span<const CDataRecordTemplate* const> templates) {
  if (headerTemplate) m_Header.m_pRecord = std::make_unique<CDataRecord>(*headerTemplate);
  for (const CDataRecordTemplate* from : templates) m_Records.push_back(std::make_unique<CDataRecord>(*from));
  m_LastWritten.assign(m_Records.size(), 0);
  if (!m_Records.empty()) m_pWorking = m_Records.front().get();
}

CDataPool::~CDataPool() {
  // A save that was never closed is unfinished: it is dropped rather than put in place.
  if (m_nMode == kModeWrite) {
    Abandon();
    return;
  }
  try {
    Close();
  } catch (CReadWriteException* e) {
    e->Delete();  // a destructor cannot report
  }
}

void CDataPool::Abandon() {
  m_pStream.reset();  // its destructor closes without reporting
  m_pTarget.reset();  // removes a temporary file that was not committed
  m_nMode = 0;
  m_nFileBytes = m_nFirstRecord = 0;
  m_bPositionKnown = false;
}

void CDataPool::ResetRecords() {
  for (auto& record : m_Records) {
    record->ResetLinks();
    record->m_Template.m_Index.clear();
  }
  if (CDataRecord* header = GetHeaderRecord()) {
    header->ResetLinks();
    header->m_Template.m_Index.clear();
  }
  std::fill(m_LastWritten.begin(), m_LastWritten.end(), 0);
  m_bWriteFailed = false;
}

bytes::ByteReader CDataPool::ReaderAt(uint32_t offset, uint32_t end) {
  MoveTo(offset);
  return bytes::ByteReader(
      [this](void* target, size_t n) {
        const size_t got = m_pStream->Read(target, 1, n);
        m_nPosition += static_cast<uint32_t>(got);
        return got;
      },
      end > offset ? end - offset : 0);
}

void CDataPool::Emit(const uint8_t* bytes, size_t n) {
  StreamWrite(bytes, 1, n, m_pStream.get());
  m_nPosition += static_cast<uint32_t>(n);
}

int CDataPool::Open(const wchar_t* path, const wchar_t* typeId, uint32_t version, int mode) {
  Close();
  m_bNewerHeader = false;
  auto stream = std::make_unique<BuffFileStream>();
  std::unique_ptr<io::AtomicFile> target;
  uint32_t fileBytes = 0;
  if (mode == kModeWrite) {
    target = std::make_unique<io::AtomicFile>(path);
    if (!target->file()) ThrowReadWriteError(EIO);
    FILE* file = WriterOf(*target);
    if (!file) ThrowReadWriteError(EIO);
    if (!stream->Attach(file, kBufferBytes)) return -1;
  } else {
    FILE* file = OpenFile(path, L"rb");
    struct stat status {};
    if (::fstat(::fileno(file), &status) != 0) {
      std::fclose(file);
      ThrowReadWriteError(EIO);
    }
    fileBytes = static_cast<uint32_t>(std::min<int64_t>(status.st_size, kMaxFileBytes));
    // A file that fits in one buffer is read whole by the first fill: a full buffer and a read-ahead
    // thread would be spent on it for nothing, each time a small document is opened.
    const uint32_t capacity = std::clamp(fileBytes, kSmallestBufferBytes, kBufferBytes);
    if (!stream->Attach(file, capacity)) return -1;
    // Records are mostly read along their chains, forwards through the file.
    if (fileBytes > capacity) stream->ReadAhead();
  }
  ResetRecords();
  // Values read in place keep the members their layout lacks, so a read starts from the null values;
  // a save keeps the values its caller set.
  if (mode != kModeWrite) {
    for (auto& record : m_Records) record->ResetValues();
    if (CDataRecord* header = GetHeaderRecord()) header->ResetValues();
  }
  m_pStream = std::move(stream);
  m_pTarget = std::move(target);
  m_nMode = mode;
  m_nVersion = version;
  m_TypeId = typeId ? typeId : L"";
  m_Path = path ? path : L"";
  m_nFileBytes = fileBytes;
  m_nFirstRecord = 0;
  m_nPosition = 0;
  m_bPositionKnown = true;
  m_Header.m_nVersion = version;
  try {
    int result = 0;
    if (mode == kModeRead) result = ReadHeader(version);
    if (mode == kModeWrite) result = WriteHeader();
    if (result != 0) Abandon();
    return result;
  } catch (CReadWriteException*) {
    Abandon();
    throw;
  }
}

int CDataPool::Close() {
  if (!m_pStream) return 0;
  // Whatever happens below, the pool ends closed; a save that did not commit leaves no file behind.
  struct Closing {
    CDataPool& pool;
    ~Closing() { pool.Abandon(); }
  } closing{*this};
  if (m_nMode == kModeWrite && (m_bWriteFailed || RewriteHeader() != 0)) return -1;
  const int closed = m_pStream->Close();
  if (m_pTarget && !m_pTarget->Commit()) ThrowReadWriteError(EIO);
  return closed;
}

int CDataPool::ReadHeader(uint32_t limit) {
  bytes::ByteReader in = ReaderAt(0, m_nFileBytes);
  in.Raw(m_Header.m_szTypeId, CDataHeader::kTypeIdBytes);
  const uint32_t version = in.U32();
  m_Header.m_nVersion = version;
  // A newer file is read no further than its header block, whose record tells the caller who wrote it;
  // its writer may have added header fields, which are passed over, as nothing else of the file is read.
  const bool newer = limit < version;
  CDataRecord* record = GetHeaderRecord();
  if (record && version <= CDataHeader::kLastVersionWithoutRecord) record->ResetValues();
  if (record && version > CDataHeader::kLastVersionWithoutRecord) {
    const RecordHead head = ReadHead(m_nPosition);
    record->m_nPrevious = head.previous;
    record->m_nNext = head.next;
    record->m_nPosition = head.position;
    record->m_nReserved = head.reserved;
    const int result = newer ? ReadKnownFields(*record, head) : ReadBody(*record, head);
    if (result != 0) return result;
    MoveTo(head.position + head.size);
  }
  bytes::ByteReader tail = ReaderAt(m_nPosition, m_nFileBytes);
  m_Header.m_nHeaderSize = tail.U32();
  m_Header.m_nReserved = tail.U32();
  m_nFirstRecord = m_nPosition;
  if (!newer) return 0;
  m_bNewerHeader = true;
  return static_cast<int>(version);  // never 0: it is above the limit
}

int CDataPool::WriteHeader() {
  uint8_t head[CDataHeader::kTypeIdBytes + 4] = {};
  const std::string id = text::ToAnsi(m_TypeId);
  std::fill(std::begin(m_Header.m_szTypeId), std::end(m_Header.m_szTypeId), '\0');
  std::copy_n(id.data(), std::min<size_t>(id.size(), CDataHeader::kTypeIdBytes), m_Header.m_szTypeId);
  std::copy_n(m_Header.m_szTypeId, CDataHeader::kTypeIdBytes, head);
  field_bytes::Put(head + CDataHeader::kTypeIdBytes, m_nVersion, 4);
  m_Header.m_nVersion = m_nVersion;
  Emit(head, sizeof head);
  CDataRecord* record = m_nVersion > CDataHeader::kLastVersionWithoutRecord ? GetHeaderRecord() : nullptr;
  uint32_t recordBytes = 0;
  if (record) {
    record->ResetLinks();
    const uint32_t start = m_nPosition;
    if (int result = WriteRecord(*record, 0); result != 0) return result;
    recordBytes = m_nPosition - start;
  }
  m_Header.m_nHeaderSize = kHeaderBlockBytes + recordBytes;
  m_Header.m_nReserved = 0;
  uint8_t tail[kHeaderTailBytes] = {};
  field_bytes::Put(tail, m_Header.m_nHeaderSize, 4);
  Emit(tail, sizeof tail);
  m_nFirstRecord = m_Header.m_nHeaderSize;
  return 0;
}

int CDataPool::RewriteHeader() {
  const uint32_t written = m_Header.m_nHeaderSize;
  CDataRecord* record = m_nVersion > CDataHeader::kLastVersionWithoutRecord ? GetHeaderRecord() : nullptr;
  // A header record that changed size would overwrite the first records.
  if (record && kHeaderBlockBytes + SizeOf(*record) != written) return -1;
  MoveTo(0);
  return WriteHeader();
}
