// Importing event XML: the file's text, cleaned, read element by element into checked events.
#include "core/import/xml_importer.h"

#include <algorithm>

#include "core/events/event_array.h"
#include "core/foundations/fuzzy_date_time.h"
#include "core/import/date_error_text.h"
#include "core/import/event_importer_private.h"
#include "core/import/event_xml_parser.h"
#include "core/import/event_xml_parser_private.h"
#include "platform/io/wide_file.h"
#include "platform/text/encoding.h"

namespace import {

XmlImporter::XmlImporter(const std::wstring& sourcePath, const std::wstring& errorPath)
    : EventImporter(sourcePath, errorPath) {}

bool XmlImporter::importXML(EVENT_ARRAY* events) {
  std::wstring text;
  return importXML(events, text);
}

bool XmlImporter::readXMLFile(std::wstring& text) {
  text.clear();
  FILE* file = _wfsopen(sourcePath().c_str(), L"rb", _SH_DENYNO);
  std::string bytes;
  // The text grows with the bytes that arrive: no room is taken on the strength of a size claim.
  const bool read = file && detail::ReadAll(file, bytes);
  if (file) std::fclose(file);
  if (!read) {
    writeToErrFile(loadString(IDS_IMPORT_COULD_NOT_OPEN), {sourcePath()});
    closeErrFile();
    return false;
  }
  text = text::DecodeTextFile(bytes);
  // Read as a text file: a line break is one line feed.
  text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
  return true;
}

void XmlImporter::fixXMLData(std::wstring& text) {
  EventXmlParser::stripComments(text);
  EventXmlParser::uppercaseEntities(text);
  EventXmlParser::stripWhitespace(text);
}

bool XmlImporter::importXML(EVENT_ARRAY* events, std::wstring& text) {
  if (!events) return false;
  events->ARRAY<cEVENT>::destroy();
  openErrFile();
  if (!readXMLFile(text)) return false;
  fixXMLData(text);

  // Each element becomes its event as it is read, so the lists of every element are never held at once.
  const int32_t elements = xml_detail::CountTag(text, L"<EVENT>", ARRAY<cEVENT>::kMaxCapacity);
  if (elements > events->MemAllocated()) events->Resize(elements - events->MemAllocated());
  xml_detail::ForEachEvent(text, [&](const ARRAY<KcxTypes::EVENT_PROPERTY>& properties, const ARRAY<std::wstring>& values) {
    ++m_nRead;
    // Each element is read straight into the list's next spare event; a refused one is emptied and
    // handed back, so the next element finds it as fresh as the others.
    const int32_t index = events->InsertNULL(-1);
    if (index < 0) {
      ++m_nRejected;
      writeToErrFile(loadString(IDS_IMPORT_NO_MEMORY));
      return;
    }
    cEVENT& event = (*events)[index];
    cEVENT::Set(event, properties, values);
    const int32_t dates = ValidateDateTimeTexts(
        event.Extractor(KcxTypes::EP_START_DATE).c_str(), event.Extractor(KcxTypes::EP_START_TIME).c_str(),
        event.Extractor(KcxTypes::EP_END_DATE).c_str(), event.Extractor(KcxTypes::EP_END_TIME).c_str(), false);
    if (dates == DATE_ERROR_NONE) {
      events->InitEvent(index);
      ++m_nAccepted;
      return;
    }
    ++m_nRejected;
    event = cEVENT();
    events->Remove(index);
    std::wstring element;
    EventXmlParser::toXML(properties, values, element);
    writeToErrFile(L"Date/Time Error: %s \n", {DateErrorText(dates)});
    writeToErrFile(L"   %s\n", {element});
  });
  // A refused event leaves its message for the statistics log, yet the file was read: its events go on
  // to the caller's duplicate filter.
  finishErrFile();
  return true;
}

}  // namespace import
