// Reading the document schema table and building the record templates it declares.
#include "core/schema/document_schema.h"

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>

#include "core/schema/field_null_values.h"

namespace {

constexpr std::string_view kColumns = "template\tfield\tvalue class\tfrom\tto";

// Being noreturn lets Number and SchemaRow use it as a guard and carry on with values known to be
// good.
[[noreturn]] void Reject(size_t line, const char* why) {
  throw std::invalid_argument("document schema table, line " + std::to_string(line) + ": " + why);
}

// The next tab-separated cell of the line, which loses it and its tab.
std::string_view TakeCell(std::string_view& line) {
  // Without a tab, tab is npos: substr then yields the whole rest and line becomes empty. Further
  // calls return empty cells, which is how a row with too few cells comes to be rejected by Number
  // or by the value class test.
  const size_t tab = line.find('\t');
  const std::string_view cell = line.substr(0, tab);
  line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  return cell;
}

uint32_t Number(std::string_view cell, size_t line) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  // The whole cell must be digits. "12x" stops before its end, "-1" and " 5" do not parse as
  // unsigned, and 4294967296 overflows 32 bits; each ends in the same message.
  if (cell.empty() || error != std::errc() || end != cell.data() + cell.size()) Reject(line, "not a number");
  return value;
}

// Each TakeCell shortens text, so the statements must stay in column order. The value class is a
// view into the table, not a copy, and is valid as long as that text is.
SchemaSlot SchemaRow(std::string_view text, size_t line) {
  SchemaSlot slot;
  const uint32_t templateId = Number(TakeCell(text), line);
  // The file stores a template id in 16 bits.
  if (templateId == 0 || templateId > 0xFFFF) Reject(line, "template id out of range");
  slot.m_nTemplateId = static_cast<int>(templateId);
  slot.m_nFieldId = Number(TakeCell(text), line);
  slot.m_ValueClass = TakeCell(text);
  if (slot.m_ValueClass.empty()) Reject(line, "no value class");
  slot.m_nFirstVersion = Number(TakeCell(text), line);
  // Checked before the fifth cell is taken, because TakeCell removes the tab as well: a row ending
  // in "268" and a tab would afterwards look the same as one ending in "268".
  const bool lastCell = text.find('\t') == std::string_view::npos;
  slot.m_nLastVersion = Number(TakeCell(text), line);
  if (!lastCell) Reject(line, "more than five cells");
  return slot;
}

}  // namespace

std::vector<SchemaSlot> ParseSchemaTable(std::string_view table) {
  std::vector<SchemaSlot> slots;
  bool columnsSeen = false;
  size_t number = 0;
  while (!table.empty()) {
    const size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in an error is the line's
    // place in the text, starting at 1.
    ++number;
    // Drops the carriage return of a CRLF ending, which would otherwise make the last number
    // unreadable and the column line unequal to kColumns.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!columnsSeen) {
      // The comparison is exact, so renamed or reordered columns are refused before any row is
      // read under the wrong meaning.
      if (line != kColumns) Reject(number, "the first line is not the column names");
      columnsSeen = true;
      continue;
    }
    slots.push_back(SchemaRow(line, number));
  }
  return slots;
}

const std::vector<SchemaSlot>& DocumentSchemaSlots() {
  // Parsed on the first call and kept for the life of the program. If parsing throws, the static
  // stays uninitialized and the next call tries again.
  static const std::vector<SchemaSlot> slots = ParseSchemaTable(DocumentSchemaTable());
  return slots;
}

std::vector<CDataRecordTemplate> BuildDocumentTemplates() {
  // The ordered map gathers the rows of a template even when they are not adjacent in the table,
  // and gives the ascending id order of the result. Within a template, slots are added in table
  // order.
  std::map<int, CDataRecordTemplate> byId;
  for (const SchemaSlot& row : DocumentSchemaSlots()) {
    std::unique_ptr<CFieldData> null = NewNullValue(row.m_ValueClass);
    // One unknown name ends the whole build: the templates gathered so far are dropped with the
    // map, and no partial list is returned.
    if (!null) throw std::invalid_argument("document schema table: unknown value class " + std::string(row.m_ValueClass));
    __CField slot(row.m_nFirstVersion, row.m_nLastVersion, row.m_nFieldId);
    slot.SetValue(*null);
    // The first argument is the map key and the second goes to the template's constructor. A
    // template is constructed for the first row of its id; later rows get the existing one back
    // from try_emplace.
    byId.try_emplace(row.m_nTemplateId, row.m_nTemplateId).first->second.AddField(slot);
  }
  std::vector<CDataRecordTemplate> templates;
  templates.reserve(byId.size());
  for (auto& [id, built] : byId) templates.push_back(std::move(built));
  return templates;
}
