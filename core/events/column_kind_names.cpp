// The display names of the column kinds, by the string ids of the host program's string table.
#include "core/events/column_kind_names.h"

namespace column_kind_names {
namespace {

struct Entry {
  std::uint32_t id;
  const wchar_t* text;
};

constexpr Entry kBuiltIn[] = {
    {259, L"Text"},
    {220, L"Checkbox"},
    {409, L"Date"},
    {410, L"Time"},
    {411, L"Number (Integer)"},
    {412, L"Number (Decimal)"},
    {413, L"Number (Currency)"},
    {414, L"List (Drop-down)"},
    {415, L"Symbol"},
    {416, L"List (Basic Text)"},
    {417, L"List (Linked Text)"},
};

std::wstring LoadBuiltIn(std::uint32_t id) {
  for (const Entry& entry : kBuiltIn) {
    if (entry.id == id) return entry.text;
  }
  return {};
}

Source g_source = LoadBuiltIn;

}  // namespace

std::wstring Load(std::uint32_t id) { return g_source(id); }

void Replace(Source source) { g_source = source ? source : LoadBuiltIn; }

}  // namespace column_kind_names
