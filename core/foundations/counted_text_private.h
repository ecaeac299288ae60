// The counted ANSI text that files, streams and buffered files store: u32 n (bytes including the
// terminating zero), then the text in Windows-1252. One reading and one writing form for all three.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bytes/byte_reader.h"
#include "platform/bytes/byte_writer.h"
#include "platform/text/encoding.h"
#include "platform/win/cstring.h"

namespace counted {

// Reads the text from where reader stands (see bytes::ByteReader::CountedAnsiBody); 4 + n.
inline uint64_t ReadAnsiText(bytes::ByteReader reader, CString& text) {
  text = CString(text::FromAnsi(reader.CountedAnsiBody()));
  return reader.Consumed();
}

// The stored form of text, its Windows-1252 bytes cut to maxBytes before the zero is added.
inline std::string AnsiTextRecord(const wchar_t* text, size_t maxBytes = std::string::npos) {
  std::string body = text::ToAnsi(text ? text : L"");
  if (body.size() > maxBytes) body.resize(maxBytes);
  std::string record;
  bytes::PutU32(record, static_cast<uint32_t>(body.size() + 1));
  record += body;
  record.push_back('\0');
  return record;
}

}  // namespace counted
