// Recognising an import file's kind from its extension and, for two extensions, its first bytes.
#include "core/import/import_file_type.h"

#include <cstdio>
#include <regex>
#include <string>
#include <string_view>

#include "platform/io/wide_file.h"
#include "platform/text/case_fold.h"

namespace import {
namespace {

// The extension with its point, as the C run time's path splitting gives it: from the last point of
// the file name, the name being what follows the last separator or drive colon.
std::wstring_view FileExtension(std::wstring_view path) {
  const size_t nameStart = path.find_last_of(L"\\/:");
  const std::wstring_view name = nameStart == std::wstring_view::npos ? path : path.substr(nameStart + 1);
  const size_t dot = name.rfind(L'.');
  if (dot == std::wstring_view::npos) return {};
  return name.substr(dot, 255);
}

struct Rule {
  const wchar_t* extension;
  ImportFileType type;
};

constexpr Rule kPlainRules[] = {{L".txt", IFT_DELIMITED}, {L".csv", IFT_DELIMITED}, {L".tab", IFT_DELIMITED},
                                {L".asc", IFT_DELIMITED}, {L".hst", IFT_HISTORY},   {L".kxm", IFT_KINSWEEP}};
constexpr Rule kSniffedRules[] = {{L".xml", IFT_EVENT_XML}, {L".zrw", IFT_ZRW}};

template <size_t N>
const Rule* Match(const Rule (&rules)[N], std::wstring_view extension) {
  for (const Rule& rule : rules) {
    if (text::EqualsNoCase(extension, rule.extension)) return &rule;
  }
  return nullptr;
}

// The sister product's send files open with this declaration; compiled once, on first use.
bool StartsLikeSendFile(const wchar_t* path) {
  FILE* file = _wfsopen(path, L"rt", _SH_DENYNO);
  if (!file) return false;
  char head[64];
  const size_t n = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  static const std::regex kPattern(R"(<\?xml version="\d+\.\d+"\?>\s*<QLYSEND>)", std::regex::ECMAScript);
  return std::regex_search(head, head + n, kPattern);
}

}  // namespace

ImportFileType ImportFileTypeRecognizer::recognizeFileType(const wchar_t* path) {
  if (!path) return IFT_UNKNOWN;
  const std::wstring_view extension = FileExtension(path);
  if (const Rule* rule = Match(kPlainRules, extension)) return rule->type;
  const Rule* rule = Match(kSniffedRules, extension);
  if (!rule) return IFT_UNKNOWN;
  return StartsLikeSendFile(path) ? IFT_QUILLARY_SEND : rule->type;
}

}  // namespace import
