// Rewriting the engine's messages.
#include "libs/parcelor/engine_words.h"

#include <algorithm>
#include <cwchar>

#include "libs/parcelor/parcelor_module.h"
#include "platform/zipengine/zip_blocks.h"

namespace parcelor {
namespace {

// Replaces the engine's own words in the messages it hands over. MessageCallback receives two text
// buffers, and Rewrite passes each through ReplaceEngineWords and writes the result back into the
// same buffer, within the stated capacity. The substitute words come from the library's string
// resources.
void ReplaceAll(std::wstring& text, std::wstring_view word, std::wstring_view replacement) {
  // The search resumes behind the inserted text, so a replacement that contains the word itself
  // cannot loop forever.
  for (size_t at = text.find(word); at != std::wstring::npos; at = text.find(word, at + replacement.size()))
    text.replace(at, word.size(), replacement);
}

void Rewrite(wchar_t* text, uintptr_t capacity) {
  if (!text || capacity == 0) return;
  // The length is bounded by the capacity, so a text without a terminator is not read past its
  // buffer.
  const std::wstring rewritten = ReplaceEngineWords(std::wstring_view(text, wcsnlen(text, capacity)));
  // The replacement may be longer than the original; one place is kept for the terminator.
  const size_t length = std::min<size_t>(rewritten.size(), capacity - 1);
  std::wmemcpy(text, rewritten.data(), length);
  text[length] = L'\0';
}

}  // namespace

std::wstring ReplaceEngineWords(std::wstring_view text) {
  std::wstring result(text);
  const CString product = LoadLibraryText(IDS_PRODUCT_NAME);
  for (const wchar_t* name : {L"DynaZIP", L"DynaZip", L"Dynazip", L"DYNAZIP"}) ReplaceAll(result, name, product.str());
  ReplaceAll(result, L"UnZIP", LoadLibraryText(IDS_UNPACK_WORD).str());
  ReplaceAll(result, L"ZIP", LoadLibraryText(IDS_PACK_WORD).str());
  return result;
}

int MessageCallback(int number, uintptr_t capacity, uintptr_t, uintptr_t, wchar_t* one, wchar_t* two) {
  Rewrite(one, capacity);
  Rewrite(two, capacity);
  return number == zipengine::kMessageReplaceFile ? 1 : -1;
}

}  // namespace parcelor
