// The file kind of a document and the version check that comes before opening one.
#include "app/shell/document_file_kind.h"

#include "app/resources/resource_ids.h"
#include "app/shell/package_unpack.h"
#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "core/docio/document_io.h"
#include "core/docio/file_kind_entry.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/resources.h"
#include "platform/text/encoding.h"

namespace {

// Recognises document files and decides before opening whether this program can read them. A
// package is first unpacked to a temporary folder, and its main file then goes through the same
// check as a plain document. The check tests the kind, reads the version from the header and
// compares it with the newest readable one. Results are 1 for readable and 0 for refused, with the
// reason in the message.
constexpr int kVersionStringLength = 260;

CString NotADocumentMessage(const wchar_t* path) {
  CString message;
  message.Format(LoadStringResource(IDS_NOT_A_DOCUMENT), path);
  return message;
}

CString VersionText(DWORD major, DWORD minor, DWORD build) {
  CString version;
  version.Format(L"%d.%d.%d", static_cast<int>(major), static_cast<int>(minor), static_cast<int>(build));
  return version;
}

}  // namespace

int GetDocumentFileKind(const wchar_t* path) {
  if (IsValidKCXBFile(path)) return 1;
  if (IsValidKCXPFile(path)) return 2;
  return 0;
}

// The argument is ignored: each file kind gives document kind 2.
int GetDocumentKindForFileKind(int) { return 2; }

int CheckFileVersionCompatible(const wchar_t* path, CString& message) {
  DocumentFileInfo info{};
  // The kind is tested before the version is read, so a foreign file stops at the first half and
  // gets the plain "not a document" text.
  if ((!IsValidKCXPFile(path) && !IsValidKCXBFile(path)) || GetKcxFileVersion(path, 2, &info) != 1) {
    message = NotADocumentMessage(path);
    return 0;
  }
  // The newest readable version itself is accepted; only a higher one goes on to build the message
  // naming both programs.
  if (info.m_nFileVersion <= kNewestReadableFileVersion) return 1;
  // The header's name need not be terminated inside its field.
  const std::string creator(info.m_szCreatorName, strnlen(info.m_szCreatorName, sizeof info.m_szCreatorName));
  wchar_t product[kVersionStringLength] = L"";
  GetProgramVersionString(nullptr, L"ProductName", product, kVersionStringLength);
  DWORD major = 0, minor = 0, build = 0;
  GetProgramFileVersion(nullptr, &major, &minor, &build);
  message.Format(LoadStringResource(IDS_NEWER_DOCUMENT), GetFileNameOnly(path).GetString(),
                 text::FromAnsi(creator).c_str(),
                 VersionText(info.m_nCreatorMajor, info.m_nCreatorMinor, info.m_nCreatorBuild).GetString(), product,
                 VersionText(major, minor, build).GetString());
  return 0;
}

int CheckDocumentVersion(const wchar_t* path, CString& message) {
  // A null path becomes an empty string, which fails the existence test below and ends in a
  // refusal.
  CString file = path ? path : L"";
  CString folder;
  if (IsPackagePath(path)) {
    CString error;
    if (!UnpackMainFileForCheck(path, folder, file, error)) {
      message = error.IsEmpty() ? NotADocumentMessage(path) : error;
      return 0;
    }
  }
  const int result = !file.IsEmpty() && FileExists(file) ? CheckFileVersionCompatible(file, message) : 0;
  // Runs after the check, which still needs the unpacked file. The folder stays empty for a plain
  // document, so the user's own file is never deleted here.
  if (!folder.IsEmpty()) DeleteTempFileAndFolder(folder, file);
  // Covers a missing file, where no check ran, so that a refusal carries a text.
  if (result == 0 && message.IsEmpty()) message = NotADocumentMessage(path);
  return result;
}
