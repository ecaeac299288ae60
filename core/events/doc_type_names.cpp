// The document-type names of linked files.
#include "core/events/doc_type_names.h"

#include "platform/text/case_fold.h"

namespace {

// Converts document types to names and back through one table, whose order must match the enum
// values 0 to 5 because both directions use the index as the type.
constexpr const wchar_t* kNames[] = {L"Document", L"Mail", L"Movie", L"Picture", L"Sound", L"URL"};

}  // namespace

std::wstring DocTypeNames::DocTypeToString(DOC_TYPE type) {
  return static_cast<uint32_t>(type) < 6 ? kNames[type] : std::wstring();
}

DocTypeNames::DOC_TYPE DocTypeNames::StringToDocType(const std::wstring& name) {
  for (uint32_t i = 0; i < 6; ++i) {
    if (text::EqualsNoCase(name, kNames[i])) return static_cast<DOC_TYPE>(i);
  }
  return NO_TYPE;
}
