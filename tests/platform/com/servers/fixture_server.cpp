// A server library for the tests: one class whose objects double a number, counted so that the library
// may be unloaded once none is alive; its self-registration always fails.
#include <atomic>

#include "platform/com/dispatch.h"
#include "platform/com/server_library.h"

// C linkage keeps the plain function name, which is what a lookup by name needs. Default
// visibility exports it even if the library is built with hidden symbols.
#define FIXTURE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr com::ClassId kDoublerClass = {0x0D0B1E00, 0x1234, 0x4321, {0x80, 1, 2, 3, 4, 5, 6, 7}};
// Raised and lowered by the Doubler constructor and destructor. Both the Live property and the
// unload answer read it, so an object missed here could have its code unloaded under it.
std::atomic<int> g_liveDoublers{0};

// Built on first use and then shared by all Doublers. The ids 1 and 2 are the ones InvokeMember
// chooses by, so keep them in step.
const com::InterfaceInfo& DoublerInterface() {
  static const com::InterfaceInfo info{
      {0x0D0B1E01, 0x1234, 0x4321, {0x80, 1, 2, 3, 4, 5, 6, 7}},
      L"_DDoubler",
      L"Doubles",
      false,
      {{com::MemberInfo::Kind::Method, 1, L"Twice", com::VT_I4, {{com::VT_I4, L"number"}}},
       {com::MemberInfo::Kind::Property, 2, L"Live", com::VT_I4, {}}}};
  return info;
}

class Doubler : public com::Dispatch {
 public:
  Doubler() { ++g_liveDoublers; }
  ~Doubler() override { --g_liveDoublers; }
  const com::InterfaceInfo* GetTypeInfo() const override { return &DoublerInterface(); }

 protected:
  // Reads arguments[0] without a check: the caller must already have matched the call against
  // DoublerInterface, which asks for one long for member 1. Thus 21 gives 42, and the other member
  // gives the live count.
  HRESULT InvokeMember(const com::MemberInfo& member, WORD, const std::vector<com::Variant>& arguments,
                       com::Variant& result) override {
    result = com::Variant::FromLong(member.id == 1 ? 2 * arguments[0].Long() : g_liveDoublers.load());
    return S_OK;
  }
};

}  // namespace

FIXTURE_EXPORT HRESULT DllGetClassObject(const com::ClassId& classId, com::ClassFactory& factory) {
  if (classId != kDoublerClass) return CLASS_E_CLASSNOTAVAILABLE;
  // Set only for the known class, so after a refusal the caller's factory is as it was. The
  // lambda's code lives in this library and cannot be run once it is unloaded.
  factory = [] { return std::make_shared<Doubler>(); };
  return S_OK;
}

FIXTURE_EXPORT HRESULT DllCanUnloadNow() { return g_liveDoublers == 0 ? S_OK : S_FALSE; }

FIXTURE_EXPORT HRESULT DllRegisterServer() { return SELFREG_E_CLASS; }
