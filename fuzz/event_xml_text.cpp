// Feeds arbitrary text to the event XML codec as the importers and the grid read it: every form must
// end, and every event read must come back unchanged when it is written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/events/attachment.h"
#include "core/import/event_xml_parser.h"
#include "core/import/vuvazova_importer.h"
#include "platform/text/encoding.h"

namespace {

template <class T>
bool SameLists(const ARRAY<T>& a, const ARRAY<T>& b) {
  if (a.Length() != b.Length()) return false;
  for (int32_t i = 0; i < a.Length(); ++i) {
    if (!(a[i] == b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::wstring text = text::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  ARRAY<ARRAY<KcxTypes::EVENT_PROPERTY>> properties;
  ARRAY<ARRAY<std::wstring>> values;
  EventXmlParser::fromXML(text, properties, values);
  for (int32_t i = 0; i < properties.Length(); ++i) {
    // An element whose children were all passed over is written back without children.
    if (properties[i].Length() == 0) continue;
    std::wstring written;
    EventXmlParser::toXML(properties[i], values[i], written);
    ARRAY<KcxTypes::EVENT_PROPERTY> readProperties;
    ARRAY<std::wstring> readValues;
    if (!EventXmlParser::fromXML(written, readProperties, readValues)) std::abort();
    if (!SameLists(readProperties, properties[i]) || !SameLists(readValues, values[i])) std::abort();
  }
  ARRAY<ARRAY<KcxChartTypes::CHART_PROPERTY>> charts;
  EventXmlParser::chartFromXML(text, charts, values);
  CAttachment attachment;
  EventXmlParser::toAttachment(text, &attachment);
  std::vector<std::wstring> links;
  EventXmlParser::toLinkList(text, links);
  ARRAY<std::wstring> names;
  import::VuvazovaImporter::splitCategories(text, names);

  EventXmlParser::stripComments(text);
  EventXmlParser::uppercaseEntities(text);
  EventXmlParser::stripWhitespace(text);
  return 0;
}
