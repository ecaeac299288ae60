// The function-call expander of chart texts.
#include "core/foundations/text_func_parser.h"

#include <cwchar>
#include <string_view>

#include "platform/text/case_fold.h"

CString CSzFuncEntry::Call(const wchar_t* callText) const {
  if (!m_pCallback) return CString(callText);
  return m_pCallback(callText, m_pContext);
}

CSzFuncParser::CSzFuncParser(const wchar_t* introducer, const wchar_t* separators)
    : m_szIntroducer(introducer), m_szSeparators(separators) {
  // Set before the first insertion, so that the entries are ordered by name from the start.
  m_Entries.SetCompareFunction(&CompareFuncNames);
  const int32_t index = m_Entries.InsertInPlace(CSzFuncEntry(CString(), &szFunc_PassThrough, nullptr));
  m_pFallback = &m_Entries[index];
}

int CSzFuncParser::CompareFuncNames(const CSzFuncEntry* const* a, const CSzFuncEntry* const* b) {
  return text::CompareNoCase((*a)->m_szName.str(), (*b)->m_szName.str());
}

CString CSzFuncParser::szFunc_PassThrough(const wchar_t* text, void*) { return CString(text); }

int32_t CSzFuncParser::AddSzFunction(const wchar_t* name, CSzFuncEntry::Callback callback, void* context) {
  const CSzFuncEntry key(CString(name), callback, context);
  const int32_t found = m_Entries.Find(key);
  // An empty name matches the fallback entry, so registering one replaces what unregistered names
  // expand to.
  if (found < 0) return m_Entries.InsertInPlace(key);
  m_Entries[found].m_pCallback = callback;
  m_Entries[found].m_pContext = context;
  return found;
}

CSzFuncEntry& CSzFuncParser::operator[](const wchar_t* callText) {
  const std::wstring_view call(callText ? callText : L"");
  const size_t introducerLength = static_cast<size_t>(m_szIntroducer.GetLength());
  if (call.size() < introducerLength) return *m_pFallback;
  // The leading characters are dropped by length, without being compared with the introducer: with
  // "@" the call text "@TODAY" looks up "TODAY".
  const CSzFuncEntry key(CString(call.substr(introducerLength)), nullptr, nullptr);
  const int32_t found = m_Entries.Find(key);
  return found >= 0 ? m_Entries[found] : *m_pFallback;
}

CString CSzFuncParser::Expand(const wchar_t* text) {
  const std::wstring_view source(text ? text : L"");
  const std::wstring_view introducer(m_szIntroducer.str());
  // An empty introducer would match everywhere without moving on.
  if (introducer.empty()) return CString(source);

  CString result;
  size_t unread = 0;
  // In "Due @TODAY, ok" the call is found at 4 and its name ends at the comma, 10: "Due " is
  // copied, "@TODAY" is replaced, and reading goes on from the comma. Each pass moves unread on by
  // at least the introducer's length, so the loop ends.
  for (;;) {
    const size_t call = source.find(introducer, unread);
    if (call == std::wstring_view::npos) break;
    result.Append(source.data() + unread, static_cast<int>(call - unread));
    const size_t nameStart = call + introducer.size();
    // The search begins after the introducer, which may itself be a separator: "@@TODAY" gives
    // first the call "@", whose empty name finds the fallback, and then the call "@TODAY".
    size_t nameEnd = source.find_first_of(m_szSeparators.str(), nameStart);
    if (nameEnd == std::wstring_view::npos) nameEnd = source.size();
    const CString callText(source.substr(call, nameEnd - call));
    result += (*this)[callText].Call(callText);
    // The separator that ended the name is not part of the call; it is read next.
    unread = nameEnd;
  }
  result.Append(source.data() + unread, static_cast<int>(source.size() - unread));
  return result;
}
