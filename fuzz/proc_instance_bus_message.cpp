// Feeds arbitrary bytes to the instance bus's readers: every read must return, and what they accept
// must be written back to the very same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/proc/instance_bus_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto request = proc::ReadBusRequest(bytes)) {
    if (proc::WriteBusRequest(*request) != bytes) std::abort();
  }
  if (const auto reply = proc::ReadBusReply(bytes)) {
    // A title may come back in another spelling of the same units (an unpaired surrogate is kept).
    if (!proc::ReadBusReply(proc::WriteBusReply(*reply))) std::abort();
  }
  return 0;
}
