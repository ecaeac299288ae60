// Type libraries and their interfaces in the registry.
#include "platform/com/type_library.h"

#include <cwchar>

#include "platform/com/registry_text.h"

namespace com {
namespace {

// Dispatch interfaces are marshalled by the automation proxy, PSDispatch.
constexpr Guid kDispatchProxy = {0x00020420, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

std::wstring VersionText(WORD major, WORD minor) {
  wchar_t text[16];
  std::swprintf(text, 16, L"%x.%x", major, minor);
  return text;
}

std::wstring LibraryKey(const Guid& id) { return L"TypeLib\\" + StringFromCLSID(id); }
std::wstring VersionKey(const Guid& id, WORD major, WORD minor) { return LibraryKey(id) + L"\\" + VersionText(major, minor); }
std::wstring InterfaceKey(const Guid& id) { return L"Interface\\" + StringFromCLSID(id); }

}  // namespace

HRESULT RegisterTypeLib(const TypeLibrary& library, const wchar_t* path, const wchar_t* helpDir) {
  if (!path || !*path) return E_INVALIDARG;
  const std::wstring version = VersionKey(library.id, library.major, library.minor);
  const std::wstring file = path, help = helpDir ? helpDir : L"", flags = L"0";
  const std::wstring libraryId = StringFromCLSID(library.id), versionText = VersionText(library.major, library.minor);
  const std::wstring proxy = StringFromCLSID(kDispatchProxy);
  // The writes are chained, so the first one refused skips the rest, including those of the
  // interfaces below. Keys written before that point stay in the registry.
  bool written = WriteKeyText(version, nullptr, &library.helpString) && WriteKeyText(version + L"\\0\\linux64", nullptr, &file) &&
                 WriteKeyText(version + L"\\FLAGS", nullptr, &flags) && WriteKeyText(version + L"\\HELPDIR", nullptr, &help);
  for (const InterfaceInfo& info : library.interfaces) {
    const std::wstring key = InterfaceKey(info.id);
    // The proxy entry names the marshaller for the interface, and the TypeLib entry with its
    // Version value leads from the interface back to this library.
    written = written && WriteKeyText(key, nullptr, &info.name) && WriteKeyText(key + L"\\ProxyStubClsid32", nullptr, &proxy) &&
              WriteKeyText(key + L"\\TypeLib", nullptr, &libraryId) && WriteKeyText(key + L"\\TypeLib", L"Version", &versionText);
  }
  return written ? S_OK : TYPE_E_REGISTRYACCESS;
}

HRESULT UnRegisterTypeLib(const Guid& id, WORD major, WORD minor, LCID locale) {
  std::shared_ptr<const TypeLibrary> library;
  // The interfaces to remove are those of the registered file; a file gone leaves them behind.
  const HRESULT loaded = LoadRegTypeLib(id, major, minor, locale, library);
  // The load above has to come first, because it reads the file's path from the very key deleted
  // here.
  if (!DeleteKey(VersionKey(id, major, minor))) return TYPE_E_REGISTRYACCESS;
  // The library's key is shared by its versions, so it goes only when no version is left below it.
  // With 1.0 and 2.0 registered, removing 1.0 keeps the key and removing 2.0 then deletes it.
  if (!KeyHasSubKeys(LibraryKey(id))) DeleteKey(LibraryKey(id));
  // The library is set only when the load succeeded, so it must not be used otherwise. The results
  // of these deletions are ignored: an interface key that is already gone does not make the call
  // fail.
  if (SUCCEEDED(loaded))
    for (const InterfaceInfo& info : library->interfaces) DeleteKey(InterfaceKey(info.id));
  return S_OK;
}

HRESULT LoadRegTypeLib(const Guid& id, WORD major, WORD minor, LCID, std::shared_ptr<const TypeLibrary>& library) {
  library.reset();
  const std::optional<std::wstring> path = ReadKeyText(VersionKey(id, major, minor) + L"\\0\\linux64");
  if (!path) return TYPE_E_LIBNOTREGISTERED;
  std::shared_ptr<const TypeLibrary> loaded;
  // The file may have been replaced since it was registered, so its own GUID and version are
  // compared with those asked for. The order matters: loaded is null when LoadTypeLib fails, and
  // the test stops there. The caller's library stays null on a mismatch.
  if (FAILED(LoadTypeLib(path->c_str(), loaded)) || loaded->id != id || loaded->major != major || loaded->minor != minor)
    return TYPE_E_CANTLOADLIBRARY;
  library = std::move(loaded);
  return S_OK;
}

}  // namespace com
