// Reading and writing the narrow font record.
#include "core/styles/font_record.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/foundations/stream_transfers.h"
#include "platform/text/encoding.h"

namespace {

// Converts a font by copying the first 28 bytes of LOGFONTW as they are (five 4-byte integers and
// eight single bytes) and translating only the face name between wide and ANSI text. The presence
// variants put one byte in front, so they move 1 byte without a font and 61 with one.
constexpr int kFaceOffset = 28;

}  // namespace

uint64_t ReadFontRecord(LOGFONTW& font, Stream* stream) {
  uint8_t bytes[kFontRecordBytes];
  const uint64_t count = StreamReadBytes(bytes, sizeof bytes, stream);
  LOGFONTW read{};
  std::memcpy(&read, bytes, kFaceOffset);  // the integer and byte fields share their layout
  const char* face = reinterpret_cast<const char*>(bytes + kFaceOffset);
  // A stored name may fill all 32 bytes with no zero, so the length is bounded rather than
  // searched for.
  SetFaceName(read, text::FromAnsi(std::string(face, strnlen(face, LF_FACESIZE))));
  font = read;
  return count;
}

uint64_t WriteFontRecord(const LOGFONTW& font, Stream* stream) {
  // Zeroing the buffer pads the name and ends it: at most 31 bytes are copied, so the last byte,
  // 59, stays zero.
  uint8_t bytes[kFontRecordBytes] = {};
  std::memcpy(bytes, &font, kFaceOffset);
  const std::string face = text::ToAnsi(GetFaceName(font));
  std::memcpy(bytes + kFaceOffset, face.data(), std::min<size_t>(face.size(), LF_FACESIZE - 1));
  return StreamWriteBytes(bytes, sizeof bytes, stream);
}

uint64_t ReadPresentFont(CAttributePool<LOGFONTW>& pool, CAttributePool<LOGFONTW>::CAttributeID& id, Stream* stream) {
  uint8_t present = 0;
  uint64_t bytes = StreamReadBytes(&present, 1, stream);
  if (!present) return bytes;
  LOGFONTW font{};
  bytes += ReadFontRecord(font, stream);
  // Reached only once the whole record is in; a short read throws before the pool or id is
  // touched.
  pool.Set(id, &font);
  return bytes;
}

uint64_t WritePresentFont(const LOGFONTW* font, Stream* stream) {
  const uint8_t present = font ? 1 : 0;
  const uint64_t bytes = StreamWriteBytes(&present, 1, stream);
  return font ? bytes + WriteFontRecord(*font, stream) : bytes;
}
