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
#include "platform/mapi/simple_mapi.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/proc/find_in_path.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "utility/registry_keys.h"

namespace {

// Simple MAPI's record for the process: MAPISendMail once bound stays bound.
struct SimpleMapiState {
  ULONG (*sendMail)(LHANDLE, ULONG_PTR, MapiMessage*, FLAGS, ULONG) = nullptr;
  bool tried = false;
};

SimpleMapiState& MapiState() {
  static SimpleMapiState state;
  return state;
}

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

std::wstring DefaultMailClient() {
  // A blank value name is trimmed to the empty one: the key's default value.
  static const wchar_t kMailClientKeys[] = L"Software\0Clients\0Mail\0 \0\0";
  return ReadText(HKEY_LOCAL_MACHINE, std::wstring(kMailClientKeys, std::size(kMailClientKeys) - 1), 256);
}

bool IsVersionName(const wchar_t* name) {
  if (!*name) return false;
  for (const wchar_t* c = name; *c; ++c)
    if (!std::iswdigit(*c) && *c != L'.') return false;
  return true;
}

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
  if (DefaultMailClient() != kOutlookClient) return false;
  is64Bit = true;
  bool x64 = false;
  if (FindOutlookBitness(L"SOFTWARE\\Microsoft\\Office", x64)) return true;
  is64Bit = false;
  if (!FindOutlookBitness(L"SOFTWARE\\WOW6432Node\\Microsoft\\Office", x64)) return false;
  is64Bit = x64;
  return true;
}

bool LoadMapiLibrary() {
  SimpleMapiState& state = MapiState();
  if (state.sendMail) return true;
  if (!proc::FindInSearchPath("xdg-email")) return false;
  state.sendMail = &MAPISendMail;
  return true;
}

bool IsSimpleMapiAvailable() {
  SimpleMapiState& state = MapiState();
  if (!proc::FindInSearchPath("xdg-email")) return false;
  if (!state.sendMail) {
    LoadMapiLibrary();
    state.tried = true;
  }
  return state.sendMail != nullptr;
}

bool EnsureMapiLoaded(bool showMessage) {
  SimpleMapiState& state = MapiState();
  if (!state.tried && !state.sendMail && !LoadMapiLibrary() && showMessage)
    AfxMessageBox(AFX_IDP_FAILED_MAPI_LOAD, MB_OK | MB_ICONWARNING);
  state.tried = true;
  return state.sendMail != nullptr;
}

void SendFilesBySimpleMapi(const std::vector<CString>& paths) {
  if (!EnsureMapiLoaded(true)) return;
  std::vector<std::string> fullPaths, names;
  for (const CString& path : paths) {
    fullPaths.push_back(text::ToUtf8(path.str()));
    const size_t slash = fullPaths.back().rfind('/');
    names.push_back(slash == std::string::npos ? fullPaths.back() : fullPaths.back().substr(slash + 1));
  }
  std::vector<MapiFileDesc> files(paths.size(), MapiFileDesc{});
  for (size_t i = 0; i < files.size(); ++i) {
    files[i].nPosition = 0xFFFFFFFF;
    files[i].lpszPathName = fullPaths[i].data();
    files[i].lpszFileName = names[i].data();
  }
  MapiMessage message{};
  message.nFileCount = static_cast<ULONG>(files.size());
  message.lpFiles = files.data();
  // The program's windows take no input while the mail program has the message.
  CWnd* owner = AfxGetMainWnd();
  const bool wasEnabled = owner && owner->IsWindowEnabled();
  if (wasEnabled) owner->EnableWindow(FALSE);
  const ULONG result = MapiState().sendMail(0, reinterpret_cast<ULONG_PTR>(owner ? owner->m_hWnd : nullptr), &message,
                                            MAPI_LOGON_UI | MAPI_DIALOG, 0);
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
