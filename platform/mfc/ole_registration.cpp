// Writing and removing a library's class and type library registration.
#include "platform/mfc/ole_registration.h"

#include <cwchar>
#include <filesystem>
#include <memory>

#include "platform/com/registry_text.h"
#include "platform/com/type_library.h"
#include "platform/mfc/ole_control_module.h"
#include "platform/ui/string_table.h"

namespace {

// Writes and removes the registry keys through which a host finds the library's classes and type
// library. Both kinds of class share WriteServerClass for the name and server file, and the
// control class then adds its own subkeys and the ProgID's key. The server path comes from
// AfxGetModuleFilePath, so it names the file that carries this copy of the framework. Writes are
// chained with &&, and nothing undoes the earlier ones when a later one fails.
std::wstring ClassKey(const com::ClassId& classId) { return L"CLSID\\" + StringFromCLSID(classId); }

// The class's key named by its type name, and its server, the module's file.
bool WriteServerClass(HINSTANCE module, const com::ClassId& classId, UINT typeNameId, UINT regFlags) {
  const std::wstring key = ClassKey(classId), typeName = ui::LoadStringText(module, typeNameId).str();
  const std::wstring file = AfxGetModuleFilePath().str(), apartment = L"Apartment";
  // Checked before the first write, so an unknown module path leaves the registry untouched.
  if (file.empty()) return false;
  // Without the apartment flag the last operand is already true, so ThreadingModel is not written
  // and the result rests on the first two writes.
  return com::WriteKeyText(key, nullptr, &typeName) && com::WriteKeyText(key + L"\\InprocServer32", nullptr, &file) &&
         (!(regFlags & afxRegApartmentThreading) ||
          com::WriteKeyText(key + L"\\InprocServer32", L"ThreadingModel", &apartment));
}

}  // namespace

BOOL AfxOleRegisterControlClass(HINSTANCE module, const com::ClassId& classId, const wchar_t* progId, UINT typeNameId,
                                UINT bitmapId, UINT regFlags, DWORD miscStatus, const com::Guid& typeLibrary,
                                WORD major, WORD minor) {
  if (!progId || !WriteServerClass(module, classId, typeNameId, regFlags)) return FALSE;
  const std::wstring key = ClassKey(classId), classText = StringFromCLSID(classId), prog = progId;
  const std::wstring typeName = ui::LoadStringText(module, typeNameId).str();
  const std::wstring bitmap = AfxGetModuleFilePath().str() + L", " + std::to_wstring(bitmapId);
  // The status is written in decimal, so 0x20000 becomes "131072".
  const std::wstring noStatus = L"0", status = std::to_wstring(miscStatus), library = StringFromCLSID(typeLibrary);
  wchar_t version[16];
  // The longest text, "65535.65535", takes 11 characters and the terminator, so 16 are enough.
  std::swprintf(version, 16, L"%u.%u", static_cast<unsigned>(major), static_cast<unsigned>(minor));
  const std::wstring versionText = version;
  return com::WriteKeyText(key + L"\\ProgID", nullptr, &prog) &&
         com::WriteKeyText(key + L"\\ToolboxBitmap32", nullptr, &bitmap) &&
         com::WriteKeyText(key + L"\\MiscStatus", nullptr, &noStatus) &&
         com::WriteKeyText(key + L"\\MiscStatus\\1", nullptr, &status) && com::WriteKeyText(key + L"\\Control") &&
         com::WriteKeyText(key + L"\\TypeLib", nullptr, &library) &&
         com::WriteKeyText(key + L"\\Version", nullptr, &versionText) &&
         com::WriteKeyText(prog, nullptr, &typeName) && com::WriteKeyText(prog + L"\\CLSID", nullptr, &classText);
}

BOOL AfxOleRegisterPropertyPageClass(HINSTANCE module, const com::ClassId& classId, UINT typeNameId, UINT regFlags) {
  return WriteServerClass(module, classId, typeNameId, regFlags);
}

BOOL AfxOleUnregisterClass(const com::ClassId& classId, const wchar_t* progId) {
  const bool removed = com::DeleteKey(ClassKey(classId));
  // Only the class key decides the result; a ProgID key that could not be deleted does not turn it
  // into FALSE.
  if (progId && *progId) com::DeleteKey(progId);
  return removed;
}

BOOL AfxOleRegisterTypeLib(HINSTANCE, const com::Guid& typeLibrary, const wchar_t* helpDir) {
  const std::wstring file = AfxGetModuleFilePath().str();
  std::shared_ptr<const com::TypeLibrary> library;
  // The load is tested first because library can be dereferenced only after it succeeds. The
  // identity test then keeps a file holding some other type library from being registered under
  // this request.
  if (FAILED(com::LoadTypeLib(file.c_str(), library)) || library->id != typeLibrary) return FALSE;
  const std::wstring folder = helpDir ? std::wstring(helpDir) : std::filesystem::path(file).parent_path().wstring();
  return SUCCEEDED(com::RegisterTypeLib(*library, file.c_str(), folder.c_str()));
}

BOOL AfxOleUnregisterTypeLib(const com::Guid& typeLibrary, WORD major, WORD minor) {
  return SUCCEEDED(com::UnRegisterTypeLib(typeLibrary, major, minor, 0));
}
