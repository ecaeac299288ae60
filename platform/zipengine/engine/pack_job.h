// The packing run of "dzip": every item of the list into a new package under the name its rename
// callback gives, with the archive comment.
#pragma once

#include "platform/zipengine/zip_blocks.h"

namespace zipengine {

// 0, or an EngineResult. A run that fails leaves no package behind.
int RunPack(const ZipParams& block);

}  // namespace zipengine
