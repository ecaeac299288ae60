// Conversions between in-memory wide texts (UTF-32 wchar_t) and the encodings files and peers use:
// UTF-16 (stored "wide" texts), Windows-1252 (the ANSI code page) and UTF-8 (paths, HTML, the journal).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// UTF-16 code units; characters above U+FFFF become surrogate pairs, unpaired surrogates and
// values beyond U+10FFFF become U+FFFD.
std::u16string ToUtf16(std::wstring_view wide);
// Decodes UTF-16 units; an unpaired surrogate becomes U+FFFD.
std::wstring FromUtf16(std::u16string_view units);

// The same as little-endian bytes, two per unit.
std::string ToUtf16Le(std::wstring_view wide);
// Decodes little-endian bytes; an odd trailing byte is ignored.
std::wstring FromUtf16Le(const void* bytes, size_t byteCount);

// Windows-1252. A character the code page lacks becomes '?'; lossy (when given) tells whether that happened.
std::string ToAnsi(std::wstring_view wide, bool* lossy = nullptr);
std::wstring FromAnsi(std::string_view ansi);
char ToAnsiChar(wchar_t c);
wchar_t FromAnsiChar(char c);

// UTF-8. Invalid input bytes become U+FFFD; invalid code points are written as U+FFFD.
std::string ToUtf8(std::wstring_view wide);
std::wstring FromUtf8(std::string_view utf8);
// True when every byte belongs to a well-formed UTF-8 sequence (plain ASCII is valid UTF-8).
bool IsValidUtf8(std::string_view utf8);

// How a text file that carries no declaration of its own is read, decided for the whole file: a UTF-8
// or UTF-16 byte-order mark says so (and is dropped); without one, a file that is valid UTF-8 throughout
// is UTF-8 and any other is Windows-1252, so a legacy export never has single bytes turned into U+FFFD.
enum class TextFileEncoding { kWindows1252, kUtf8, kUtf16Le, kUtf16Be };
std::wstring DecodeTextFile(std::string_view bytes, TextFileEncoding* found = nullptr);
// DecodeTextFile in two steps, for a reader that decodes a large file a stretch at a time: the encoding
// and the size of the byte-order mark to drop, then bytes after the mark in that encoding. A stretch of
// whole lines of an 8-bit encoding reads as it does within the whole file.
TextFileEncoding FindTextFileEncoding(std::string_view bytes, size_t& markSize);
std::wstring DecodeText(std::string_view bytes, TextFileEncoding encoding);
// The same into `text`, which it replaces, keeping the room the string has.
void DecodeText(std::string_view bytes, TextFileEncoding encoding, std::wstring& text);

}  // namespace text
