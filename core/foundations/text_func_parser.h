// CSzFuncParser: replaces the function calls written into chart texts ("@TODAY") by what their callbacks give.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "platform/win/cstring.h"

// One registered function. The callback gets the whole call text (introducer and name) and the context
// given at registration; its result replaces the call in the text.
class CSzFuncEntry {
 public:
  using Callback = CString (*)(const wchar_t* callText, void* context);

  CSzFuncEntry() = default;
  CSzFuncEntry(const CString& name, Callback callback, void* context)
      : m_szName(name), m_pCallback(callback), m_pContext(context) {}

  // Without a callback the call text comes back unchanged.
  CString Call(const wchar_t* callText) const;

  CString m_szName;  // without the introducer; empty for the fallback entry
  Callback m_pCallback = nullptr;
  void* m_pContext = nullptr;  // not owned
};

// The introducer and the 36 characters that end a function name in chart texts, the introducer among them.
inline constexpr wchar_t kChartTextFuncIntroducer[] = L"@";
inline constexpr wchar_t kChartTextFuncSeparators[] = L" !@#$%^&*()-_=+|/?{}[];:',.><`~\\\n\"\t\r";

class CSzFuncParser {
 public:
  // separators: the characters that end a function name.
  CSzFuncParser(const wchar_t* introducer, const wchar_t* separators);
  virtual ~CSzFuncParser() = default;
  // The fallback pointer refers into this parser's own entries.
  CSzFuncParser(const CSzFuncParser&) = delete;
  CSzFuncParser& operator=(const CSzFuncParser&) = delete;

  // A name registered already (compared without regard to case) gets the new callback and context.
  // Returns the entry's index among the entries sorted by name.
  int32_t AddSzFunction(const wchar_t* name, CSzFuncEntry::Callback callback, void* context);

  // The entry for a call text (introducer, then name); the fallback for an unregistered name or a text
  // shorter than the introducer.
  CSzFuncEntry& operator[](const wchar_t* callText);

  // Every call replaced by its entry's result. Results are not expanded again; unregistered names stay.
  CString Expand(const wchar_t* text);

  static int CompareFuncNames(const CSzFuncEntry* const* a, const CSzFuncEntry* const* b);
  static CString szFunc_PassThrough(const wchar_t* text, void* context);

 private:
  ARRAY<CSzFuncEntry> m_Entries;
  CString m_szIntroducer;
  CString m_szSeparators;
  CSzFuncEntry* m_pFallback = nullptr;  // an element of m_Entries; array elements never move
};
