// The bounded byte reader: checks against what remains, then takes bytes from memory or a source.
#include "platform/bytes/byte_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/win/read_write_exception.h"

namespace bytes {

namespace {

// Reads bytes from memory or from a callback source through the same calls. Sized reads check the
// known remainder first, then memory is used in place while a source is drained through Take in
// pieces.
constexpr size_t kPieceBytes = 64 * 1024;

}  // namespace

void ThrowEnded() { throw new CReadWriteException(ENODATA); }

ByteReader::ByteReader(PieceSource source, std::optional<uint64_t> remaining)
    : m_source(std::move(source)), m_remaining(remaining) {}

ByteReader::ByteReader(std::shared_ptr<const std::string> owned)
    : ByteReader(owned->data(), owned->size()) {
  // The base constructor already points into the string; moving the shared pointer leaves the
  // string where it is and keeps it alive.
  m_owned = std::move(owned);
}

void ByteReader::Require(uint64_t n) const {
  // With no known remainder nothing is refused here, and a shortfall shows only in Take.
  if (m_remaining && n > *m_remaining) ThrowEnded();
}

void ByteReader::Take(void* target, size_t n) {
  if (n == 0) return;
  if (!m_source) {
    std::memcpy(target, InPlace(n), n);
    return;
  }
  errno = 0;
  size_t got = std::min(m_source(target, n), n);
  // Bytes that did arrive are counted before the throw, so the position stays in step with the
  // source.
  m_consumed += got;
  if (m_remaining) *m_remaining -= std::min<uint64_t>(got, *m_remaining);
  if (got < n) ThrowReadWriteError(ENODATA);
}

void ByteReader::RawChecked(void* target, size_t n) {
  Require(n);
  Take(target, n);
}

std::string ByteReader::Block(uint64_t n) {
  Require(n);
  std::string bytes;
  if (n == 0) return bytes;
  if (!m_source) {
    bytes.assign(reinterpret_cast<const char*>(InPlace(static_cast<size_t>(n))), static_cast<size_t>(n));
    return bytes;
  }
  // Even a known remainder may be a claim taken from the same hostile file, so memory follows the bytes.
  while (bytes.size() < n) {
    // Grows only as data arrives: 150000 bytes are taken as 65536, 65536 and 18928.
    size_t have = bytes.size();
    size_t want = static_cast<size_t>(std::min<uint64_t>(kPieceBytes, n - have));
    bytes.resize(have + want);
    Take(bytes.data() + have, want);
  }
  return bytes;
}

void ByteReader::Pieces(uint64_t n, const PieceSink& sink) {
  Require(n);
  if (!m_source) {
    for (uint64_t left = n; left > 0;) {
      size_t piece = static_cast<size_t>(std::min<uint64_t>(kPieceBytes, left));
      sink(InPlace(piece), piece);
      left -= piece;
    }
    return;
  }
  // One buffer serves every round, so a sink must copy what it wants to keep.
  std::string piece(static_cast<size_t>(std::min<uint64_t>(kPieceBytes, n)), '\0');
  for (uint64_t left = n; left > 0;) {
    size_t want = static_cast<size_t>(std::min<uint64_t>(piece.size(), left));
    Take(piece.data(), want);
    sink(piece.data(), want);
    left -= want;
  }
}

void ByteReader::Skip(uint64_t n) {
  Pieces(n, [](const void*, size_t) {});
}

std::u16string ByteReader::Utf16(uint64_t units) {
  // Doubling 2^63 units would wrap to 0 and pass the length check.
  if (units > std::numeric_limits<uint64_t>::max() / 2) ThrowEnded();
  std::string stored = Block(units * 2);
  std::u16string text(static_cast<size_t>(units), u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    // Low byte first; without the unsigned casts, E9 00 would widen to FFE9 instead of 00E9.
    text[i] = static_cast<char16_t>(static_cast<uint8_t>(stored[2 * i]) |
                                    static_cast<uint8_t>(stored[2 * i + 1]) << 8);
  }
  return text;
}

std::string ByteReader::CountedAnsiBody() {
  std::string stored = Block(U32());
  // The count includes a final byte, dropped whatever its value; the text then ends at the first
  // zero, if there is one.
  if (!stored.empty()) stored.pop_back();
  stored.resize(std::min(stored.size(), stored.find('\0')));
  return stored;
}

std::u16string ByteReader::CountedUtf16() { return Utf16(U32()); }

ByteReader ByteReader::Sub(uint64_t n) {
  // A source's bytes are copied out, which moves this reader past all n at once.
  if (m_source) return ByteReader(std::make_shared<const std::string>(Block(n)));
  Require(n);
  ByteReader sub(InPlace(static_cast<size_t>(n)), static_cast<size_t>(n));
  // Shares ownership, so the part may outlive this reader; borrowed memory has no owner here and
  // must be kept alive by the caller.
  sub.m_owned = m_owned;
  return sub;
}

}  // namespace bytes
