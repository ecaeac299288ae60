// The recent-file list in the profile and the menu.
#include "platform/mfc/recent_file_list.h"

#include <algorithm>

#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/win_app.h"

// Keeps a list of paths, newest first, and carries it between the profile and a menu. ReadList
// replaces the list from numbered profile keys, Add and Remove change it in memory, and WriteList
// must be called to store the result. The capacity is at least 1, and menu ids run upward from the
// start id, one per entry.
CRecentFileList::CRecentFileList(UINT start, const wchar_t* section, const wchar_t* entryFormat, int size)
    : m_nStart(start), m_strSectionName(section), m_strEntryFormat(entryFormat),
      m_nSize(static_cast<size_t>(std::max(size, 1))) {}

void CRecentFileList::Add(const wchar_t* path) {
  if (!path || !*path) return;
  // Linux paths differ by case, so entries are compared exactly.
  auto it = std::find(m_arrNames.begin(), m_arrNames.end(), CString(path));
  if (it != m_arrNames.end()) m_arrNames.erase(it);
  // With A, B, C listed, adding C gives C, A, B: the old entry is erased first, so the length
  // stays the same.
  m_arrNames.insert(m_arrNames.begin(), CString(path));
  if (m_arrNames.size() > m_nSize) m_arrNames.resize(m_nSize);
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= GetSize()) return;
  m_arrNames.erase(m_arrNames.begin() + index);
}

void CRecentFileList::ReadList() {
  m_arrNames.clear();
  CWinApp* app = AfxGetApp();
  if (!app) return;
  for (size_t i = 0; i < m_nSize; ++i) {
    CString key;
    key.Format(m_strEntryFormat, static_cast<int>(i + 1));
    CString name = app->GetProfileString(m_strSectionName, key, L"");
    // Empty keys are skipped and later names close the gap, so an entry's index can be lower than
    // its key's number.
    if (!name.IsEmpty()) m_arrNames.push_back(name);
  }
}

void CRecentFileList::WriteList() {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  for (size_t i = 0; i < m_nSize; ++i) {
    CString key;
    key.Format(m_strEntryFormat, static_cast<int>(i + 1));
    // Keys beyond the list are written too, with null, so a shortened list also covers the slots
    // of a longer one.
    app->WriteProfileString(m_strSectionName, key, i < m_arrNames.size() ? m_arrNames[i].GetString() : nullptr);
  }
}

void CRecentFileList::UpdateMenu(CCmdUI* cmdUI) {
  CMenu* menu = cmdUI ? cmdUI->m_pMenu : nullptr;
  if (!menu) return;
  // The items of an earlier pass go; the first id stays as the place holder the next pass finds.
  for (UINT id = m_nStart + 1; id < m_nStart + m_nSize; ++id) menu->DeleteMenu(id, MF_BYCOMMAND);
  if (m_arrNames.empty()) {
    menu->SetMenuItemText(m_nStart, L"Recent File");
    cmdUI->Enable(FALSE);
    return;
  }
  for (size_t i = 0; i < m_arrNames.size(); ++i) {
    const CString& path = m_arrNames[i];
    const int slash = path.ReverseFind(L'/');
    CString label;
    label.Format(L"&%d %ls", static_cast<int>(i + 1), (slash >= 0 ? path.Mid(slash + 1) : path).GetString());
    const UINT id = m_nStart + static_cast<UINT>(i);
    if (i == 0) {
      menu->SetMenuItemText(id, label);
    } else {
      // Each item goes in directly after the one before: with the first at position 5, entry 2
      // lands at 7.
      menu->InsertMenu(static_cast<UINT>(menu->GetMenuItemPosition(m_nStart)) + static_cast<UINT>(i), MF_BYPOSITION,
                       id, label);
    }
    menu->EnableMenuItem(id, MF_ENABLED);
  }
  cmdUI->m_bEnableChanged = TRUE;
}
