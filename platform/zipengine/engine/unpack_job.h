// The functions of "dunzip": the comment's size and text, the entry count, one entry's name, and the
// extraction of the listed entries.
#pragma once

#include "platform/zipengine/zip_blocks.h"

namespace zipengine {

// 0, or an EngineResult.
int RunUnzipFunction(UnzipParams& block);

}  // namespace zipengine
