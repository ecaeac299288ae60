// The sister product's preview: the values of one keyfact by source field number (FieldValues) and
// the rows of an export (ImportData).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace import {

class FieldValue {
 public:
  FieldValue() = default;
  explicit FieldValue(std::wstring text) : m_text(std::move(text)) {}
  virtual ~FieldValue() = default;

  std::wstring m_text;
};

class FieldValueList : public FieldValue {
 public:
  // The text holds the items joined by "\r\n".
  explicit FieldValueList(std::vector<std::wstring> items);

  std::vector<std::wstring> m_items;
};

struct FieldLink {
  std::wstring m_display;
  std::wstring m_link;
  std::wstring m_qlyLink;  // the sister product's own reference to the linked object
};

class FieldValueLinks : public FieldValue {
 public:
  // The text holds the display texts joined by "\r\n".
  explicit FieldValueLinks(std::vector<FieldLink> links);

  std::vector<FieldLink> m_links;
};

// One row of the preview: one keyfact.
struct FieldValues {
  // Null when the row has no value for the field.
  const FieldValue* Find(int number) const;

  std::map<int, std::shared_ptr<FieldValue>> m_values;  // by source field number
  std::wstring m_repository;
  std::wstring m_case;
  std::wstring m_keyfact;
};

class ImportData {
 public:
  virtual ~ImportData() = default;

  std::vector<FieldValues> m_rows;  // in the export's order
  std::vector<int> m_fieldNumbers;  // the mapping's, when the preview was built
};

}  // namespace import
