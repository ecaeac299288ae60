// CString's operations; formatting goes through the C library's wide printf after translating
// MFC's format meanings.
#include "platform/win/cstring.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// Carries out the string operations on one std::wstring, with int positions and lengths as callers
// expect. Cutting and editing methods pull positions and counts into range through Clamp, while
// searches answer -1 for a miss. Format and AppendFormat both go through FormatV, which translates
// the format and then prints into a growing buffer. GetBuffer hands out the string's own storage,
// and ReleaseBuffer must follow a write there to set the length again.
constexpr const wchar_t* kWhitespace = L" \t\r\n\v\f";

// The negative test comes before the cast, which would turn -1 into a huge count.
size_t Clamp(int value, size_t limit) {
  if (value < 0) return 0;
  return std::min(static_cast<size_t>(value), limit);
}

}  // namespace

CString::CString(const char* ansi) : s_(ansi ? text::FromAnsi(ansi) : std::wstring()) {}

int CString::Compare(const wchar_t* s) const { return s_.compare(s ? s : L""); }

int CString::CompareNoCase(const wchar_t* s) const { return text::CompareNoCase(s_, s ? s : L""); }

// A start equal to the length is allowed and simply finds nothing; one beyond it or below zero
// answers -1.
int CString::Find(wchar_t c, int start) const {
  if (start < 0 || static_cast<size_t>(start) > s_.size()) return -1;
  size_t at = s_.find(c, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// An empty search text is found at start itself, even at the very end of the string.
int CString::Find(const wchar_t* s, int start) const {
  if (!s || start < 0 || static_cast<size_t>(start) > s_.size()) return -1;
  size_t at = s_.find(s, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t c) const {
  size_t at = s_.rfind(c);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* chars) const {
  size_t at = s_.find_first_of(chars ? chars : L"");
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int n) const { return CString(s_.substr(0, Clamp(n, s_.size()))); }

CString CString::Right(int n) const {
  size_t count = Clamp(n, s_.size());
  return CString(s_.substr(s_.size() - count));
}

CString CString::Mid(int first) const { return CString(s_.substr(Clamp(first, s_.size()))); }

CString CString::Mid(int first, int n) const {
  size_t from = Clamp(first, s_.size());
  // The count is limited to what is left after from: Mid(3, 10) of "abcdef" gives "def".
  return CString(s_.substr(from, Clamp(n, s_.size() - from)));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  size_t end = s_.find_first_not_of(chars ? chars : L"");
  // When every character belongs to the set, end is npos and substr takes the whole string.
  return CString(s_.substr(0, end));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  size_t end = s_.find_first_of(chars ? chars : L"");
  return CString(s_.substr(0, end));
}

// Callers loop until start is -1, which comes with the call that finds no token, not with the last
// token. "a,,b" split at "," gives "a" with start 2, then "b" with start 5, then an empty text
// with start -1.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0) return CString();
  const wchar_t* delims = delimiters ? delimiters : L"";
  size_t from = s_.find_first_not_of(delims, static_cast<size_t>(start));
  if (from == std::wstring::npos) {
    start = -1;
    return CString();
  }
  size_t end = s_.find_first_of(delims, from);
  if (end == std::wstring::npos) end = s_.size();
  // After a token that ends the string, start becomes the length plus one, where the next search
  // finds nothing.
  start = static_cast<int>(std::min(end + 1, s_.size() + 1));
  return CString(s_.substr(from, end - from));
}

CString& CString::MakeUpper() {
  for (wchar_t& c : s_) c = text::UpperCase(c);
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& c : s_) c = text::FoldCase(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::TrimLeft(wchar_t c) {
  const wchar_t chars[2] = {c, L'\0'};
  return TrimLeft(chars);
}

CString& CString::TrimRight(wchar_t c) {
  const wchar_t chars[2] = {c, L'\0'};
  return TrimRight(chars);
}

CString& CString::TrimLeft(const wchar_t* chars) {
  size_t from = s_.find_first_not_of(chars ? chars : L"");
  // With nothing but trimmed characters there is no first one to keep, and the whole string goes.
  s_.erase(0, from == std::wstring::npos ? s_.size() : from);
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  size_t last = s_.find_last_not_of(chars ? chars : L"");
  s_.erase(last == std::wstring::npos ? 0 : last + 1);
  return *this;
}

int CString::Replace(wchar_t from, wchar_t to) {
  int n = 0;
  for (wchar_t& c : s_) {
    if (c == from) {
      c = to;
      ++n;
    }
  }
  return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  // An empty search text would match at every position and the loop would never end.
  if (!from || !*from) return 0;
  std::wstring_view f(from);
  std::wstring_view t(to ? to : L"");
  int n = 0;
  // The search resumes after the inserted text, so replacing "a" with "aa" in "aa" gives "aaaa"
  // and a count of 2.
  for (size_t at = s_.find(f); at != std::wstring::npos; at = s_.find(f, at + t.size())) {
    s_.replace(at, f.size(), t);
    ++n;
  }
  return n;
}

int CString::Remove(wchar_t c) {
  size_t before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), c), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t c) {
  s_.insert(Clamp(index, s_.size()), 1, c);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
  if (s) s_.insert(Clamp(index, s_.size()), s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  size_t from = Clamp(index, s_.size());
  s_.erase(from, Clamp(count, s_.size() - from));
  return GetLength();
}

// Copies the format, rewriting the length mark and conversion of each specification: "%-5s %ld"
// becomes "%-5ls %d", and "%I64d" becomes "%lld".
std::wstring TranslateMfcFormat(const wchar_t* format) {
  std::wstring out;
  for (const wchar_t* p = format; *p; ++p) {
    out += *p;
    if (*p != L'%') continue;
    if (p[1] == L'%') {
      out += *++p;
      continue;
    }
    // Flags, width and precision pass through unchanged.
    while (p[1] && std::wcschr(L"-+ #0123456789.*", p[1])) out += *++p;
    bool narrow = false, wideMark = false;
    // The h is only remembered here, since its effect depends on the conversion: "%hs" becomes
    // "%s", but "%hd" keeps its h.
    if (p[1] == L'h') {
      narrow = true;
      ++p;
    } else if (p[1] == L'l' && p[2] == L'l') {
      out += L"ll";
      p += 2;
    } else if (p[1] == L'l') {
      wideMark = true;
      ++p;
    } else if (p[1] == L'I' && p[2] == L'6' && p[3] == L'4') {
      out += L"ll";
      p += 3;
    } else if (p[1] == L'z') {
      out += L'z';
      ++p;
    }
    wchar_t conv = p[1];
    // A format that ends inside a specification stops here, as another step would pass its closing
    // zero.
    if (!conv) break;
    ++p;
    switch (conv) {
      case L's': out += narrow ? L"s" : L"ls"; break;
      case L'c': out += narrow ? L"c" : L"lc"; break;
      case L'S': out += L"s"; break;
      case L'C': out += L"c"; break;
      case L'd': case L'i': case L'u': case L'x': case L'X': case L'o':
        // LONG and DWORD are 32 bits here, so "%ld" reads an int.
        if (narrow) out += L'h';
        out += conv;
        break;
      case L'f': case L'e': case L'E': case L'g': case L'G':
        if (wideMark) out += L'l';
        out += conv;
        break;
      default: out += conv; break;
    }
  }
  return out;
}

void CString::FormatV(const wchar_t* format, va_list args) {
  std::wstring translated = TranslateMfcFormat(format ? format : L"");
  std::vector<wchar_t> buffer(256);
  for (;;) {
    // Printing uses up an argument list, so each attempt works on a fresh copy.
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buffer.data(), buffer.size(), translated.c_str(), copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < buffer.size()) {
      // The string changes only once printing is done, so its own text may be among the arguments.
      s_.assign(buffer.data(), static_cast<size_t>(n));
      return;
    }
    // vswprintf reports -1 both for a small buffer and for a bad format; stop growing at some point.
    if (buffer.size() > (1u << 24)) {
      // Sizes go from 256 by fours, so the last attempt has 2^26 characters; after that the result
      // is empty.
      s_.clear();
      return;
    }
    buffer.resize(buffer.size() * 4);
  }
}

void CString::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
  CString more;
  va_list args;
  va_start(args, format);
  more.FormatV(format, args);
  va_end(args);
  s_ += more.s_;
}

wchar_t* CString::GetBuffer(int minLength) {
  // Never shortens the string. Until ReleaseBuffer, the length counts the added zeros too.
  if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength));
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  s_.resize(length < 0 ? 0 : static_cast<size_t>(length));
  return s_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    // After GetBuffer(10) and a write of "abc" with its zero, this brings the length to 3. Without
    // a zero the length stays.
    size_t zero = s_.find(L'\0');
    if (zero != std::wstring::npos) s_.resize(zero);
  } else {
    s_.resize(Clamp(newLength, s_.size()));
  }
}
