// Exchanging one property with the host's bag.
#include "platform/mfc/prop_exchange.h"

namespace {

// The bag's value of the name when it has one of the type.
bool ReadTyped(CPropExchange* pPX, const wchar_t* name, com::VARTYPE type, com::Variant& value) {
  return SUCCEEDED(pPX->GetBag().Read(name, value)) && value.Type() == type;
}

}  // namespace

BOOL PX_Bool(CPropExchange* pPX, const wchar_t* name, BOOL& value, BOOL defaultValue) {
  if (!pPX->IsLoading()) return SUCCEEDED(pPX->GetBag().Write(name, com::Variant::FromBool(value != FALSE)));
  com::Variant stored;
  value = ReadTyped(pPX, name, com::VT_BOOL, stored) ? BOOL{stored.Bool()} : defaultValue;
  return TRUE;
}

BOOL PX_String(CPropExchange* pPX, const wchar_t* name, CString& value, const CString& defaultValue) {
  if (!pPX->IsLoading())
    return SUCCEEDED(pPX->GetBag().Write(name, com::Variant::FromText(std::wstring(value.GetString()))));
  com::Variant stored;
  value = ReadTyped(pPX, name, com::VT_BSTR, stored) ? CString(stored.Text()) : defaultValue;
  return TRUE;
}
