// CEditCategories: the "Edit Category Names" dialog, which marks renames, additions and deletions on a
// list of entries and changes nothing in the document itself.
#pragma once

#include <string>

#include "app/dialogs/stand_in_dialog.h"
#include "core/events/event.h"
#include "core/foundations/array.h"
#include "platform/win/cstring.h"

// One category in the editor; an entry the user added has an empty identifier.
struct CategoryEditEntry {
  CCategoryID category;
  std::wstring name;
  bool deleted = false;
  bool nameChanged = false;
};

class CEditCategories : public CStandInDialog {
 public:
  static constexpr UINT IDD = 242;
  CEditCategories() : CStandInDialog(IDD) {}

  // Filled by the caller before the dialog runs and read after OK.
  ARRAY<CategoryEditEntry> m_Entries;
  CString m_strCaption;  // the window's text when not empty
};
