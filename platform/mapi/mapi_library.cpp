// Finding and binding the mail library: the registry's word on the default mail client, the libraries it
// names, and the platform's own one.
#include "platform/mapi/mapi_library.h"

#include <dlfcn.h>

#include <cwchar>

#include "platform/io/registry.h"
#include "platform/proc/find_in_path.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

constexpr size_t kValueNameRoom = 100;
constexpr size_t kClientValueRoom = 512;

// Stands for "mapi32.dll" and "mapistub.dll": this platform's MAPISendMail, with no component lookup.
char g_platformMailLibrary;

bool IsPlatformLibraryName(const std::wstring& name) {
  return text::EqualsNoCase(name, L"mapi32.dll") || text::EqualsNoCase(name, L"mapistub.dll");
}

// Only an absolute path is loaded: a bare name would be looked for along the library search path.
void* LoadMailLibrary(const std::wstring& name) {
  if (IsPlatformLibraryName(name)) return proc::FindInSearchPath("xdg-email") ? &g_platformMailLibrary : nullptr;
  if (name.empty() || name[0] != L'/') return nullptr;
  return dlopen(text::ToUtf8(name).c_str(), RTLD_NOW | RTLD_LOCAL);
}

MapiSendMailFunction FindSendFunction(void* library) {
  if (library == &g_platformMailLibrary) return &MAPISendMail;
  return reinterpret_cast<MapiSendMailFunction>(dlsym(library, "MAPISendMail"));
}

void FreeMailLibrary(void* library) {
  if (library && library != &g_platformMailLibrary) dlclose(library);
}

// Loads the library and binds its MAPISendMail; a library without it is freed again.
void BindMailLibrary(const std::wstring& name) {
  MapiLibraryBinding& binding = TheMapiLibrary();
  void* library = LoadMailLibrary(name);
  if (!library) return;
  if (const MapiSendMailFunction send = FindSendFunction(library)) {
    binding.library = library;
    binding.sendMail = send;
  } else {
    FreeMailLibrary(library);
  }
}

std::wstring ReadText(const std::wstring& pathList, size_t characters) {
  std::wstring value(characters + 1, L'\0');
  if (!ReadMachineRegistryValue(pathList.c_str(), value.data(), static_cast<DWORD>(characters * sizeof(wchar_t))))
    return {};
  return value.substr(0, value.find(L'\0'));
}

std::wstring ReadClientValue(const std::wstring& client, const wchar_t* name) {
  using namespace std::string_literals;
  return ReadText(L"Software\0Clients\0Mail\0"s + client + L'\0' + name + L'\0' + L'\0', kClientValueRoom);
}

}  // namespace

MapiLibraryBinding& TheMapiLibrary() {
  static MapiLibraryBinding binding;
  return binding;
}

bool ReadMachineRegistryValue(const wchar_t* pathList, void* buffer, DWORD size) {
  if (!pathList || !*pathList) return false;
  HKEY key = HKEY_LOCAL_MACHINE;
  const wchar_t* name = pathList;
  for (const wchar_t* next = name + std::wcslen(name) + 1; *next; name = next, next += std::wcslen(next) + 1) {
    HKEY inner = nullptr;
    const LSTATUS opened = RegOpenKeyExW(key, name, 0, KEY_READ, &inner);
    if (key != HKEY_LOCAL_MACHINE) RegCloseKey(key);
    if (opened != ERROR_SUCCESS) return false;
    key = inner;
  }
  std::wstring valueName = std::wstring(name).substr(0, kValueNameRoom - 1);
  valueName.erase(valueName.find_last_not_of(L' ') + 1);
  DWORD room = size;
  const bool read = RegQueryValueExW(key, valueName.c_str(), nullptr, nullptr, static_cast<BYTE*>(buffer), &room) == ERROR_SUCCESS;
  if (key != HKEY_LOCAL_MACHINE) RegCloseKey(key);
  return read;
}

std::wstring ReadDefaultMailClient() {
  using namespace std::string_literals;
  return ReadText(L"Software\0Clients\0Mail\0 \0\0"s, 256);
}

bool LoadMapiLibrary() {
  // A library is kept only together with its MAPISendMail.
  MapiLibraryBinding& binding = TheMapiLibrary();
  if (binding.sendMail) return true;
  if (const std::wstring client = ReadDefaultMailClient(); !client.empty()) {
    // A client's installer component ("MSIComponentID") is found through the stub library's
    // FGetComponentPath, which the platform's own libraries lack: it names no library here.
    for (const wchar_t* value : {L"DLLPathEx", L"DLLPath"}) {
      if (binding.library) break;
      if (const std::wstring path = ReadClientValue(client, value); !path.empty()) BindMailLibrary(path);
    }
  }
  if (!binding.library) BindMailLibrary(L"mapi32.dll");
  return binding.sendMail != nullptr;
}

bool EnsureMapiLibrary(void (*showFailure)()) {
  MapiLibraryBinding& binding = TheMapiLibrary();
  if (!binding.tried && !binding.sendMail && !LoadMapiLibrary() && showFailure) showFailure();
  binding.tried = true;
  return binding.sendMail != nullptr;
}

void FreeMapiLibrary() {
  MapiLibraryBinding& binding = TheMapiLibrary();
  FreeMailLibrary(binding.library);
  binding = MapiLibraryBinding{};
}
