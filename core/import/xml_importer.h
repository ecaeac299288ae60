// XmlImporter: events from an event XML file, one per EVENT element, in file order.
#pragma once

#include <string>

#include "core/import/event_importer.h"

namespace import {

class XmlImporter : public EventImporter {
 public:
  XmlImporter(const std::wstring& sourcePath, const std::wstring& errorPath);

  // The columns are not used: every element names its property.
  bool import(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) override {
    return importXML(events);
  }

 protected:
  virtual bool importXML(EVENT_ARRAY* events);
  // Reads the file into `text`, cleans it and takes each event whose dates agree; each refused event is
  // counted and written to the error file with the reason. True when the file was read.
  bool importXML(EVENT_ARRAY* events, std::wstring& text);
  // The whole file, decoded as its bytes show; false (message 13390 written, error file closed) when it
  // cannot be opened or read.
  bool readXMLFile(std::wstring& text);
  static void fixXMLData(std::wstring& text);
};

}  // namespace import
