// Reading and writing a memo text.
#include "core/schema/memo_field.h"

#include "core/schema/field_bytes_private.h"

namespace {

// n Windows-1252 bytes as text, one character each, at out.
void Widen(const uint8_t* ansi, size_t n, wchar_t* out) {
  for (size_t i = 0; i < n; ++i) {
    const uint8_t c = ansi[i];
    out[i] = c < 0x80 ? static_cast<wchar_t>(c) : text::FromAnsiChar(static_cast<char>(c));
  }
}

}  // namespace

int CMemoField::Read(SeekableStream* stream, int64_t size, uint32_t) {
  if (size < 0) return -1;
  try {
    // Piece by piece, so that memory follows the bytes that really arrive; aside, since a stream may
    // end part-way and the value keeps its text then.
    std::wstring text;
    field_bytes::ReaderOf(stream).Pieces(static_cast<uint64_t>(size), [&text](const void* piece, size_t count) {
      const size_t start = text.size();
      text.resize(start + count);
      Widen(static_cast<const uint8_t*>(piece), count, text.data() + start);
    });
    m_Text = CString(std::move(text));
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CMemoField::ReadInPlace(std::span<const uint8_t> bytes, uint32_t size, uint32_t) {
  if (size > bytes.size()) return -1;
  // Bytes in memory cannot fail once they are known to be there, so the text's own storage is reused;
  // a text as long as the one before, as in a chain of like records, keeps its length as it is.
  std::wstring& text = m_Text.str();
  if (text.size() != size) text.resize(size);
  Widen(bytes.data(), size, text.data());
  return 0;
}

int CMemoField::Write(Stream* stream, uint32_t version) {
  try {
    std::string ansi(m_Text.str().size(), '\0');
    CMemoField::WriteInPlace(std::span(reinterpret_cast<uint8_t*>(ansi.data()), ansi.size()), version);
    StreamWrite(ansi.data(), 1, ansi.size(), stream);
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CMemoField::WriteInPlace(std::span<uint8_t> bytes, uint32_t) {
  const std::wstring& text = m_Text.str();
  if (bytes.size() != text.size()) return -1;
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    bytes[i] = static_cast<uint8_t>(c >= 0 && c < 0x80 ? static_cast<char>(c) : text::ToAnsiChar(c));
  }
  return 0;
}
