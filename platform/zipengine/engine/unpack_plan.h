// The extraction's plan: every listed entry's placement, made and checked before anything is written.
#pragma once

#include <string>
#include <vector>

#include <zip.h>

#include "platform/zipengine/zip_blocks.h"

namespace zipengine {

struct PlannedEntry {
  zip_uint64_t index = 0;
  std::string name;                     // as stored, in UTF-8
  std::vector<std::string> components;  // below the target folder
  zip_uint64_t size = 0;                // as declared
  time_t modified = 0;
  bool exists = false;  // a regular file is already there
};

// Plans the listed entries in the package's order: the rename callback places each, and the whole run
// is refused (kEngineRefused, kEngineNoSpace, kEngineTooLong) when an entry is a link or special file,
// lands outside the target or on a link or special file, has no placement, or when the entries
// declare more bytes than the target's file system has free. targetFolder is the open target, target
// its path without a trailing separator.
int PlanExtraction(zip_t* archive, const UnzipParams& block, const std::vector<std::string>& listed, int targetFolder,
                   const std::string& target, std::vector<PlannedEntry>& plan);

}  // namespace zipengine
