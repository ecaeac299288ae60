// libdunzip64.so: the unpacking entry point "dunzip".
#include "platform/zipengine/engine/unpack_job.h"

extern "C" __attribute__((visibility("default"))) int dunzip(void* block) {
  return block ? zipengine::RunUnzipFunction(*static_cast<zipengine::UnzipParams*>(block)) : zipengine::kEngineBadBlock;
}
