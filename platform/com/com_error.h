// Result codes of the component layer and the error a failing component call raises.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "platform/win/types.h"

// Gives the component layer one signed result type in which the sign alone tells failure from
// success. Codes with the top bit set become negative through the cast, and FAILED and SUCCEEDED
// test just that. Win32 error codes are folded into the same range, and Error carries such a
// result together with a text where a component throws instead of returning.
inline constexpr HRESULT S_OK = 0;
// A success code that is not zero, so a caller that compares with S_OK takes it for a failure;
// SUCCEEDED accepts it.
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
// The same value that HRESULT_FROM_WIN32 gives for Win32 error 87 (0x57).
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0);
inline constexpr HRESULT CO_E_OBJISREG = static_cast<HRESULT>(0x800401FC);
inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr HRESULT REGDB_E_WRITEREGDB = static_cast<HRESULT>(0x80040151);
inline constexpr HRESULT SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200);
inline constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201);
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006);
inline constexpr HRESULT DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000E);
inline constexpr HRESULT TYPE_E_REGISTRYACCESS = static_cast<HRESULT>(0x8002801C);
inline constexpr HRESULT TYPE_E_LIBNOTREGISTERED = static_cast<HRESULT>(0x8002801D);
inline constexpr HRESULT TYPE_E_CANTLOADLIBRARY = static_cast<HRESULT>(0x80029C4A);

// A Win32 error code as a result (FACILITY_WIN32).
constexpr HRESULT HRESULT_FROM_WIN32(LONG error) {
  // Zero stays S_OK and a negative value, already a result, passes unchanged, so converting twice
  // does no harm. A positive code keeps its low 16 bits under 0x8007: 2 becomes 0x80070002.
  return error <= 0 ? static_cast<HRESULT>(error) : static_cast<HRESULT>((static_cast<uint32_t>(error) & 0xFFFF) | 0x80070000u);
}

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

namespace com {

// Raised by a component's operations, with the component's own description of what went wrong.
class Error {
 public:
  // Taken by value and moved, so a temporary message is not copied.
  Error(HRESULT result, std::wstring message) : m_result(result), m_message(std::move(message)) {}

  HRESULT Result() const { return m_result; }
  // The reference lives as long as this Error; copy the text to keep it beyond the handler.
  const std::wstring& ErrorMessage() const { return m_message; }

 private:
  HRESULT m_result;
  std::wstring m_message;
};

}  // namespace com
