// EventImporterFactory: the importer for a file's kind, recognised from its path.
#pragma once

#include "core/import/event_importer.h"
#include "core/import/factory.h"

namespace import {

class EventImporterFactory : public Factory<EventImporter, ImportFileType, IgnoreErrorFactoryPolicy> {
 public:
  // Registers the creator of each kind's importer.
  EventImporterFactory();

  using Factory::create;
  // A new importer the caller owns, for the kind the path is recognised as; null when none is registered
  // for it or it cannot be allocated. The importer does not depend on the factory.
  EventImporter* create(const std::wstring& sourcePath, const std::wstring& errorPath);
};

}  // namespace import
