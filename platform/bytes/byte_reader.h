// bytes::ByteReader: the one bounded cursor that every stored format is read through.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bytes {

// Bytes from a stream-like source: delivers up to want bytes into target and returns how many it
// delivered. Fewer means the data ended or failed; errno, cleared before each call, tells which.
using PieceSource = std::function<size_t(void* target, size_t want)>;

// Takes the bytes of a long block piece by piece, so that they need not all be in memory at once.
using PieceSink = std::function<void(const void* piece, size_t n)>;

// Throws what a reader throws when its data ended (ENODATA).
[[noreturn]] void ThrowEnded();

// The start of bytes that must hold n of them: the one check of a fixed-size value decoded straight
// from memory, failing as a reader at the end of its data fails.
inline const uint8_t* Holding(std::span<const uint8_t> bytes, size_t n) {
  if (n > bytes.size()) ThrowEnded();
  return bytes.data();
}

// Reads little-endian values, blocks and counted texts from memory or from a piece source. Each read
// is checked against the bytes that remain before anything is allocated for it; over a source, blocks
// are read in 64 KiB pieces (a remainder given by the caller may itself come from the file), so memory
// grows only with the bytes that really arrive and a hostile count fails at the end of the data.
//
// Every failure throws a new CReadWriteException (the catcher calls Delete()): ENODATA when the data
// ended, or the errno that a failing source left. A failed read may have consumed the bytes before the
// fault (a counted text's count, what a source delivered), never more than there were. The reader never
// asks a source for more than the read in hand needs, so the source's position stays exact.
//
// Over memory the reader borrows the bytes, which must outlive it (and its Sub readers).
class ByteReader {
 public:
  ByteReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_remaining(size) {}
  explicit ByteReader(std::string_view data) : ByteReader(data.data(), data.size()) {}
  // remaining, when known, bounds every read: a larger count fails before anything is read.
  explicit ByteReader(PieceSource source, std::optional<uint64_t> remaining = std::nullopt);

  uint8_t U8() { return Unsigned<uint8_t>(); }
  uint16_t U16() { return Unsigned<uint16_t>(); }
  uint32_t U32() { return Unsigned<uint32_t>(); }
  uint64_t U64() { return Unsigned<uint64_t>(); }
  int8_t I8() { return static_cast<int8_t>(U8()); }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  int64_t I64() { return static_cast<int64_t>(U64()); }
  float F32() { return std::bit_cast<float>(U32()); }    // IEEE 754 single, its bits as U32
  double F64() { return std::bit_cast<double>(U64()); }  // IEEE 754 double, its bits as U64

  // Exactly n bytes into the caller's storage, in stored order. Bytes in memory that are there are
  // taken here, inline, since record readers take millions of small values; the rest goes out of line.
  void Raw(void* target, size_t n) {
    if (m_source || n == 0 || n > *m_remaining) return RawChecked(target, n);
    std::memcpy(target, InPlace(n), n);
  }
  // The next n bytes.
  std::string Block(uint64_t n);
  // The next n bytes handed to sink in pieces of at most 64 KiB; nothing is handed over when the
  // known remaining bytes are fewer than n, but a source that ends early fails after earlier pieces.
  void Pieces(uint64_t n, const PieceSink& sink);
  // Passes over n bytes.
  void Skip(uint64_t n);
  // n UTF-16LE code units (2n bytes), as they are stored: unpaired surrogates and zeros are kept.
  std::u16string Utf16(uint64_t units);

  // Counted narrow text: u32 n, then n bytes that end in the terminating zero. The body is the bytes
  // up to the first zero; the last byte counts as a zero whatever it holds. The caller decodes it
  // (Windows-1252 in documents, UTF-8 in the journal).
  std::string CountedAnsiBody();
  // Counted wide text: u32 n, then n UTF-16LE code units, the terminating zero among them when the
  // writer counted one.
  std::u16string CountedUtf16();

  // Fails, consuming nothing, unless n more bytes may be there: fewer known to remain fails, an
  // unknown remainder passes. For a check before work that a count commits to (creating a file).
  void Require(uint64_t n) const;

  // Bytes read or passed over so far.
  uint64_t Consumed() const { return m_consumed; }
  // Bytes left: always known over memory, known over a source only when it was given.
  std::optional<uint64_t> Remaining() const { return m_remaining; }

  // A reader bounded to the next n bytes (a record of known size); this reader moves past them at
  // once. Over a source the n bytes are read now (in pieces) and the sub-reader keeps them.
  ByteReader Sub(uint64_t n);

 private:
  explicit ByteReader(std::shared_ptr<const std::string> owned);
  template <typename T>
  T Unsigned() {
    uint8_t stored[sizeof(T)];
    Raw(stored, sizeof stored);
    T value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, stored, sizeof value);  // already in stored order
    } else {
      for (size_t i = sizeof(T); i-- > 0;) value = static_cast<T>((value << 8) | stored[i]);
    }
    return value;
  }
  void RawChecked(void* target, size_t n);
  // Takes n bytes that the caller has checked may be there.
  void Take(void* target, size_t n);
  // Memory form: the next n bytes, checked by the caller, where they lie; moves past them.
  const uint8_t* InPlace(size_t n) {
    const uint8_t* at = m_data;
    m_data += n;
    *m_remaining -= n;
    m_consumed += n;
    return at;
  }

  const uint8_t* m_data = nullptr;  // memory form: the next byte
  PieceSource m_source;             // source form
  std::shared_ptr<const std::string> m_owned;  // bytes a Sub reader over a source keeps alive
  std::optional<uint64_t> m_remaining;
  uint64_t m_consumed = 0;
};

}  // namespace bytes
