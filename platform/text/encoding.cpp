// Text encodings by hand, so results never depend on the machine's locale.
#include "platform/text/encoding.h"

#include <array>
#include <cstring>

#include "platform/text/char_search.h"

namespace text {
namespace {

// Wide strings with one code point per character are the middle form: the decoders produce them
// and the encoders start from them. A file's bytes go through FindTextFileEncoding, which reads a
// byte order mark or tests for valid UTF-8, and then through DecodeText, which picks the decoder.
// Malformed text does not fail a conversion: bad UTF-8 and unpaired surrogates become U+FFFD, and
// characters the ANSI code page lacks become '?'. The UTF-8 and ANSI decoders size their output
// first and write through a pointer that WidenAscii moves along.
constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsValidScalar(char32_t c) { return c <= 0x10FFFF && !IsSurrogate(c); }

// Windows-1252 0x80..0x9F; 0 marks the five unassigned bytes, which map to their C1 controls.
constexpr std::array<char16_t, 32> kHigh1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::u16string ToUtf16(std::wstring_view wide) {
  std::u16string out;
  out.reserve(wide.size());
  for (wchar_t w : wide) {
    char32_t c = static_cast<char32_t>(w);
    // A lone surrogate or a value above U+10FFFF has no UTF-16 form of its own and would leave
    // broken pairs in the output.
    if (!IsValidScalar(c)) c = kReplacement;
    if (c >= 0x10000) {
      // What is left after subtracting has 20 bits, ten for each half: U+1F600 leaves F600, which
      // gives D83D and DE00.
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

namespace {

// Appends the characters of `count` UTF-16 units, the i-th given by unit(i); an unpaired surrogate
// becomes U+FFFD.
template <class Unit>
void AppendUtf16(size_t count, Unit unit, std::wstring& out) {
  for (size_t i = 0; i < count; ++i) {
    const char32_t u = unit(i);
    // The last unit has no successor; 0 is no low surrogate, so a high one at the very end is
    // replaced.
    const char32_t low = i + 1 < count ? unit(i + 1) : 0;
    // Only a full pair uses up two units: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A
    // high surrogate before an ordinary unit is replaced, and that unit is still read.
    if (u >= 0xD800 && u <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
      out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00)));
      ++i;
    } else {
      out.push_back(static_cast<wchar_t>(IsSurrogate(u) ? kReplacement : u));
    }
  }
}

}  // namespace

std::wstring FromUtf16(std::u16string_view units) {
  std::wstring out;
  out.reserve(units.size());
  AppendUtf16(units.size(), [units](size_t i) { return units[i]; }, out);
  return out;
}

std::string ToUtf16Le(std::wstring_view wide) {
  std::u16string units = ToUtf16(wide);
  std::string out(units.size() * 2, '\0');
  // The low byte goes first by arithmetic, whatever the machine's own order: U+20AC is written AC
  // 20. No byte order mark is added.
  for (size_t i = 0; i < units.size(); ++i) {
    out[2 * i] = static_cast<char>(units[i] & 0xFF);
    out[2 * i + 1] = static_cast<char>(units[i] >> 8);
  }
  return out;
}

std::wstring FromUtf16Le(const void* bytes, size_t byteCount) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  // Halving drops an odd last byte: 5 bytes give 2 units.
  std::u16string units(byteCount / 2, u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
  return FromUtf16(units);
}

char ToAnsiChar(wchar_t w) {
  char32_t c = static_cast<char32_t>(w);
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (size_t i = 0; i < kHigh1252.size(); ++i) {
    // An unassigned byte's slot holds 0 and takes its own number, so U+0081 returns to byte 81,
    // matching FromAnsiChar.
    char16_t mapped = kHigh1252[i] ? kHigh1252[i] : static_cast<char16_t>(0x80 + i);
    if (mapped == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

wchar_t FromAnsiChar(char ch) {
  unsigned char b = static_cast<unsigned char>(ch);
  if (b < 0x80 || b >= 0xA0) return static_cast<wchar_t>(b);
  char16_t mapped = kHigh1252[b - 0x80];
  return static_cast<wchar_t>(mapped ? mapped : b);
}

std::string ToAnsi(std::wstring_view wide, bool* lossy) {
  std::string out(wide.size(), '\0');
  bool lost = false;
  for (size_t i = 0; i < wide.size(); ++i) {
    out[i] = ToAnsiChar(wide[i]);
    // A '?' that was already in the text is no loss; one that replaced another character is.
    if (out[i] == '?' && wide[i] != L'?') lost = true;
  }
  if (lossy) *lossy = lost;
  return out;
}

namespace {

void AppendAnsi(std::string_view ansi, std::wstring& out) {
  const size_t at = out.size();
  // One byte gives one character, so this size is exact and no later growth can move the buffer
  // under the write pointer.
  out.resize(at + ansi.size());
  wchar_t* next = out.data() + at;
  // ASCII bytes are their own characters, taken a run at a time.
  for (size_t i = WidenAscii(ansi, 0, next); i < ansi.size(); i = WidenAscii(ansi, i, next))
    *next++ = FromAnsiChar(ansi[i++]);
}

}  // namespace

std::wstring FromAnsi(std::string_view ansi) {
  std::wstring out;
  AppendAnsi(ansi, out);
  return out;
}

std::string ToUtf8(std::wstring_view wide) {
  std::string out;
  out.reserve(wide.size());
  for (wchar_t w : wide) {
    char32_t c = static_cast<char32_t>(w);
    if (!IsValidScalar(c)) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // The last six bits go in the second byte, the rest in the lead: é, U+00E9, gives C3 A9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

namespace {

// The scalar value of the well-formed UTF-8 sequence at i and its length in bytes; length 0 when the
// bytes there are not one (truncated, overlong, a surrogate or past U+10FFFF).
size_t DecodeUtf8At(std::string_view utf8, size_t i, char32_t& c) {
  const unsigned char b = static_cast<unsigned char>(utf8[i]);
  // The lead byte's high bits tell how many bytes follow; a continuation byte, or F8 and above,
  // gives -1.
  const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || i + extra >= utf8.size()) return 0;
  // The mask keeps the lead's payload bits, 5, 4 or 3 of them in the longer forms: E2 82 AC starts
  // as 2, then becomes 82, then 20AC.
  c = extra == 0 ? b : (b & (0x3F >> extra));
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cont = static_cast<unsigned char>(utf8[i + k]);
    if ((cont & 0xC0) != 0x80) return 0;
    c = (c << 6) | (cont & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // Overlong forms are caught here: C0 80 decodes to 0, below the 0x80 a two-byte form must reach.
  if (c < kMinimum[extra] || !IsValidScalar(c)) return 0;
  return static_cast<size_t>(extra) + 1;
}

// Appends the characters of the bytes; invalid bytes become U+FFFD.
void AppendUtf8(std::string_view utf8, std::wstring& out) {
  const size_t at = out.size();
  out.resize(at + utf8.size());  // never more characters than bytes
  wchar_t* next = out.data() + at;
  // Most text is plain ASCII, runs of bytes that are their own characters.
  for (size_t i = WidenAscii(utf8, 0, next); i < utf8.size(); i = WidenAscii(utf8, i, next)) {
    char32_t c = 0;
    const size_t length = DecodeUtf8At(utf8, i, c);
    *next++ = static_cast<wchar_t>(length ? c : kReplacement);
    // A bad byte is passed alone, so reading resumes at the very next one: E2 82 41 gives two
    // U+FFFD and then A.
    i += length ? length : 1;
  }
  out.resize(static_cast<size_t>(next - out.data()));
}

}  // namespace

std::wstring FromUtf8(std::string_view utf8) {
  std::wstring out;
  AppendUtf8(utf8, out);
  return out;
}

bool IsValidUtf8(std::string_view utf8) {
  for (size_t i = FindNonAscii(utf8, 0); i < utf8.size(); i = FindNonAscii(utf8, i)) {
    char32_t c = 0;
    const size_t length = DecodeUtf8At(utf8, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

TextFileEncoding FindTextFileEncoding(std::string_view bytes, size_t& markSize) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  markSize = 0;
  if (bytes.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
    markSize = 3;
    return TextFileEncoding::kUtf8;
  }
  if (bytes.size() >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF))) {
    markSize = 2;
    return p[0] == 0xFF ? TextFileEncoding::kUtf16Le : TextFileEncoding::kUtf16Be;
  }
  // Plain ASCII and empty input pass as UTF-8; one malformed sequence makes the whole text
  // Windows-1252, whose decoder has a character for any byte.
  return IsValidUtf8(bytes) ? TextFileEncoding::kUtf8 : TextFileEncoding::kWindows1252;
}

void DecodeText(std::string_view bytes, TextFileEncoding encoding, std::wstring& text) {
  // The old contents are replaced, not added to. Decoding starts at the first byte given, so a
  // byte order mark must be cut off beforehand, as DecodeTextFile does.
  text.clear();
  switch (encoding) {
    case TextFileEncoding::kUtf8: AppendUtf8(bytes, text); return;
    case TextFileEncoding::kWindows1252: AppendAnsi(bytes, text); return;
    case TextFileEncoding::kUtf16Le:
    case TextFileEncoding::kUtf16Be: {
      const bool little = encoding == TextFileEncoding::kUtf16Le;
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
      text.reserve(bytes.size() / 2);
      AppendUtf16(bytes.size() / 2, [p, little](size_t i) {
        const unsigned a = p[2 * i], b = p[2 * i + 1];
        return static_cast<char16_t>(little ? (a | (b << 8)) : ((a << 8) | b));
      }, text);
      return;
    }
  }
  AppendAnsi(bytes, text);
}

std::wstring DecodeText(std::string_view bytes, TextFileEncoding encoding) {
  std::wstring text;
  DecodeText(bytes, encoding, text);
  return text;
}

std::wstring DecodeTextFile(std::string_view bytes, TextFileEncoding* found) {
  size_t markSize = 0;
  const TextFileEncoding encoding = FindTextFileEncoding(bytes, markSize);
  if (found) *found = encoding;
  // Without a mark markSize is 0, and the whole input is decoded.
  return DecodeText(bytes.substr(markSize), encoding);
}

}  // namespace text
