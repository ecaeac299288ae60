// COlePropertyPage: a control's property page, a child dialog that edits properties of the objects
// it is given through their dispatch interfaces, by property name.
#pragma once

#include <vector>

#include "platform/com/dispatch.h"
#include "platform/mfc/dialog.h"

class COlePropertyPage : public CDialog, public com::Unknown {
  VZ_DECLARE_DYNAMIC(COlePropertyPage)

 public:
  COlePropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), m_nIDCaption(captionId) {}

  // The objects are the caller's and outlive the page's use of them.
  void SetObjects(std::vector<com::Dispatch*> objects) { m_objects = std::move(objects); }
  const std::vector<com::Dispatch*>& GetObjects() const { return m_objects; }
  UINT GetCaptionId() const { return m_nIDCaption; }
  // The page's values read from its controls and written to every object.
  void Apply();

 protected:
  // Filling: the first object's property (an object without it leaves the value). Reading: the
  // control's value, put into every object's property only while the page applies.
  void DDP_Check(CDataExchange* pDX, int id, BOOL& value, const wchar_t* property);
  void DDP_CBString(CDataExchange* pDX, int id, CString& value, const wchar_t* property);

 private:
  bool GetProperty(const wchar_t* property, com::Variant& value) const;
  void SetProperty(const wchar_t* property, const com::Variant& value) const;

  UINT m_nIDCaption;
  std::vector<com::Dispatch*> m_objects;
  bool m_bApplying = false;
};
