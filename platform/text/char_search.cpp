// The block-at-a-time text passes: SSE2 on x86-64 (its baseline), else a character at a time.
#include "platform/text/char_search.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

// Each pass takes whole blocks while enough text is left, then finishes the remainder one
// character at a time; without SSE2 the closing loop does all the work. The loads are unaligned,
// so a text may start anywhere, and the block condition keeps them inside it. A starting position
// must not exceed the text's size, since the closing loops recognise the end by equality. The
// searches return positions in the whole text, not distances from where they began.
size_t FindByteOf(std::string_view bytes, size_t from, char a, char b, char c) {
  const char* p = bytes.data() + from;
  const char* const end = bytes.data() + bytes.size();
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b), vc = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hits =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, va), _mm_cmpeq_epi8(block, vb)), _mm_cmpeq_epi8(block, vc));
    // Bit n of the mask stands for byte n, so the lowest set bit is the first hit: mask 0x48 gives
    // position 3 in the block.
    if (const int mask = _mm_movemask_epi8(hits))
      return static_cast<size_t>(p - bytes.data()) + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; p != end; ++p) {
    if (*p == a || *p == b || *p == c) break;
  }
  return static_cast<size_t>(p - bytes.data());
}

size_t FindNonAscii(std::string_view bytes, size_t from) {
  const char* p = bytes.data() + from;
  const char* const end = bytes.data() + bytes.size();
#if defined(__SSE2__)
  for (; end - p >= 16; p += 16) {
    // The movemask gathers each byte's top bit, which is set exactly for 0x80 and above, so no
    // comparison is needed.
    if (const int mask = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))))
      return static_cast<size_t>(p - bytes.data()) + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  while (p != end && static_cast<unsigned char>(*p) < 0x80) ++p;
  return static_cast<size_t>(p - bytes.data());
}

size_t WidenAscii(std::string_view bytes, size_t from, wchar_t*& out) {
  const char* p = bytes.data() + from;
  const char* const end = bytes.data() + bytes.size();
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // The output needs room for the whole run. A block is stored only once all 16 bytes prove to be
  // ASCII, so nothing is written beyond the characters counted.
  for (; end - p >= 16; p += 16, out += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (_mm_movemask_epi8(block)) break;  // the bytes up to the first non-ASCII go one by one below
    // Interleaving with zeros twice widens each byte to four: 41 becomes 41 00, then 41 00 00 00.
    const __m128i low = _mm_unpacklo_epi8(block, zero), high = _mm_unpackhi_epi8(block, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(low, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), _mm_unpackhi_epi16(low, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpacklo_epi16(high, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm_unpackhi_epi16(high, zero));
  }
#endif
  for (; p != end && static_cast<unsigned char>(*p) < 0x80; ++p) *out++ = static_cast<wchar_t>(*p);
  return static_cast<size_t>(p - bytes.data());
}

static_assert(sizeof(wchar_t) == 4, "four characters to a block");

size_t FindCharOf(std::wstring_view text, size_t from, wchar_t a, wchar_t b) {
  const wchar_t* p = text.data() + from;
  const wchar_t* const end = text.data() + text.size();
#if defined(__SSE2__)
  const __m128i va = _mm_set1_epi32(static_cast<int32_t>(a)), vb = _mm_set1_epi32(static_cast<int32_t>(b));
  for (; end - p >= 4; p += 4) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // The mask has four bits per character, hence the division: a hit in the second one sets bits
    // 4 to 7, and 4 / 4 is 1.
    if (const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi32(block, va), _mm_cmpeq_epi32(block, vb))))
      return static_cast<size_t>(p - text.data()) + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask))) / 4;
  }
#endif
  while (p != end && *p != a && *p != b) ++p;
  return static_cast<size_t>(p - text.data());
}

bool FitsTwoBytes(std::wstring_view text) {
  const wchar_t* p = text.data();
  const wchar_t* const end = p + text.size();
#if defined(__SSE2__)
  __m128i high = _mm_setzero_si128();
  // OR-ing the blocks together keeps any bit above the low 16 that some character has, so one test
  // after the loop covers them all.
  for (; end - p >= 4; p += 4) high = _mm_or_si128(high, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(high, 16), _mm_setzero_si128())) != 0xFFFF) return false;
#endif
  for (; p != end; ++p) {
    if (static_cast<uint32_t>(*p) > 0xFFFF) return false;
  }
  return true;
}

void NarrowToUnits(std::wstring_view text, char16_t* out) {
  const wchar_t* p = text.data();
  const wchar_t* const end = p + text.size();
#if defined(__SSE2__)
  // Each unit is sign-extended from its low half first, so that the saturating pack keeps it as it is.
  auto low = [](const wchar_t* at) {
    // Taken as a positive number, U+FFFD would saturate to 7FFF; sign-extended to -3, it packs to
    // FFFD.
    return _mm_srai_epi32(_mm_slli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), 16), 16);
  };
  for (; end - p >= 8; p += 8, out += 8)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packs_epi32(low(p), low(p + 4)));
#endif
  while (p != end) *out++ = static_cast<char16_t>(*p++);
}

}  // namespace text
