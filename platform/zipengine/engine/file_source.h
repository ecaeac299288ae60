// A file to pack as a libzip source that reports its progress and can be stopped from a callback.
#pragma once

#include <string>

#include <zip.h>

#include "platform/zipengine/zip_blocks.h"

namespace zipengine {

// What the engine's run shares with the sources of its files.
struct PackProgress {
  StatusCallback major = nullptr;
  void* majorData = nullptr;
  StatusCallback minor = nullptr;
  void* minorData = nullptr;
  int fileCount = 0;
  bool canceled = false;
  bool readFailed = false;
};

// A source over the file at path (read when libzip writes the package), stored as name, the index-th
// of the run. Null when libzip cannot make it.
zip_source_t* MakeFileSource(zip_t* archive, std::string path, std::string name, int index, PackProgress& progress);

}  // namespace zipengine
