// Automation: an object's dispatch interface, whose members are found by name and called by dispatch
// id with Variant arguments, as its type information describes them.
#pragma once

#include <string>
#include <vector>

#include "platform/com/class_registry.h"
#include "platform/com/type_library.h"

namespace com {

inline constexpr WORD DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4;

class Dispatch : public Unknown {
 public:
  // The type information of the object's dispatch interface; null when it has none, which makes every
  // name unknown and every call fail with DISP_E_MEMBERNOTFOUND.
  virtual const InterfaceInfo* GetTypeInfo() const = 0;

  // The dispatch id of the member names[0] and, after it, the positions of the parameters that the
  // other names name. DISP_E_UNKNOWNNAME when one is unknown (its id DISPID_UNKNOWN, the others found).
  HRESULT GetIDsOfNames(const std::vector<std::wstring>& names, std::vector<DISPID>& ids) const;

  // Calls the member: a method with DISPATCH_METHOD, a property with DISPATCH_PROPERTYGET (no argument)
  // or DISPATCH_PROPERTYPUT (its new value). DISP_E_MEMBERNOTFOUND for an id the interface does not
  // have or a way of calling that does not fit it, DISP_E_BADPARAMCOUNT and DISP_E_TYPEMISMATCH for
  // arguments that are not the parameters'; else the member's own result, with its value in result
  // (when given).
  HRESULT Invoke(DISPID id, WORD flags, const std::vector<Variant>& arguments, Variant* result);

 protected:
  // The call of a member whose arguments fit it; DISP_E_MEMBERNOTFOUND unless an object implements it.
  virtual HRESULT InvokeMember(const MemberInfo& member, WORD flags, const std::vector<Variant>& arguments,
                               Variant& result);
};

}  // namespace com
