// CDataPool: the record file engine: opens one record file, reads records at an offset or along
// their chains, and writes records as chains.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/schema/data_header.h"
#include "core/schema/data_record.h"
#include "platform/bytes/byte_reader.h"

class BuffFileStream;
namespace io {
class AtomicFile;
}

// Results are 0 for success and -1 for failure unless said otherwise. A short read or write, a failed
// seek, and a file whose links or sizes point outside what holds them throw CReadWriteException, which
// the engine lets through to its caller (the pool is then closed when the exception left Open, Close
// or a read, and a save never reaches its target).
//
// Records are found through the links the file stores, never by adding sizes; every link has to point
// inside the file, forwards for a next link and backwards for a previous one, so a chain cannot turn
// back on itself. Each field value reads and writes only inside its own record.
class CDataPool {
 public:
  static constexpr int kModeRead = 1;
  static constexpr int kModeWrite = 2;
  static constexpr uint32_t kBufferBytes = 0x200000;
  static constexpr uint32_t kSmallestBufferBytes = 0x1000;
  // Offsets are 32-bit and 0x7FFFFFFF is the engine's "no next record": no file grows past it.
  static constexpr uint32_t kMaxFileBytes = 0x7FFFFFFF;
  static constexpr uint32_t kNoRecord = 0xFFFFFFFF;  // a directory entry whose chain was never written

  // The header template may be null: the file then holds no header record. The pool keeps copies.
  CDataPool(const CDataRecordTemplate* headerTemplate, std::span<const CDataRecordTemplate* const> templates);
  // Closes a file open for reading; a save not closed yet is dropped, leaving the old file.
  ~CDataPool();
  CDataPool(const CDataPool&) = delete;
  CDataPool& operator=(const CDataPool&) = delete;

  // Mode 1 reads a file of any version up to version. A newer file's version is returned, with the
  // file closed again once its header block is read: the type id, the version and those fields of the
  // header record that the header template defines (HasNewerHeader). Mode 2 writes a new file of that version with the type id: the bytes go to a
  // temporary file beside the path, which replaces it only when Close succeeds, so an unfinished or
  // failed save leaves the old file as it was. Any other mode opens for reading without a header.
  // A file that cannot be opened throws; -1 when the buffer cannot be had.
  int Open(const wchar_t* path, const wchar_t* typeId, uint32_t version, int mode);
  // After writing: rewrites the header block with the header record's values now, flushes and puts the
  // file in place. -1, with the old file kept, when a record write failed before, or the header record
  // no longer has the size it was written with. 0 without an open file.
  int Close();

  // Whether the last Open met a file newer than its version and read its header block whole; the
  // header then holds what it read until the next Open.
  bool HasNewerHeader() const { return m_bNewerHeader; }
  CDataRecord* GetHeaderRecord() { return m_Header.m_pRecord.get(); }
  const CDataHeader& GetHeader() const { return m_Header; }
  const std::wstring& GetPath() const { return m_Path; }
  bool IsOpen() const { return m_pStream != nullptr; }

  // The record at the offset (0: at the current position), or the first record of a known template
  // after it along its chain; null at the end of the chain, for an offset that lies in the header or
  // past the end of the file, and when the record cannot be read (see the .cpp).
  CDataRecord* ReadRecordAt(uint32_t offset);
  // The first record of a chain whose head a directory field holds: 0 and kNoRecord mean no chain,
  // as does a head past the end of the file.
  CDataRecord* ReadChainHead(uint32_t head);
  // Whether a record's head fits at the offset of the file open for reading: at or after the end of the
  // header block and before the end of the file. A chain offset that does not lead to a record is a
  // damaged or cut file, which the readers of a chain tell apart from a chain that was never written.
  bool LeadsToRecord(uint32_t offset) const {
    return m_pStream && offset >= m_nFirstRecord &&
           uint64_t{offset} + CDataRecord::HeadBytes(m_Header.m_nVersion) <= m_nFileBytes;
  }
  CDataRecord* ReadNextRecord();
  CDataRecord* ReadPreviousRecord();

  // Writes the record's values at the end of the file as the first record of a new chain of its
  // template, and gives its offset. A record that would end past kMaxFileBytes throws EFBIG before
  // anything is written. -1 for a record of another template than the pool's, one with no field for
  // the version, or a value that fails or writes other than its Size; the save then fails at Close.
  int WriteFirstRecord(CDataRecord& record, uint32_t* offset = nullptr);
  // The same, linked after the record last written for its template since Open.
  int WriteNextRecord(CDataRecord& record);

 private:
  friend class DataPoolProbe;  // tests place the write position near the size limit
  struct RecordHead;

  void Abandon();
  // The read's answer; a read that throws closes the pool first.
  template <class Read>
  CDataRecord* ClosedOnThrow(Read&& read);
  int RecordIndexOf(int templateId) const;
  void ResetRecords();
  void MoveTo(uint32_t offset);
  bytes::ByteReader ReaderAt(uint32_t offset, uint32_t end);
  // The file's bytes [offset, end) where the stream's buffer holds them all, moving past them; null,
  // without moving, when it does not, or when end lies past the bytes a record may lie in.
  const uint8_t* Borrow(uint32_t offset, uint32_t end);
  void Emit(const uint8_t* bytes, size_t n);

  int ReadHeader(uint32_t limit);
  RecordHead ReadHead(uint32_t offset);
  CDataRecord* ReadChain(uint32_t offset, bool forward);
  int ReadBody(CDataRecord& record, const RecordHead& head);
  // The same for the header record of a newer file, whose writer may have added fields: every field
  // the template defines is read wherever it lies in the record, and the others are passed over.
  int ReadKnownFields(CDataRecord& record, const RecordHead& head);
  // Makes the fields of the record at head readable at m_pBody; false, with nothing loaded, when the
  // head names another template than the record's.
  bool LoadBody(const CDataRecord& record, const RecordHead& head);
  // The record being read from file offset at to its end.
  bytes::ByteReader BodyAt(uint32_t at, uint32_t recordEnd) const {
    return bytes::ByteReader(m_pBody + (at - m_nBodyStart), recordEnd - at);
  }
  int BuildIndex(CDataRecord& record, uint32_t recordEnd);
  // The fields of the index, from the record's bytes.
  int ReadFields(CDataRecord& record, uint32_t fieldsStart, uint32_t recordEnd);
  // The field at file offset at from field, the record's bytes from there to its end; next becomes
  // its next link.
  int ReadField(__CField& slot, const __CField& prototype, std::span<const uint8_t> field, uint32_t at,
                uint32_t version, uint32_t& next);
  // The same for a field whose head is known to be sound: its id the slot's, its data inside field.
  int DecodeField(__CField& slot, const __CField& prototype, std::span<const uint8_t> field, uint32_t at,
                  uint32_t version);
  // A value that reads only through a stream, from a fresh null value.
  int ReadThroughStream(__CField& slot, const __CField& prototype, uint32_t dataStart, uint32_t size, uint32_t recordEnd);
  static void ResetSlot(CDataRecord& record, int position);
  // Back to their null values: the fields of the index from first on (after a read failed there).
  static void ResetFrom(CDataRecord& record, size_t first);
  bool IsRecordOffset(uint32_t offset) const { return offset >= m_nFirstRecord && offset < m_nFileBytes; }

  int WriteHeader();
  int RewriteHeader();
  int WriteChained(CDataRecord& record, bool first, uint32_t* offset);
  // Writes the record at the end of the file, first linking the record at previous (0: none) to it.
  int WriteRecord(CDataRecord& record, uint32_t previous);
  // The value's data, of the size given, at the end of the record being composed; one larger than
  // kComposedValueBytes, or one that writes only through a stream, goes through a window on the file
  // after what was composed before it. 0, or -1 when the value fails or writes other than size bytes.
  int WriteValue(CFieldData& value, uint32_t dataStart, uint32_t size);
  int64_t SizeOf(CDataRecord& record);

  CDataHeader m_Header;
  std::wstring m_TypeId;
  uint32_t m_nVersion = 0;  // given to the last Open; a read uses the file's version in m_Header
  int m_nMode = 0;
  std::wstring m_Path;
  std::vector<std::unique_ptr<CDataRecord>> m_Records;
  std::vector<uint32_t> m_LastWritten;  // per record: offset of the last one written since Open, 0 none
  CDataRecord* m_pWorking = nullptr;    // the record last read or written
  std::unique_ptr<BuffFileStream> m_pStream;
  std::unique_ptr<io::AtomicFile> m_pTarget;  // while writing
  uint32_t m_nFileBytes = 0;    // while reading: the bytes a record may lie in
  uint32_t m_nFirstRecord = 0;  // the end of the header block: no record starts before it
  uint32_t m_nPosition = 0;     // the stream's position, while m_bPositionKnown
  bool m_bPositionKnown = false;
  bool m_bWriteFailed = false;
  bool m_bNewerHeader = false;
  std::vector<int64_t> m_Sizes;  // per slot of the record being written, -1 for a slot out of range
  // The record being written, composed before it goes to the stream; a large value goes to the stream
  // straight, so that the composed bytes stay small.
  static constexpr uint32_t kComposedValueBytes = 0x10000;
  std::vector<uint8_t> m_Out;
  size_t m_nComposed = 0;  // the bytes of m_Out composed so far
  // The fields of the record being read, from file offset m_nBodyStart: in the stream's buffer, or
  // copied into m_Body when the buffer does not hold them all.
  const uint8_t* m_pBody = nullptr;
  std::string m_Body;
  uint32_t m_nBodyStart = 0;
};
