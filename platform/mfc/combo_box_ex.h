// CComboBoxEx: a combo box whose items carry pictures from an image list, over wxBitmapComboBox; a
// changed choice reaches the parent as CBN_SELCHANGE.
#pragma once

#include "platform/mfc/common_control.h"
#include "platform/mfc/control_messages.h"  // CB_ERR
#include "platform/mfc/dialog_template.h"   // the combo box styles
#include "platform/win/cstring.h"

class CImageList;

inline constexpr UINT CBEIF_TEXT = 0x1, CBEIF_IMAGE = 0x2, CBEIF_SELECTEDIMAGE = 0x4, CBEIF_LPARAM = 0x20;

struct COMBOBOXEXITEMW {
  UINT mask;
  INT_PTR iItem;  // -1 appends
  const wchar_t* pszText;
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int iOverlay;
  int iIndent;
  LPARAM lParam;
};

class CComboBoxEx : public CCommonControl {
  VZ_DECLARE_DYNAMIC(CComboBoxEx)

 public:
  static constexpr const wchar_t* kClassName = L"ComboBoxEx32";
  static CWnd* CreateFromTable(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControlFromTable<CComboBoxEx>(style, rect, parent, id);
  }

  // The list's pictures (not owned; it must outlive the control). Answers the previous list.
  CImageList* SetImageList(CImageList* images);
  // The new item's index, CB_ERR when it could not be inserted.
  int InsertItem(const COMBOBOXEXITEMW* item);
  int DeleteItem(int index);  // the items left, CB_ERR for an index out of range
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;  // CB_ERR without a choice
  int SetCurSel(int index);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);

 protected:
  wxWindow* CreateControl(wxWindow* parent, DWORD style, const CRect& rect, int wxId) override;

 private:
  CImageList* m_pImages = nullptr;
};
