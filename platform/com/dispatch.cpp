// Dispatch interfaces: names to dispatch ids and calls checked against the type information.
#include "platform/com/dispatch.h"

#include "platform/text/case_fold.h"

namespace com {

// Resolves names and calls against the object's type information, fetched anew through GetTypeInfo
// each time. A caller first turns names into ids here, then passes the member's id to Invoke,
// which checks the way of calling, the argument count and the types before InvokeMember runs the
// object's own code.
HRESULT Dispatch::GetIDsOfNames(const std::vector<std::wstring>& names, std::vector<DISPID>& ids) const {
  ids.assign(names.size(), DISPID_UNKNOWN);
  const InterfaceInfo* info = GetTypeInfo();
  const MemberInfo* member = info && !names.empty() ? info->FindMember(names[0]) : nullptr;
  if (!member) return names.empty() ? S_OK : DISP_E_UNKNOWNNAME;
  ids[0] = member->id;
  HRESULT result = S_OK;
  for (size_t i = 1; i < names.size(); ++i) {
    // A parameter's id is its zero-based position: for parameters x and y, the name Y gives 1.
    for (size_t p = 0; p < member->parameters.size(); ++p)
      if (text::EqualsNoCase(member->parameters[p].name, names[i])) ids[i] = static_cast<DISPID>(p);
    if (ids[i] == DISPID_UNKNOWN) result = DISP_E_UNKNOWNNAME;
  }
  return result;
}

HRESULT Dispatch::Invoke(DISPID id, WORD flags, const std::vector<Variant>& arguments, Variant* result) {
  const InterfaceInfo* info = GetTypeInfo();
  const MemberInfo* member = info ? info->FindMember(id) : nullptr;
  if (!member) return DISP_E_MEMBERNOTFOUND;
  std::vector<VARTYPE> expected;
  if (member->kind == MemberInfo::Kind::Method) {
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    for (const ParameterInfo& parameter : member->parameters) expected.push_back(parameter.type);
  } else if (flags & DISPATCH_PROPERTYPUT) {
    // Put is tested before get, so flags holding both (6) need one argument, the new value. A
    // plain get leaves the expected list empty and accepts none.
    expected.push_back(member->type);
  } else if (!(flags & DISPATCH_PROPERTYGET)) {
    return DISP_E_MEMBERNOTFOUND;
  }
  if (arguments.size() != expected.size()) return DISP_E_BADPARAMCOUNT;
  // Types must be identical; nothing is converted here.
  for (size_t i = 0; i < expected.size(); ++i)
    if (arguments[i].Type() != expected[i]) return DISP_E_TYPEMISMATCH;
  // A local value gives the member somewhere to write when the caller passed no result; it is
  // handed over even if the call failed.
  Variant value;
  const HRESULT called = InvokeMember(*member, flags, arguments, value);
  if (result) *result = std::move(value);
  return called;
}

HRESULT Dispatch::InvokeMember(const MemberInfo&, WORD, const std::vector<Variant>&, Variant&) {
  return DISP_E_MEMBERNOTFOUND;
}

}  // namespace com
