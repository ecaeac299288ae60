// The library's module handle, its string table and the ids of its dialogs and controls.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

namespace parcelor {

enum : UINT {
  IDS_PACKING_TITLE = 1,
  IDS_UNPACKING_TITLE = 2,
  IDS_SKIP_UNREADABLE = 3,
  IDS_PRODUCT_NAME = 4,
  IDS_PACK_WORD = 5,
  IDS_UNRECOGNIZED_VERSION = 6,
  IDS_NOT_A_PACKAGE = 7,
  IDS_INVALID_PARAMETER = 8,
  IDS_NO_MEMORY = 9,
  IDS_UNPACK_WORD = 10,
};

enum : UINT {
  IDD_PACK_PROGRESS = 380,
  IDD_SKIP_UNREADABLE = 1000,
};

enum : int {
  IDC_FILE_LIST = 1000,
  IDC_QUESTION = 1001,
  IDC_MAJOR_TEXT = 1452,
  IDC_MINOR_TEXT = 1453,
  IDC_MINOR_BAR = 1454,
  IDC_MAJOR_BAR = 1455,
};

// The handle the library's strings and templates are registered under.
HINSTANCE ParcelorModule();
// A text of the library's own table, at most 518 characters; empty when it has none.
CString LoadLibraryText(UINT id);
// The dialog templates 380 and 1000 under the library's module.
void RegisterPackageTemplates();

}  // namespace parcelor
