// Reading and writing a memo text.
#include "core/schema/memo_field.h"

#include "core/schema/field_bytes_private.h"

int CMemoField::Read(SeekableStream* stream, int64_t size, uint32_t) {
  if (size < 0) return -1;
  try {
    bytes::ByteReader in = field_bytes::ReaderOf(stream);
    m_Text = CString(field_bytes::ReadAnsi(in, static_cast<uint64_t>(size), false));
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CMemoField::Write(Stream* stream, uint32_t) {
  try {
    const std::string ansi = text::ToAnsi(m_Text.str());
    StreamWrite(ansi.data(), 1, ansi.size(), stream);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}
