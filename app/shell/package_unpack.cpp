// Package unpacking into private folders of the temporary work folder.
#include "app/shell/package_unpack.h"

#include <cwchar>

#include "app/shell/path_names.h"
#include "app/shell/temp_files.h"
#include "core/foundations/path_helpers.h"
#include "libs/parcelor/package.h"
#include "platform/io/file_system.h"
#include "platform/io/native_path.h"
#include "platform/io/private_folder.h"
#include "platform/text/case_fold.h"
#include "platform/win/types.h"

namespace {

// A package's files are extracted into folders nobody else may enter.
bool MakePrivateFolder(const CString& folder) {
  return !folder.IsEmpty() && io::EnsurePrivateFolder(io::NativePath(folder.GetString()));
}

void RemoveFolder(const CString& folder) { io::DeleteTree(folder); }

}  // namespace

bool IsPackagePath(const wchar_t* path) { return text::EqualsNoCase(GetPathExtension(path).GetString(), L".kcxz"); }

bool UnpackPackageInto(const wchar_t* package, const wchar_t* folder, ARRAY<CString>& files, bool unpackAll) {
  CString target = folder ? folder : L"";
  if (!target.IsEmpty() && !IsPathSeparator(target[target.GetLength() - 1])) target += L"/";
  if (target.GetLength() > MAX_PATH - 1 || !FolderExists(target)) return false;
  const CString scratch = GetTempWorkFolder();
  CPackage unpacker(scratch);
  unpacker.m_bUnpackAll = unpackAll;
  CString error;
  if (unpacker.UnPack(package, target, error) != 0) return false;
  files.Clear();
  wchar_t name[MAX_PATH] = L"";
  unpacker.GetMainFile(name, MAX_PATH);
  files.Insert(CString(name));
  for (int i = 0; i < unpacker.GetFileCount(); ++i) {
    if (unpacker.GetFile(i, name, MAX_PATH) >= 0) files.Insert(CString(name));
  }
  return true;
}

bool UnpackPackage(const wchar_t* package, ARRAY<CString>& files, bool unpackAll) {
  const CString folder = GetUniqueTempFolderName(L"kcxz", false);
  if (!MakePrivateFolder(folder)) return false;
  if (!UnpackPackageInto(package, folder, files, unpackAll)) {
    RemoveFolder(folder);
    return false;
  }
  // Registered only once it holds the files, so a failed unpack leaves nothing to clean up later; the
  // registry removes only empty folders, so the files go with it.
  RegisterTempFiles(files);
  RegisterTempFile(folder);
  files.Insert(folder);
  return true;
}

bool UnpackMainFileForCheck(const wchar_t* package, CString& folder, CString& mainFile, CString& error) {
  const CString made = GetUniqueTempFolderName(L"kcxz", false);
  if (!MakePrivateFolder(made)) return false;
  CPackage unpacker(GetTempWorkFolder());
  unpacker.m_bUnpackAll = false;
  if (unpacker.UnPack(package, made + L"/", error) != 0) {
    RemoveFolder(made);
    return false;
  }
  wchar_t name[MAX_PATH] = L"";
  unpacker.GetMainFile(name, MAX_PATH);
  folder = made;
  mainFile = name;
  return true;
}

void DeleteTempFileAndFolder(const wchar_t* folder, const wchar_t* file) {
  if (file && *file) _wunlink(file);
  // Whatever else the package library left there goes with the folder.
  if (folder && *folder) io::DeleteTree(folder);
}
