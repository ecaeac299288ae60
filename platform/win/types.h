// The fixed-width Windows value types that stored files and the system's interfaces are written in.
#pragma once

#include <cstddef>
#include <cstdint>

// LONG, DWORD, COLORREF and ULONG stay 32 bits, as in the formats they describe (long is 64 bits here).
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using LONG = int32_t;
using ULONG = uint32_t;
using UINT = uint32_t;
using INT = int32_t;
using BOOL = int32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using DWORD_PTR = uintptr_t;
using ULONG_PTR = uintptr_t;
using COLORREF = uint32_t;
using HRESULT = int32_t;
using WCHAR = wchar_t;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;

// glib and wxWidgets define TRUE and FALSE as macros (1 and 0) when they are not yet defined; where
// one of them came first, its macro stands in for these.
#ifndef TRUE
inline constexpr BOOL TRUE = 1;
#endif
#ifndef FALSE
inline constexpr BOOL FALSE = 0;
#endif
inline constexpr int MAX_PATH = 260;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// Stored as 16 bytes: left, top, right, bottom, each a 32-bit signed value.
struct RECT {
  LONG left, top, right, bottom;
};
static_assert(sizeof(RECT) == 16);

// Stored as 8 bytes: x, y.
struct POINT {
  LONG x, y;
};
static_assert(sizeof(POINT) == 8);

// Stored as 8 bytes: cx, cy.
struct SIZE {
  LONG cx, cy;
};
static_assert(sizeof(SIZE) == 8);
