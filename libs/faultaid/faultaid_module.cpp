// The library's module handle and its string table.
#include "libs/faultaid/faultaid_module.h"

#include "platform/ui/string_table.h"

// Registers the strings once, on the first call, under a handle made from a static's address,
// which no other object shares.
HINSTANCE FaultaidModule() {
  static const ui::StringTable strings = {{IDS_RESTARTING, L"Restarting %s in %ld seconds..."}};
  static char identity;
  static const HINSTANCE module = [] {
    HINSTANCE handle = reinterpret_cast<HINSTANCE>(&identity);
    ui::RegisterStrings(handle, &strings);
    return handle;
  }();
  return module;
}
