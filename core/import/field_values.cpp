// The preview's list and link values and the look-up of a row's value.
#include "core/import/field_values.h"

#include <utility>

namespace import {
namespace {

// Flattens a list's items or links into the one text their base class holds, parts separated by
// "\r\n", while the parts stay available separately; a row's value is then found by its field
// number.
template <class Items, class Text>
std::wstring Joined(const Items& items, Text text) {
  std::wstring joined;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += L"\r\n";
    joined += text(items[i]);
  }
  return joined;
}

}  // namespace

// The base is initialised before m_items, so the text is joined while the parameter still holds
// its items; only then are they moved out.
FieldValueList::FieldValueList(std::vector<std::wstring> items)
    : FieldValue(Joined(items, [](const std::wstring& item) -> const std::wstring& { return item; })),
      m_items(std::move(items)) {}

FieldValueLinks::FieldValueLinks(std::vector<FieldLink> links)
    : FieldValue(Joined(links, [](const FieldLink& link) -> const std::wstring& { return link.m_display; })),
      m_links(std::move(links)) {}

const FieldValue* FieldValues::Find(int number) const {
  const auto found = m_values.find(number);
  return found == m_values.end() ? nullptr : found->second.get();
}

}  // namespace import
