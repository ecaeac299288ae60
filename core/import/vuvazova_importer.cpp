// Reading a Kinsweep download's chart definitions and Place heading beside its events.
#include "core/import/vuvazova_importer.h"

#include "core/import/event_xml_parser.h"
#include "core/import/event_xml_parser_private.h"

namespace import {

// Keeps one cleaned copy of the download's text and scans it for the Place heading and the charts.
// PrepareText fills that copy when it is still empty and opens the error file, which importCharts
// finishes. The heading and category scans move a view forward through the text, element by
// element.
VuvazovaImporter::VuvazovaImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : XmlImporter(sourcePath, errorPath) {}

bool VuvazovaImporter::PrepareText() {
  openErrFile();
  if (m_szText.empty() && !readXMLFile(m_szText)) return false;
  fixXMLData(m_szText);
  return true;
}

std::wstring VuvazovaImporter::GetCustomHeading(KcxTypes::EVENT_PROPERTY) {
  if (!PrepareText()) return {};
  // Walks NAME elements; only the tag directly after one that holds "column.place" is taken, and it
  // must be a whole VALUE element.
  std::wstring_view rest = m_szText;
  std::wstring_view value;
  std::wstring_view name;
  for (;;) {
    // While the last value is "column.place", name stays the tag NextFieldName found; otherwise
    // the search returns to NAME. So NAME "column.place" followed by VALUE "Venue" gives "Venue",
    // but another element in between replaces the value and the search starts again.
    if (value != L"column.place") name = L"NAME";
    const xml_detail::Chunk chunk = xml_detail::FindChunk(rest, name);
    if (!chunk.found) return {};
    if (chunk.closed) value = rest.substr(chunk.innerBegin, chunk.innerEnd - chunk.innerBegin);
    rest = rest.substr(chunk.next);
    if (name == L"VALUE") return chunk.closed ? std::wstring(value) : std::wstring();
    if (!xml_detail::NextFieldName(rest, name)) return {};
  }
}

bool VuvazovaImporter::importCharts(ARRAY<ARRAY<KcxChartTypes::CHART_PROPERTY>>& properties,
                                    ARRAY<ARRAY<std::wstring>>& values) {
  if (!PrepareText()) return false;
  EventXmlParser::chartFromXML(m_szText, properties, values);
  return finishErrFile();
}

bool VuvazovaImporter::splitCategories(const std::wstring& text, ARRAY<std::wstring>& names) {
  std::wstring_view rest = text;
  std::wstring_view name = L"CATEGORY";
  std::wstring_view value;
  do {
    const xml_detail::Chunk chunk = xml_detail::FindChunk(rest, name);
    // An element that is not closed leaves value alone, so the previous name is inserted again, or
    // an empty one at the start.
    if (chunk.closed) value = rest.substr(chunk.innerBegin, chunk.innerEnd - chunk.innerBegin);
    rest = chunk.found ? rest.substr(chunk.next) : std::wstring_view();
    names.Insert(std::wstring(value));
  } while (xml_detail::NextFieldName(rest, name));
  return true;
}

}  // namespace import
