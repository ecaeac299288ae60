// Feeds arbitrary blocks to the hand-over block's reader: it must stay within the block and cut both
// texts to the units the block allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/mainwnd/handover_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const HandoverTexts texts = ReadHandoverTexts(data, size);
  if (texts.file.size() >= kHandoverTextUnits || texts.extra.size() >= kHandoverTextUnits) std::abort();
  if (2 * (texts.file.size() + texts.extra.size()) > size) std::abort();
  return 0;
}
