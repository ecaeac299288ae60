// Registration of the importers by file kind.
#include "core/import/event_importer_factory.h"

#include "core/import/delimited_text_importer.h"
#include "core/import/hst_importer.h"
#include "core/import/quillary_importer.h"
#include "core/import/vuvazova_importer.h"

namespace import {

EventImporterFactory::EventImporterFactory() {
  registerClass(IFT_QUILLARY_SEND, new Creator<QuillaryImporter, EventImporter>());
  // Delimited text serves three kinds: plain text, ZRW text and any file no rule recognises.
  for (ImportFileType type : {IFT_ZRW, IFT_DELIMITED, IFT_UNKNOWN})
    registerClass(type, new Creator<DelimitedTextImporter, EventImporter>());
  registerClass(IFT_EVENT_XML, new Creator<XmlImporter, EventImporter>());
  registerClass(IFT_KINSWEEP, new Creator<VuvazovaImporter, EventImporter>());
  registerClass(IFT_HISTORY, new Creator<HstImporter, EventImporter>());
}

EventImporter* EventImporterFactory::create(const std::wstring& sourcePath, const std::wstring& errorPath) {
  return create(ImportFileTypeRecognizer::recognizeFileType(sourcePath.c_str()), sourcePath, errorPath);
}

}  // namespace import
