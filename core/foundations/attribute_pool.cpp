// The record of live pool data that attribute identifiers are checked against.
#include "core/foundations/attribute_pool.h"

#include <unordered_map>

namespace attribute_pool_registry {
namespace {

// Never destroyed: pools that live until exit (the process-wide ones) still leave it during exit.
std::unordered_map<const void*, uint64_t>& Live() {
  static auto* live = new std::unordered_map<const void*, uint64_t>();
  return *live;
}

uint64_t g_lastSerial = 0;

}  // namespace

uint64_t NextSerial() { return ++g_lastSerial; }

void Enter(const void* data, uint64_t serial) { Live()[data] = serial; }

void Leave(const void* data) { Live().erase(data); }

bool IsLive(const void* data, uint64_t serial) {
  const auto found = Live().find(data);
  return found != Live().end() && found->second == serial;
}

}  // namespace attribute_pool_registry
