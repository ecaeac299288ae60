// CMappedFile: a file and a (possibly named) file mapping over it opened together, with the whole view
// mapped; a named mapping that someone already holds is attached to without opening the file.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win/types.h"

namespace proc {
class FileMapping;
}

class CMappedFile {
 public:
  // How Open treats the file; 4 and 5 are entered from 1 and 3 when the named mapping already exists.
  enum Mode : int {
    kReadExisting = 1,
    kCreateNew = 2,
    kCreateAlways = 3,
    kAttachedRead = 4,
    kAttachedCreate = 5,
  };
  // Where Open failed.
  enum Stage : int { kOpened = 0, kFileFailed = 1, kNoSize = 2, kMappingFailed = 3, kViewFailed = 4 };

  CMappedFile();
  ~CMappedFile();
  CMappedFile(const CMappedFile&) = delete;
  CMappedFile& operator=(const CMappedFile&) = delete;

  // The size to map from now on (the high half cleared); answers the previous low half.
  DWORD SetMappingSize(DWORD size);
  // Opens the file in the mode (the mapping named `name` when given and held) and maps it whole. False
  // with m_nErrorStage and m_dwLastError telling why; whatever was opened before the failure is closed.
  bool Open(const wchar_t* path, int mode, const wchar_t* name);
  void Close();
  bool IsNamedMappingOnly() const { return m_nMode == kAttachedRead || m_nMode == kAttachedCreate; }
  bool IsReadMode() const { return m_nMode == kReadExisting || m_nMode == kAttachedRead; }

  uint8_t* m_pViewBase = nullptr;
  int m_nErrorStage = kOpened;
  DWORD m_dwLastError = 0;
  int m_hFile = -1;
  std::unique_ptr<proc::FileMapping> m_hMapping;
  int m_nMode = 0;
  DWORD m_dwFileAccess = 0, m_dwCreation = 0, m_dwProtection = 0, m_dwViewAccess = 0;
  bool m_bMapped = false;
  DWORD m_dwSizeLow = 0xFFFFFFFF;  // all ones: the file's own size is mapped
  DWORD m_dwSizeHigh = 0;
  uint8_t* m_pViewEnd = nullptr;

 private:
  // Maps the view of m_hMapping, closing everything when that fails.
  bool MapWholeView();
};
