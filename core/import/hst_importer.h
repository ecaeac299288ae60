// HstImporter: events from a history file, read through the history file library.
#pragma once

#include "core/import/event_importer.h"

namespace import {

class HstImporter : public EventImporter {
 public:
  HstImporter(const std::wstring& sourcePath, const std::wstring& errorPath);

  // The columns are not used: a history record has fixed fields.
  bool import(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) override {
    return importHST(events);
  }

 protected:
  // Each record becomes an event marked imported, inserted in sorted order; its place moves into the
  // notes. A library that cannot be loaded, a file that does not open and each unreadable record are
  // written to the error file. True exactly when the error file stayed empty. The library is freed at
  // the end of every import that opened its file.
  bool importHST(EVENT_ARRAY* events);
  // Reads the next record through the bound library; false when its class tag does not match or a
  // field is cut short by the end of the file.
  static bool ImportEvent(cEVENT* event);
};

}  // namespace import
