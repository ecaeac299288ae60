// The two roads of a mail send, the registry's word on the default mail client, and Simple MAPI's
// state for the process.
#include "app/shell/mail_sending.h"

#include <algorithm>
#include <cwctype>
#include <iterator>
#include <memory>
#include <string>

#include "app/shell/mailer_launcher.h"
#include "platform/io/registry.h"
#include "platform/mapi/mapi_library.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/find_in_path.h"
#include "platform/ui/message_box.h"
#include "utility/registry_keys.h"

namespace {

constexpr wchar_t kOutlookClient[] = L"Microsoft Outlook";

// A key list from a pattern of "\"-separated names with one %s: every backslash becomes a NUL, so the
// last name is the value's.
std::wstring KeyList(const wchar_t* pattern, const wchar_t* inserted) {
  CString text;
  text.Format(pattern, inserted);
  std::wstring list = text.str();
  for (wchar_t& c : list)
    if (c == L'\\') c = L'\0';
  return list;
}

// A text value read through a key list; empty when it cannot be read.
std::wstring ReadText(HKEY root, const std::wstring& keyList, size_t characters) {
  std::wstring value(characters + 1, L'\0');
  DWORD size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (!GetRegistryValue(root, keyList.c_str(), reinterpret_cast<BYTE*>(value.data()), &size, KEY_READ)) return {};
  value.resize(std::min<size_t>(size / sizeof(wchar_t), characters));
  return value.substr(0, value.find(L'\0'));
}

bool IsVersionName(const wchar_t* name) {
  if (!*name) return false;
  for (const wchar_t* c = name; *c; ++c)
    if (!std::iswdigit(*c) && *c != L'.') return false;
  return true;
}

void ShowMapiLoadFailure() { AfxMessageBox(AFX_IDP_FAILED_MAPI_LOAD, MB_OK | MB_ICONWARNING); }
void ShowSendFailure() { AfxMessageBox(AFX_IDP_FAILED_MAPI_SEND, MB_OK | MB_ICONWARNING); }

}  // namespace

bool FindOutlookBitness(const wchar_t* officeKey, bool& x64) {
  HKEY office = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, officeKey, 0, KEY_READ, &office) != ERROR_SUCCESS) return false;
  bool found = false;
  wchar_t version[256];
  DWORD length = std::size(version);
  for (DWORD i = 0; !found && RegEnumKeyExW(office, i, version, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
       ++i, length = std::size(version)) {
    if (!IsVersionName(version)) continue;
    const std::wstring versionKey = std::wstring(officeKey) + L"\\" + version;
    if (ReadText(HKEY_LOCAL_MACHINE, KeyList(L"%s\\Outlook\\InstallRoot\\Path\\\\", versionKey.c_str()), 260).empty()) continue;
    found = true;
    x64 = ReadText(HKEY_LOCAL_MACHINE, KeyList(L"%s\\Outlook\\Bitness\\\\", versionKey.c_str()), 260) == L"x64";
  }
  RegCloseKey(office);
  return found;
}

bool IsOutlookDefaultMailClient(bool& is64Bit) {
  if (ReadDefaultMailClient() != kOutlookClient) return false;
  is64Bit = true;
  bool x64 = false;
  if (FindOutlookBitness(L"SOFTWARE\\Microsoft\\Office", x64)) return true;
  is64Bit = false;
  if (!FindOutlookBitness(L"SOFTWARE\\WOW6432Node\\Microsoft\\Office", x64)) return false;
  is64Bit = x64;
  return true;
}

bool IsSimpleMapiAvailable() {
  MapiLibraryBinding& binding = TheMapiLibrary();
  if (!proc::FindInSearchPath("xdg-email")) return false;
  if (!binding.sendMail) {
    LoadMapiLibrary();
    binding.tried = true;
  }
  return binding.sendMail != nullptr;
}

bool EnsureMapiLoaded(bool showMessage) {
  return EnsureMapiLibrary(showMessage ? &ShowMapiLoadFailure : nullptr);
}

void SendFilesBySimpleMapi(const std::vector<CString>& paths) {
  if (!EnsureMapiLoaded(true)) return;
  std::vector<std::wstring> files;
  for (const CString& path : paths) files.push_back(path.str());
  // The program's windows take no input while the mail program has the message.
  CWnd* owner = AfxGetMainWnd();
  const bool wasEnabled = owner && owner->IsWindowEnabled();
  if (wasEnabled) owner->EnableWindow(FALSE);
  const ULONG result = SendAttachedFiles(owner ? owner->m_hWnd : nullptr, files);
  if (wasEnabled) {
    owner->EnableWindow(TRUE);
    owner->SetFocus();
  }
  if (result == MAPI_E_FAILURE || result > MAPI_E_LOGON_FAILURE) ShowSendFailure();
}

void SendFileBySimpleMapi(CWnd*, const wchar_t* path) { SendFilesBySimpleMapi({CString(path)}); }

bool SendFileByMail(CWnd* window, const wchar_t* path) {
  bool outlook64 = false;
  if (!IsOutlookDefaultMailClient(outlook64)) {
    SendFileBySimpleMapi(window, path);
    return false;
  }
  // There is no running Outlook's token to borrow and no other level of rights to ask for here: the
  // helper always starts as this user.
  auto launcher = std::make_shared<SameOrElevatedMailerLauncher>();
  launcher->Prepare(window, path, outlook64);
  if (launcher->Launch()) return true;
  ShowSendFailure();
  return false;
}
