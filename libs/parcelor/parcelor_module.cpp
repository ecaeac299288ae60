// The library's module, its string table, and its start-up.
#include "libs/parcelor/parcelor_module.h"

#include "libs/parcelor/package.h"
#include "platform/ui/string_table.h"

namespace parcelor {
namespace {

// Keeps the library's fixed texts and hands them out by id, cut to a maximum length.
// KCXPACK_Startup registers the table under the module's handle, the same handle LoadLibraryText
// looks texts up with, so start-up has to come first.
constexpr int kTextBuffer = 519;

const ui::StringTable& Strings() {
  // Static, so the pointer handed over at registration stays valid after the call.
  static const ui::StringTable strings = {
      {IDS_PACKING_TITLE, L"Packing KCXZ file"},
      {IDS_UNPACKING_TITLE, L"Unpacking KCXZ file"},
      {IDS_SKIP_UNREADABLE,
       L"The following files can not be found or read.  Would you like to skip these files and continue with "
       L"Package for Sharing?"},
      {IDS_PRODUCT_NAME, L"Kestrane"},
      {IDS_PACK_WORD, L"Pack"},
      {IDS_UNRECOGNIZED_VERSION, L"Unrecognized version (%ld) of KCXZ file (%s)."},
      {IDS_NOT_A_PACKAGE, L"\"%s\" is not a valid KCXZ file."},
      {IDS_INVALID_PARAMETER, L"Invalid Parameter"},
      {IDS_NO_MEMORY, L"There is insufficient memory to complete the requested operation."},
      {IDS_UNPACK_WORD, L"Unpack"},
  };
  return strings;
}

}  // namespace

HINSTANCE ParcelorModule() {
  // Only the address matters: it is unique within the process and never changes.
  static char identity;
  return reinterpret_cast<HINSTANCE>(&identity);
}

CString LoadLibraryText(UINT id) {
  CString text = ui::LoadStringText(ParcelorModule(), id);
  // The limit counts a terminator: 519 characters are cut to 518, while 518 pass unchanged.
  if (text.GetLength() >= kTextBuffer) text = CString(text.str().substr(0, kTextBuffer - 1));
  return text;
}

}  // namespace parcelor

void KCXPACK_Startup() {
  ui::RegisterStrings(parcelor::ParcelorModule(), &parcelor::Strings());
  parcelor::RegisterPackageTemplates();
}
