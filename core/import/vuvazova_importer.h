// VuvazovaImporter: a Kinsweep download's events, the charts it defines and its Place column heading.
#pragma once

#include <string>

#include "core/engine/chart_property_names.h"
#include "core/foundations/array.h"
#include "core/import/xml_importer.h"

namespace import {

// The file is read once, by the first of import, GetCustomHeading and importCharts; the later calls
// use the kept, cleaned text.
class VuvazovaImporter : public XmlImporter {
 public:
  VuvazovaImporter(const std::wstring& sourcePath, const std::wstring& errorPath);

  bool import(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) override {
    return importXML(events);
  }
  bool importEvents(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) {
    return import(columns, count, events);
  }

  // The VALUE element that directly follows a NAME element holding "column.place"; empty when the file
  // has none or cannot be read. The download names a heading for the Place column only. Leaves the
  // error file open for importCharts, which ends the download's work.
  std::wstring GetCustomHeading(KcxTypes::EVENT_PROPERTY column);
  // Every CHART element, as parallel lists of properties and values. True when the error file stayed
  // empty; the counters do not change.
  bool importCharts(ARRAY<ARRAY<KcxChartTypes::CHART_PROPERTY>>& properties, ARRAY<ARRAY<std::wstring>>& values);
  // Appends the text of every element of a chart's Categories value, the first CATEGORY element and
  // each element after it; a text without elements gives one empty name. Always true.
  static bool splitCategories(const std::wstring& text, ARRAY<std::wstring>& names);

 protected:
  using XmlImporter::importXML;
  bool importXML(EVENT_ARRAY* events) override { return importXML(events, m_szText); }

 private:
  // Reads the file into the kept text unless it was read already, then cleans it.
  bool PrepareText();

  std::wstring m_szText;
};

}  // namespace import
