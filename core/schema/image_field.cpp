// The stored form of a picture reference.
#include "core/schema/image_field.h"

#include "core/schema/field_bytes_private.h"

namespace {

// The path's bytes up to its first zero, as Size counts them and Write stores them.
std::string AnsiPath(const CString& path) { return text::ToAnsi(std::wstring_view(path.GetString())); }

}  // namespace

int CImageField::Read(SeekableStream* stream, int64_t size, uint32_t) {
  bytes::ByteReader in = field_bytes::ReaderOf(stream);
  return Decode(in, size);
}

int CImageField::ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t) {
  bytes::ByteReader in(bytes.data(), bytes.size());
  return Decode(in, size);
}

int CImageField::Decode(bytes::ByteReader& in, int64_t size) {
  try {
    const int32_t n = in.I32();
    // The count and the two trailing integers take 12 bytes, so the path may fill at most the
    // rest: a size of 18 allows n up to 6.
    if (n <= 0 || n > size - 12) return -1;
    std::wstring path = field_bytes::ReadAnsi(in, static_cast<uint64_t>(n), true);
    // Both integers go to locals first, so an exception in any read leaves all three members
    // unchanged.
    const int32_t offset = in.I32(), length = in.I32();
    m_Path = CString(std::move(path));
    m_nOffset = offset;
    m_nLength = length;
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CImageField::Write(Stream* stream, uint32_t) {
  try {
    std::string bytes = AnsiPath(m_Path);
    // The terminating zero counts in n, so an empty path is stored with n = 1, which Decode
    // accepts, while it refuses 0.
    bytes.push_back('\0');
    uint8_t head[4], tail[8];
    field_bytes::Put(head, static_cast<uint32_t>(bytes.size()), 4);
    field_bytes::Put(tail, static_cast<uint32_t>(m_nOffset), 4);
    field_bytes::Put(tail + 4, static_cast<uint32_t>(m_nLength), 4);
    field_bytes::WriteBytes(head, stream);
    StreamWrite(bytes.data(), 1, bytes.size(), stream);
    field_bytes::WriteBytes(tail, stream);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

// 13 is the 4-byte count, the path's zero and the two 4-byte integers: "a.png" gives 5 + 13 = 18,
// matching what Write stores.
int64_t CImageField::Size(uint32_t) { return static_cast<int64_t>(AnsiPath(m_Path).size()) + 13; }
