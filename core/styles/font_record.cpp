// Reading and writing the narrow font record.
#include "core/styles/font_record.h"

#include <string>
#include <string_view>

#include "core/foundations/stream_transfers.h"
#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/text/encoding.h"

uint64_t ReadFontRecord(LOGFONTW& font, Stream* stream) {
  bytes::ByteReader record = StreamBytes(stream).Sub(kFontRecordBytes);
  LOGFONTW read{};
  for (LONG* field : {&read.lfHeight, &read.lfWidth, &read.lfEscapement, &read.lfOrientation, &read.lfWeight}) {
    *field = record.I32();
  }
  for (BYTE* field : {&read.lfItalic, &read.lfUnderline, &read.lfStrikeOut, &read.lfCharSet, &read.lfOutPrecision,
                      &read.lfClipPrecision, &read.lfQuality, &read.lfPitchAndFamily}) {
    *field = record.U8();
  }
  const std::string face = record.Block(LF_FACESIZE);
  SetFaceName(read, text::FromAnsi(std::string_view(face.c_str())));  // up to its first zero
  font = read;
  return kFontRecordBytes;
}

uint64_t WriteFontRecord(const LOGFONTW& font, Stream* stream) {
  std::string record;
  for (LONG field : {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight}) {
    bytes::PutI32(record, field);
  }
  for (BYTE field : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                     font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily}) {
    bytes::PutU8(record, field);
  }
  record += text::ToAnsi(GetFaceName(font)).substr(0, LF_FACESIZE - 1);
  record.resize(kFontRecordBytes, '\0');
  return StreamWriteBytes(record.data(), record.size(), stream);
}

uint64_t ReadPresentFont(CAttributePool<LOGFONTW>& pool, CAttributePool<LOGFONTW>::CAttributeID& id, Stream* stream) {
  uint8_t present = 0;
  uint64_t bytes = StreamReadBytes(&present, 1, stream);
  if (!present) return bytes;
  LOGFONTW font{};
  bytes += ReadFontRecord(font, stream);
  pool.Set(id, &font);
  return bytes;
}

uint64_t WritePresentFont(const LOGFONTW* font, Stream* stream) {
  const uint8_t present = font ? 1 : 0;
  const uint64_t bytes = StreamWriteBytes(&present, 1, stream);
  return font ? bytes + WriteFontRecord(*font, stream) : bytes;
}
