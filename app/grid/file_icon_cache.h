// CFileIconCache: the small icon of a linked file's or an address's type, found once per extension and
// kept, for the menus and lists of an event's linked files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/cstring.h"
#include "platform/win/icon.h"

class CFileIconCache {
 public:
  struct Entry {
    CString m_strExtension;      // with its dot, as split from the name; empty for a name without one
    HICON m_hIcon = nullptr;     // the cache's while it lives; null when nothing was found
    int32_t m_nImageIndex = -1;  // in a list control's image list, -1 until one adds the icon
  };

  CFileIconCache() = default;
  // The icons found go with the cache; the shared one keeps its icons for the process.
  ~CFileIconCache();
  CFileIconCache(const CFileIconCache&) = delete;
  CFileIconCache& operator=(const CFileIconCache&) = delete;

  // The entry of the text's extension (case ignored), looked up and kept the first time. The entry stays
  // where it is for the cache's life, whatever is added after it.
  Entry* GetIconForFile(const wchar_t* pathOrAddress);
  // A new image list holds none of the icons yet.
  void ResetImageIndexes();
  int32_t GetCount() const { return static_cast<int32_t>(m_Entries.size()); }
  // The one the linked-files dialogs share.
  static CFileIconCache& Instance();

  // The icon for the text: the one its type's DefaultIcon names, else the desktop's for the name.
  static HICON LoadIcon(const std::wstring& text);

 private:
  explicit CFileIconCache(bool keepsIcons) : m_bKeepsIcons(keepsIcons) {}

  // Sorted by extension without regard to case.
  std::vector<std::unique_ptr<Entry>> m_Entries;
  bool m_bKeepsIcons = false;
};
