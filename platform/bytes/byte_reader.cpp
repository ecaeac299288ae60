// The bounded byte reader: checks against what remains, then takes bytes from memory or a source.
#include "platform/bytes/byte_reader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/win/read_write_exception.h"

namespace bytes {

namespace {

constexpr size_t kPieceBytes = 64 * 1024;

[[noreturn]] void ThrowEnded() { throw new CReadWriteException(ENODATA); }

}  // namespace

ByteReader::ByteReader(const void* data, size_t size)
    : m_data(static_cast<const uint8_t*>(data)), m_remaining(size) {}

ByteReader::ByteReader(PieceSource source, std::optional<uint64_t> remaining)
    : m_source(std::move(source)), m_remaining(remaining) {}

ByteReader::ByteReader(std::shared_ptr<const std::string> owned)
    : ByteReader(owned->data(), owned->size()) {
  m_owned = std::move(owned);
}

void ByteReader::Require(uint64_t n) const {
  if (m_remaining && n > *m_remaining) ThrowEnded();
}

const uint8_t* ByteReader::InPlace(size_t n) {
  const uint8_t* at = m_data;
  m_data += n;
  *m_remaining -= n;
  m_consumed += n;
  return at;
}

void ByteReader::Take(void* target, size_t n) {
  if (n == 0) return;
  if (!m_source) {
    std::memcpy(target, InPlace(n), n);
    return;
  }
  errno = 0;
  size_t got = std::min(m_source(target, n), n);
  m_consumed += got;
  if (m_remaining) *m_remaining -= std::min<uint64_t>(got, *m_remaining);
  if (got < n) ThrowReadWriteError(ENODATA);
}

template <typename T>
T ByteReader::Unsigned() {
  uint8_t stored[sizeof(T)];
  Raw(stored, sizeof stored);
  T value = 0;
  for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>((value << 8) | stored[i]);
  return value;
}

uint8_t ByteReader::U8() { return Unsigned<uint8_t>(); }
uint16_t ByteReader::U16() { return Unsigned<uint16_t>(); }
uint32_t ByteReader::U32() { return Unsigned<uint32_t>(); }
uint64_t ByteReader::U64() { return Unsigned<uint64_t>(); }
int8_t ByteReader::I8() { return static_cast<int8_t>(U8()); }
int16_t ByteReader::I16() { return static_cast<int16_t>(U16()); }
int32_t ByteReader::I32() { return static_cast<int32_t>(U32()); }
int64_t ByteReader::I64() { return static_cast<int64_t>(U64()); }
float ByteReader::F32() { return std::bit_cast<float>(U32()); }
double ByteReader::F64() { return std::bit_cast<double>(U64()); }

void ByteReader::Raw(void* target, size_t n) {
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
  if (units > std::numeric_limits<uint64_t>::max() / 2) ThrowEnded();
  std::string stored = Block(units * 2);
  std::u16string text(static_cast<size_t>(units), u'\0');
  for (size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<uint8_t>(stored[2 * i]) |
                                    static_cast<uint8_t>(stored[2 * i + 1]) << 8);
  }
  return text;
}

std::string ByteReader::CountedAnsiBody() {
  std::string stored = Block(U32());
  if (!stored.empty()) stored.pop_back();
  stored.resize(std::min(stored.size(), stored.find('\0')));
  return stored;
}

std::u16string ByteReader::CountedUtf16() { return Utf16(U32()); }

ByteReader ByteReader::Sub(uint64_t n) {
  if (m_source) return ByteReader(std::make_shared<const std::string>(Block(n)));
  Require(n);
  ByteReader sub(InPlace(static_cast<size_t>(n)), static_cast<size_t>(n));
  sub.m_owned = m_owned;
  return sub;
}

}  // namespace bytes
