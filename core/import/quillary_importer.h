// QuillaryImporter: the sister product's keyfacts, read from its export and data store into a preview
// for the import wizard, then turned into events by the wizard's mapping.
#pragma once

#include <string>

#include "core/import/event_importer.h"

namespace import {

class MappingData;
class ImportData;
class MappedFields;
struct ImportedEvents;

class QuillaryImporter : public EventImporter {
 public:
  QuillaryImporter(const std::wstring& sourcePath, const std::wstring& errorPath);

  // This importer works through the preview alone: does nothing and answers false.
  bool import(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events) override { return false; }

  // Reads the export and the data store: the case's own fields join the mapping (numbered from 10), one
  // row per keyfact that could be read. `sendsSources` is whether the export sends sources (when it
  // does not, the Sources field leaves the mapping). True exactly when the error file stayed empty; a
  // failure that ends the preview is written there and the file kept. The export's session identifier
  // goes to the data store alone: it is written nowhere and shown nowhere.
  bool importDataPreview(MappingData& mapping, ImportData& preview, bool& sendsSources);

  // One event per row by the mapping, its dates checked, the accepted ones inserted into `events` in
  // sorted order and marked imported. An earlier event of the same keyfact in `imported` is the start
  // of the new one when `overwrite` is set (then the mappings among `kept` leave its values alone), and
  // gives it its Sources when neither `overwrite` nor `sendsSources` is set. False for a null array or
  // column list; otherwise true exactly when the error file stayed empty.
  bool importFromQuillaryUsingPreview(const KcxTypes::EVENT_PROPERTY* columns, int count, EVENT_ARRAY* events,
                                      const MappedFields& mapping, const ImportData& preview,
                                      const MappedFields& kept, const ImportedEvents& imported, bool overwrite,
                                      bool sendsSources);

 private:
  // Writes the message, closes the error file (it stays) and answers false.
  bool Fail(std::wstring_view message);
};

}  // namespace import
