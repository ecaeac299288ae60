// CPackage: a document with the files it links to, packed into one ".kcxz" package and unpacked from
// one; and KCXPACK_Startup, which every host calls before its first package operation.
#pragma once

#include "core/foundations/array.h"
#include "platform/win/cstring.h"

// Registers the library's strings and dialog templates under its own module. Repeated calls are
// harmless.
void KCXPACK_Startup();

// Lives on its caller's stack for one operation. The ZIP engine's two libraries are loaded from the
// running program's folder by the constructor and freed by the destructor; without them a package can
// still be filled, and Pack and UnPack report the missing engine.
class CPackage {
 public:
  explicit CPackage(const wchar_t* folder);
  // Binds the engine again, as the main constructor does: a copy never shares its source's handles.
  CPackage(const CPackage& other);
  virtual ~CPackage();
  // Takes the other's file list and main file; the temporary folder, m_bUnpackAll and the engine stay.
  CPackage& operator=(const CPackage& other);

  // The new index, -1 when the list cannot grow. Duplicates are kept.
  int AddFile(const wchar_t* path);
  int Clear();
  int SetMainFile(const wchar_t* path);
  // At most size - 1 characters and a terminator. 0.
  int GetMainFile(wchar_t* buffer, int size) const;
  int GetFileCount() const;
  // n, or -1 (buffer untouched) when there is no entry n.
  int GetFile(int n, wchar_t* buffer, int size) const;

  // 0 when the engine wrote the package; 9 when some added files cannot be read and the user did not
  // choose to leave them out; -1 without the engine or when a path does not fit the engine's buffers;
  // else the engine's code. Shows no message of its own: its callers report. The question and the
  // progress name shownPath when given: the package may be written under a passing name.
  int Pack(const wchar_t* packagePath, const wchar_t* shownPath = nullptr);
  // Extracts the package into the folder and fills the main file and the list with what was placed.
  // 0; -1 with text in error when the engine is missing, a path does not fit, memory runs out or the
  // package's comment is not a valid one; else the engine's code, after a message that says so.
  int UnPack(const wchar_t* packagePath, const wchar_t* targetFolder, CString& error);

  // When false, UnPack extracts only the main document and shows no progress.
  bool m_bUnpackAll = true;

 private:
  using Entry = int (*)(void* block);
  void BindEngine();
  void UnbindEngine();

  CString m_strTempFolder;
  ARRAY<CString> m_files;
  CString m_strMainFile;
  Entry m_pUnzip = nullptr;
  Entry m_pZip = nullptr;
  void* m_hUnzip = nullptr;
  void* m_hZip = nullptr;
};
