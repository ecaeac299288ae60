// Reading and writing a memo text.
#include "core/schema/memo_field.h"

#include <algorithm>

#include "core/schema/field_bytes_private.h"

namespace {

wchar_t Widen(char c) {
  return static_cast<unsigned char>(c) < 0x80 ? static_cast<wchar_t>(c) : text::FromAnsiChar(c);
}

// Appends n Windows-1252 bytes to the text as the reader hands them over.
void AppendAnsi(bytes::ByteReader& in, uint64_t n, std::wstring& text) {
  in.Pieces(n, [&text](const void* piece, size_t count) {
    const auto* ansi = static_cast<const char*>(piece);
    const size_t start = text.size();
    text.resize(start + count);
    for (size_t i = 0; i < count; ++i) text[start + i] = Widen(ansi[i]);
  });
}

}  // namespace

int CMemoField::Read(SeekableStream* stream, int64_t size, uint32_t) {
  if (size < 0) return -1;
  try {
    bytes::ByteReader in = field_bytes::ReaderOf(stream);
    std::wstring text;  // aside: a stream may end part-way, and the value keeps its text then
    AppendAnsi(in, static_cast<uint64_t>(size), text);
    m_Text = CString(std::move(text));
    return 0;
  } catch (CReadWriteException* e) {
    e->Delete();
    return -1;
  }
}

int CMemoField::ReadInPlace(bytes::ByteReader& in, int64_t size, uint32_t) {
  if (size < 0) return -1;
  try {
    // Bytes in memory cannot fail once they are known to be there, so the text's own storage is reused.
    // Records are read by the million, and their texts are short: they pass through a small buffer.
    in.Require(static_cast<uint64_t>(size));
    std::wstring& text = m_Text.str();
    text.resize(static_cast<size_t>(size));
    char piece[256];
    for (size_t done = 0; done < text.size();) {
      const size_t n = std::min(sizeof piece, text.size() - done);
      in.Raw(piece, n);
      wchar_t* out = text.data() + done;  // through a local pointer: the loop then keeps it in a register
      for (size_t i = 0; i < n; ++i) out[i] = Widen(piece[i]);
      done += n;
    }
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
