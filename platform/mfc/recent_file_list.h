// CRecentFileList: the most recently used files, kept in the profile and shown in the File menu in
// place of its first recent-file item.
#pragma once

#include <vector>

#include "platform/win/cstring.h"

class CCmdUI;

class CRecentFileList {
 public:
  // Entries are keyed entryFormat % (index + 1) in section.
  CRecentFileList(UINT start, const wchar_t* section, const wchar_t* entryFormat, int size);

  int GetSize() const { return static_cast<int>(m_arrNames.size()); }
  const CString& operator[](int index) const { return m_arrNames[static_cast<size_t>(index)]; }
  // Puts the path first; an entry already listed moves up, the last falls off a full list.
  void Add(const wchar_t* path);
  void Remove(int index);
  void ReadList();
  void WriteList();
  // Replaces the menu's recent-file items, from the update item's position on, with the list.
  void UpdateMenu(CCmdUI* cmdUI);

  UINT m_nStart;

 private:
  CString m_strSectionName;
  CString m_strEntryFormat;
  size_t m_nSize;
  std::vector<CString> m_arrNames;
};
