// A property page's exchange with the properties of the objects it edits.
#include "platform/mfc/ole_property_page.h"

#include "platform/mfc/data_exchange.h"

// Carries values between a page's controls and named properties of its objects. Filling reads the
// first object only, while saving writes to all of them. Apply raises m_bApplying around
// UpdateData(TRUE), and SetProperty does nothing without it, so any other save updates the page's
// members but leaves the objects alone.
VZ_IMPLEMENT_DYNAMIC(COlePropertyPage, CDialog)

namespace {

com::DISPID PropertyId(com::Dispatch& object, const wchar_t* property) {
  std::vector<com::DISPID> ids;
  return object.GetIDsOfNames({property}, ids) == S_OK ? ids[0] : com::DISPID_UNKNOWN;
}

}  // namespace

bool COlePropertyPage::GetProperty(const wchar_t* property, com::Variant& value) const {
  if (m_objects.empty() || !m_objects.front()) return false;
  com::Dispatch& first = *m_objects.front();
  const com::DISPID id = PropertyId(first, property);
  return id != com::DISPID_UNKNOWN && first.Invoke(id, com::DISPATCH_PROPERTYGET, {}, &value) == S_OK;
}

void COlePropertyPage::Apply() {
  m_bApplying = true;
  UpdateData(TRUE);
  m_bApplying = false;
}

void COlePropertyPage::SetProperty(const wchar_t* property, const com::Variant& value) const {
  if (!m_bApplying) return;
  for (com::Dispatch* object : m_objects) {
    // A null entry or an object without the property is passed over, and the rest still receive
    // the value.
    const com::DISPID id = object ? PropertyId(*object, property) : com::DISPID_UNKNOWN;
    if (id != com::DISPID_UNKNOWN) object->Invoke(id, com::DISPATCH_PROPERTYPUT, {value}, nullptr);
  }
}

void COlePropertyPage::DDP_Check(CDataExchange* pDX, int id, BOOL& value, const wchar_t* property) {
  if (!pDX->m_bSaveAndValidate) {
    com::Variant stored;
    if (GetProperty(property, stored)) value = stored.Bool();
  }
  // DDX_Check works on an int, so the BOOL is reduced to 0 or 1 first: a stored 5 shows as
  // checked.
  int checked = value ? 1 : 0;
  DDX_Check(pDX, id, checked);
  if (pDX->m_bSaveAndValidate) {
    value = checked != 0;
    SetProperty(property, com::Variant::FromBool(value != FALSE));
  }
}

void COlePropertyPage::DDP_CBString(CDataExchange* pDX, int id, CString& value, const wchar_t* property) {
  if (!pDX->m_bSaveAndValidate) {
    // When the property cannot be read, the member keeps its value and the control shows that.
    com::Variant stored;
    if (GetProperty(property, stored)) value = stored.Text();
  }
  DDX_CBString(pDX, id, value);
  if (pDX->m_bSaveAndValidate) SetProperty(property, com::Variant::FromText(std::wstring(value.GetString())));
}
