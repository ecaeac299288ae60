// CString: MFC's wide string as far as the system's code uses it, over std::wstring.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/win/types.h"

class CString {
 public:
  CString() = default;
  CString(const wchar_t* s) : s_(s ? s : L"") {}
  CString(const wchar_t* s, int length) : s_(s ? std::wstring(s, static_cast<size_t>(length)) : std::wstring()) {}
  CString(std::wstring s) : s_(std::move(s)) {}
  CString(std::wstring_view s) : s_(s) {}
  CString(wchar_t c, int repeat = 1) : s_(static_cast<size_t>(repeat > 0 ? repeat : 0), c) {}
  // A narrow text is taken as Windows-1252, as MFC converts through the ANSI code page.
  explicit CString(const char* ansi);

  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  wchar_t GetAt(int i) const { return s_[static_cast<size_t>(i)]; }
  void SetAt(int i, wchar_t c) { s_[static_cast<size_t>(i)] = c; }
  wchar_t operator[](int i) const { return GetAt(i); }
  operator const wchar_t*() const { return s_.c_str(); }
  const wchar_t* GetString() const { return s_.c_str(); }
  const std::wstring& str() const { return s_; }
  std::wstring& str() { return s_; }

  CString& operator=(const wchar_t* s) { s_ = s ? s : L""; return *this; }
  CString& operator=(wchar_t c) { s_.assign(1, c); return *this; }
  CString& operator+=(const CString& s) { s_ += s.s_; return *this; }
  CString& operator+=(const wchar_t* s) { if (s) s_ += s; return *this; }
  CString& operator+=(wchar_t c) { s_ += c; return *this; }
  void Append(const wchar_t* s, int n) { s_.append(s, static_cast<size_t>(n)); }
  void AppendChar(wchar_t c) { s_ += c; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.s_ + (b ? b : L"")); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.s_); }
  friend CString operator+(const CString& a, wchar_t b) { return CString(a.s_ + b); }
  friend CString operator+(wchar_t a, const CString& b) { return CString(a + b.s_); }

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
  friend auto operator<=>(const CString& a, const CString& b) { return a.s_ <=> b.s_; }

  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;  // ASCII and Windows-1252 letters

  int Find(wchar_t c, int start = 0) const;
  int Find(const wchar_t* s, int start = 0) const;
  int ReverseFind(wchar_t c) const;
  int FindOneOf(const wchar_t* chars) const;

  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int n) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  // Next token after start, skipping leading delimiters; start becomes -1 after the last one.
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& Trim(wchar_t c);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t c);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t c);
  CString& TrimRight(const wchar_t* chars);

  int Replace(wchar_t from, wchar_t to);
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t c);
  int Insert(int index, wchar_t c);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);

  // printf-style formatting with MFC's wide meanings: %s and %c take wide texts and characters,
  // %hs/%S and %hc/%C narrow ones; %ld/%lu/%lx take 32-bit LONG and DWORD values, %I64d 64-bit ones.
  void Format(const wchar_t* format, ...);
  void FormatV(const wchar_t* format, va_list args);
  void AppendFormat(const wchar_t* format, ...);

  // A writable buffer of at least minLength units; ReleaseBuffer(-1) takes the length up to the first zero.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::wstring s_;
};

// Rewrites an MFC-style wide format into one that the C library's wide printf reads the same way.
std::wstring TranslateMfcFormat(const wchar_t* format);
