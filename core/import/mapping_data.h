// The sister product's source fields as the import wizard offers them for mapping: Field and
// MappingData.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace import {

struct Field {
  int m_number = 0;          // 0 to 9 the keyfact's standard fields, 10 and up the case's own
  std::wstring m_name;       // as the user sees it
  std::wstring m_typeName;   // the column type's name
  int m_type = 0;            // its VKEP_EventProperty::SUBTYPE
};

// The wizard's mapping state; the importer reads and extends the three lists.
class MappingData {
 public:
  // With the ten standard fields of a keyfact: Title, Start Date, Start Time, End Date, End Time,
  // Description, Sources, Issues, Characters, Undisputed.
  MappingData();
  virtual ~MappingData() = default;

  // A new field of the column type, its type name from the column type catalogue: appended to the
  // fields and the field numbers and entered in the fields by number. A type the catalogue lacks
  // throws std::out_of_range and adds nothing.
  void Add(int number, std::wstring name, int type);
  // Takes the number out of the fields by number and its first occurrence out of the two lists.
  void Remove(int number);

  std::vector<std::shared_ptr<Field>> m_fields;               // in display order
  std::map<int, std::shared_ptr<Field>> m_fieldsByNumber;
  std::vector<int> m_fieldNumbers;                            // in display order
};

}  // namespace import
