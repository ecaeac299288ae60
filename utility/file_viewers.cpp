// File-type open commands from the registry file, and the default viewer through the desktop.
#include "utility/file_viewers.h"

#include <cstdio>
#include <iterator>
#include <cwchar>
#include <initializer_list>
#include <string>

#include "platform/io/registry.h"
#include "platform/proc/find_executable.h"
#include "platform/proc/shell_execute.h"
#include "platform/text/case_fold.h"
#include "platform/ui/message_box.h"
#include "utility/registry_keys.h"

namespace {

// Finds the program for a file type in two registry steps: the extension's default value names a
// type, and that type's shell, open, command key holds the command line. GetFileTypeViewerCmd and
// GetDefaultViewerPath both take this path through ReadClassText and ReadOpenCommand, each with
// its own fallback when a step fails. LaunchDefaultViewer leaves the opening itself to
// ShellExecute and turns a failing status into a message box. Nothing is kept between calls.
constexpr size_t kCommandRoom = 521;
constexpr size_t kMaxExtension = 256;
constexpr size_t kMaxBoxText = 300;

// The key list of a key's default value: its names, then a blank for the value name.
std::wstring DefaultValueList(std::initializer_list<std::wstring> keys) {
  std::wstring list;
  // The zero goes in as a character, so the list is a run of zero-terminated names. An empty first
  // key makes the whole list read as empty, which is why a file without an extension finds no
  // type.
  for (const std::wstring& key : keys) list += key + L'\0';
  // An empty name would end the list, so the value name is a single blank, which the registry code
  // trims to the empty name of the default value.
  return list + L" " + L'\0' + L'\0';
}

// The default value of HKEY_CLASSES_ROOT's key, a text of at most room - 1 characters.
bool ReadClassText(std::initializer_list<std::wstring> keys, wchar_t* text, size_t room) {
  std::wmemset(text, L'\0', room);
  // The size is in bytes and leaves out the last character, which stays zero from the fill above
  // and ends the text even if the stored value has no zero.
  DWORD size = static_cast<DWORD>((room - 1) * sizeof(wchar_t));
  return GetRegistryValue(HKEY_CLASSES_ROOT, DefaultValueList(keys).c_str(), reinterpret_cast<BYTE*>(text), &size, KEY_READ);
}

bool ReadOpenCommand(const std::wstring& identifier, wchar_t* text, size_t room) {
  return ReadClassText({identifier, L"shell", L"open", L"command"}, text, room);
}

void DebugBox(const std::wstring& text) { ui::ShowMessageBox(text, L"Debug", MB_OK); }

std::wstring Formatted(const wchar_t* format, const wchar_t* a, const wchar_t* b = L"") {
  // Two full registry texts fit: 520 + 520 characters and the 12 of " handled by " make 1052,
  // below 1200.
  wchar_t text[kMaxBoxText * 4];
  std::swprintf(text, std::size(text), format, a, b);
  return text;
}

std::wstring LaunchErrorText(INT_PTR code) {
  switch (code) {
    case 2: return L"File not found";
    case 3: return L"Path not found";
    case 5: return L"Access denied";
    case 8: return L"Out of memory";
    case 26: return L"Cannot share an open file";
    case 27: return L"File association information not complete";
    case 28: return L"DDE operation timed out.";
    case 29: return L"DDE operation failed";
    case 30: return L"DDE operation is busy";
    case 31: return L"File association not available";
    case 32: return L"Dynamic-link library not found";
    default: {
      wchar_t text[kMaxBoxText];
      std::swprintf(text, kMaxBoxText, L"Error %d", static_cast<int>(code));
      return text;
    }
  }
}

std::wstring FindExecutableText(INT_PTR code, const wchar_t* found) {
  // Above 32 means success, and the text is then the path found; a failure not listed below gives
  // an empty text.
  if (code > 32) return found;
  switch (code) {
    case 2: return L"File not found";
    case 8: return L"Out of memory or resources";
    case 31: return L"No association for file type";
    default: return L"";
  }
}

std::wstring_view FileNameOf(std::wstring_view path) {
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring_view::npos ? path : path.substr(slash + 1);
}

std::wstring ExtensionOf(std::wstring_view path) {
  const std::wstring_view name = FileNameOf(path);
  // Only the file name is searched, so a dot in a folder name does not count: "a.b\read" has no
  // extension, "x.tar.gz" has ".gz".
  const size_t dot = name.rfind(L'.');
  return dot == std::wstring_view::npos ? std::wstring() : std::wstring(name.substr(dot));
}

}  // namespace

int GetFileTypeViewerCmd(const wchar_t* extension, wchar_t* buffer, int length, bool debug) {
  const std::wstring ext = std::wstring(extension ? extension : L"").substr(0, kMaxExtension);
  wchar_t text[kCommandRoom];
  const bool typed = ReadClassText({ext}, text, kCommandRoom);
  if (debug) DebugBox(typed ? Formatted(L"%ls is %ls", ext.c_str(), text) : Formatted(L"%ls not found in Registry", ext.c_str()));
  if (!typed) return 0;
  // Copied because the next read overwrites text with the command.
  const std::wstring identifier = text;
  bool found = ReadOpenCommand(identifier, text, kCommandRoom);
  if (debug)
    DebugBox(found ? Formatted(L"%ls handled by %ls", identifier.c_str(), text)
                   : Formatted(L"%ls not found in Registry", identifier.c_str()));
  // A type that already contains "AcroExch.Document", such as one with a version suffix, is not
  // tried a second time under the plain name.
  if (!found && text::EqualsNoCase(ext, L".pdf") && identifier.find(L"AcroExch.Document") == std::wstring::npos)
    found = ReadOpenCommand(L"AcroExch.Document", text, kCommandRoom);
  if (!found) return 0;
  if (buffer && length > 0) {
    // wcsncpy writes no zero when the command fills length characters, so the next line adds it;
    // buffer must therefore hold length + 1.
    std::wcsncpy(buffer, text, static_cast<size_t>(length));
    buffer[length] = L'\0';
  }
  return 1;
}

int GetFileTypeViewerCmd(const wchar_t* extension, wchar_t* buffer, int length) {
  return GetFileTypeViewerCmd(extension, buffer, length, false);
}

BOOL LaunchDefaultViewer(const wchar_t* path, bool debug) {
  const std::wstring file = path ? path : L"";
  wchar_t command[kCommandRoom];
  // The launch goes ahead whatever this lookup answers; with debug its boxes appear first.
  GetFileTypeViewerCmd(ExtensionOf(file).c_str(), command, static_cast<int>(kCommandRoom - 1), debug);
  const INT_PTR code = proc::ShellExecute(L"open", file);
  // Statuses up to 32 are the error codes that LaunchErrorText words.
  const bool launched = code > 32;
  if (!launched) ui::ShowMessageBox(LaunchErrorText(code), L"PDF launch error", MB_OK);
  if (debug) {
    ui::ShowMessageBox(Formatted(L"ShellExecute %ls (status = %ls)", file.c_str(), launched ? L"OK" : L"FAIL"),
                       L"ShellExecute", MB_OK);
    if (!launched) {
      wchar_t found[MAX_PATH] = L"";
      const INT_PTR status = FindExecutableW(file.c_str(), nullptr, found);
      wchar_t text[kMaxBoxText * 4];
      // The status is shown in hexadecimal: 31 reads "0x1F No association for file type".
      std::swprintf(text, std::size(text), L"FindExecutable status = 0x%0X %ls", static_cast<unsigned>(status),
                    FindExecutableText(status, found).c_str());
      ui::ShowMessageBox(text, L"FindExecutable", MB_OK);
    }
  }
  return launched ? TRUE : FALSE;
}

bool GetDefaultViewerPath(const wchar_t* path, wchar_t* buffer, DWORD* length) {
  if (!path || !buffer || !length) return false;
  const std::wstring file(path);
  constexpr size_t kIdentifierRoom = 101, kCommandPathRoom = MAX_PATH + 1;
  wchar_t identifier[kIdentifierRoom];
  wchar_t text[kCommandPathRoom];
  // A value too long for its array fails its read and leads to the desktop lookup below, just as a
  // missing one does.
  if (!ReadClassText({ExtensionOf(file)}, identifier, kIdentifierRoom) || !ReadOpenCommand(identifier, text, kCommandPathRoom)) {
    const std::wstring_view name = FileNameOf(file);
    // A name that is nothing but an extension (".pdf"), or a path ending in a separator, is
    // refused before the desktop is asked.
    if (name.substr(0, name.size() - ExtensionOf(file).size()).empty()) return false;
    if (FindExecutableW(path, nullptr, text) <= 32) return false;
  }
  std::wstring program(text);
  // For "C:\A B\v.exe" "%1" the search from 1 meets the closing quote, and the text between the
  // two quotes remains. Without a closing quote the rest of the text is taken.
  if (program.starts_with(L'"')) program = program.substr(1, program.find(L'"', 1) - 1);
  // Equal sizes pass, since *length does not count the zero: a buffer of *length + 1 characters is
  // needed.
  if (program.size() > *length) {
    *length = static_cast<DWORD>(program.size());
    return false;
  }
  std::wmemcpy(buffer, program.c_str(), program.size() + 1);
  return true;
}
