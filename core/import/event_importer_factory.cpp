// Registration of the importers by file kind.
#include "core/import/event_importer_factory.h"

#include "core/import/delimited_text_importer.h"

namespace import {

EventImporterFactory::EventImporterFactory() {
  // Delimited text serves three kinds: plain text, ZRW text and any file no rule recognises. The kinds
  // of the other importers are registered beside their importers.
  for (ImportFileType type : {IFT_ZRW, IFT_DELIMITED, IFT_UNKNOWN})
    registerClass(type, new Creator<DelimitedTextImporter, EventImporter>());
}

EventImporter* EventImporterFactory::create(const std::wstring& sourcePath, const std::wstring& errorPath) {
  return create(ImportFileTypeRecognizer::recognizeFileType(sourcePath.c_str()), sourcePath, errorPath);
}

}  // namespace import
