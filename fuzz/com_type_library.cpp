// Fuzzer: a component's type library table read, and its members looked up.
#include <string_view>

#include "platform/com/type_library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<com::TypeLibrary> library =
      com::ParseTypeLibrary(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!library) return 0;
  for (const com::CoclassInfo& coclass : library->coclasses)
    if (const com::InterfaceInfo* info = library->FindInterface(coclass.dispatch)) info->FindMember(L"Name");
  return 0;
}
