// libdzip64.so: the packing entry point "dzip".
#include "platform/zipengine/engine/pack_job.h"

extern "C" __attribute__((visibility("default"))) int dzip(void* block) {
  return block ? zipengine::RunPack(*static_cast<const zipengine::ZipParams*>(block)) : zipengine::kEngineBadBlock;
}
