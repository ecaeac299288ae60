// The document schema: every field slot of every record template of a document file, as one table.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/schema/data_record.h"

// One row of the table: a field slot of one template. A field id is unique within its template only;
// the same (value class, id, versions) in several templates is one field class added to each.
struct SchemaSlot {
  int m_nTemplateId = 0;
  uint32_t m_nFieldId = 0;
  std::string_view m_ValueClass;  // as the schema names it, "CNumberField<unsigned long>"
  uint32_t m_nFirstVersion = 0;
  uint32_t m_nLastVersion = 0;
};

// The table built into the library (document_schema.tsv): lines of tab-separated template id, field
// id, value class, first and last version; '#' starts a comment line, and the first other line names
// the columns.
std::string_view DocumentSchemaTable();

// The rows of a table in that form, in table order; the views point into the text. A line that is
// not a row throws std::invalid_argument naming its line number.
std::vector<SchemaSlot> ParseSchemaTable(std::string_view table);

// The rows of the built-in table, parsed once.
const std::vector<SchemaSlot>& DocumentSchemaSlots();

// One record template per template id of the built-in table, in ascending id, each slot holding the
// null value of its class. A value class the library does not know throws std::invalid_argument.
std::vector<CDataRecordTemplate> BuildDocumentTemplates();
