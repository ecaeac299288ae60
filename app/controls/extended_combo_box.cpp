// The path box's font and the opening of the chosen document.
#include "app/controls/extended_combo_box.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"

// The box makes its own font on creation and drops it on destruction. A change of selection is
// reflected back to the box itself, which passes the chosen path to the application to open.
VZ_IMPLEMENT_DYNAMIC(CExtendedComboBox, CComboBox)

const CMessageMap* CExtendedComboBox::GetThisMessageMap() {
  static const CMessageMap map{CComboBox::GetThisMessageMap(),
                               {
                                   msgmap::Create(&CExtendedComboBox::OnCreate),
                                   msgmap::Destroy(&CExtendedComboBox::OnDestroy),
                                   msgmap::ControlReflect(CBN_SELCHANGE, &CExtendedComboBox::OnSelChange),
                               }};
  return &map;
}

int CExtendedComboBox::OnCreate(LPCREATESTRUCT) {
  if (m_font.CreateFont(14, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial"))
    SetFont(&m_font);
  return 0;
}

void CExtendedComboBox::OnDestroy() {
  // The control has to stop using the font before it is deleted; FALSE skips a redraw of a window
  // that is going away.
  SetFont(nullptr, FALSE);
  m_font.DeleteObject();
}

void CExtendedComboBox::OnSelChange() {
  const int item = GetCurSel();
  // This covers both the first item, 0, and no selection, which is -1.
  if (item <= 0) return;
  CString path;
  GetLBText(item, path);
  if (path.IsEmpty()) return;
  if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(path);
}
