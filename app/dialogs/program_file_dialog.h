// _CFileDialog: the program's own open and save dialog, one record with its buffers that runs the
// system's dialog and splits the result into a folder and one or more file names.
#pragma once

#include <string>

#include "platform/ui/open_file_name.h"
#include "platform/win/handles.h"
#include "platform/win/types.h"

class _CFileDialog {
 public:
  static constexpr int kFileBufferLength = 1300;

  _CFileDialog();
  virtual ~_CFileDialog() = default;
  _CFileDialog(const _CFileDialog&) = delete;
  _CFileDialog& operator=(const _CFileDialog&) = delete;

  // The filter, title and default extension are not copied: they must outlive the run.
  void SetFilter(const wchar_t* filter) { m_ofn.lpstrFilter = filter; }
  void SetTitle(const wchar_t* title) { m_ofn.lpstrTitle = title; }
  void SetDefExt(const wchar_t* extension) { m_ofn.lpstrDefExt = extension; }
  void SetInitialDir(const wchar_t* folder);
  // The proposed name: the path's file name with the default extension in place of its own; null clears.
  void SetFileName(const wchar_t* path);
  // OFN_ flags added to every following run.
  void SetExtraFlags(DWORD flags) { m_dwExtraFlags = flags; }

  // TRUE when the user chose; FALSE on Cancel or an error, the previous result kept.
  BOOL ShowOpenDialog(HWND owner, BOOL multipleSelection);
  BOOL ShowSaveDialog(HWND owner);

  // The walk over the chosen files: full paths, or the bare names; null past the last.
  const wchar_t* GetFirstPathName();
  const wchar_t* GetNextPathName();
  const wchar_t* GetFirstFileName();
  const wchar_t* GetNextFileName();
  const wchar_t* GetDrive() const { return m_szDrive; }
  const wchar_t* GetFolder() const { return m_szFolder.c_str(); }

 private:
  BOOL Run(HWND owner, DWORD flags, BOOL (*show)(OPENFILENAMEW*));
  void SplitResult();
  const wchar_t* PathOf(const wchar_t* name);

  OPENFILENAMEW m_ofn;
  wchar_t m_szFile[kFileBufferLength];
  const wchar_t* m_pNext = nullptr;
  // Kept whole, whatever their length: a cut path names another file.
  std::wstring m_szPath;
  std::wstring m_szFolderPath;
  wchar_t m_szDrive[3];
  std::wstring m_szFolder;
  std::wstring m_szInitialDir;
  DWORD m_dwExtraFlags = 0;
};
