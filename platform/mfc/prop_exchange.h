// CPropExchange: one pass of a control's property exchange, loading from or saving to the host's
// property bag, and the exchange of one property by name.
#pragma once

#include "platform/com/persist.h"
#include "platform/win/cstring.h"
#include "platform/win/types.h"

class CPropExchange {
 public:
  CPropExchange(com::PropertyBag& bag, BOOL loading) : m_bag(bag), m_bLoading(loading) {}
  BOOL IsLoading() const { return m_bLoading; }
  com::PropertyBag& GetBag() const { return m_bag; }
  // The format version the control declares; kept in the bag under "_Version".
  DWORD GetVersion() const { return m_nVersion; }
  void SetVersion(DWORD version) { m_nVersion = version; }

 private:
  com::PropertyBag& m_bag;
  BOOL m_bLoading;
  DWORD m_nVersion = 0;
};

// Loading: the bag's value, or the default when the bag has none of that name or its type is another.
// Saving: the value into the bag. TRUE unless the bag refused.
BOOL PX_Bool(CPropExchange* pPX, const wchar_t* name, BOOL& value, BOOL defaultValue);
BOOL PX_String(CPropExchange* pPX, const wchar_t* name, CString& value, const CString& defaultValue);
