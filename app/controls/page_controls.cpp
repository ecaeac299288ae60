// The page control utilities: making controls from a table and adjusting groups of dialog controls.
#include "app/controls/page_controls.h"

#include <wx/window.h>

#include "platform/mfc/button.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/control_factory.h"
#include "platform/mfc/dialog.h"

namespace {

// The dialog whose units the page's tables are written in: the page, else its parent.
const CDialog* DialogOfPage(CWnd* page) {
  if (page->IsKindOf(RUNTIME_CLASS(CDialog))) return static_cast<const CDialog*>(page);
  CWnd* parent = page->GetParent();
  return parent && parent->IsKindOf(RUNTIME_CLASS(CDialog)) ? static_cast<const CDialog*>(parent) : nullptr;
}

HWND CreateDescribedControl(CWnd* page, const ControlDescription& row, const CRect& place, const wxFont& font) {
  if (row.window) {
    // Buttons and combo boxes are the toolkit's own controls, which only their classes' Create makes;
    // the general window Create would give a plain window that neither clicks nor lists.
    const UINT id = static_cast<UINT>(row.id);
    if (row.window->IsKindOf(RUNTIME_CLASS(CButton)))
      static_cast<CButton*>(row.window)->Create(L"", row.style, place, page, id);
    else if (row.window->IsKindOf(RUNTIME_CLASS(CComboBox)))
      static_cast<CComboBox*>(row.window)->Create(row.style, place, page, id);
    else
      row.window->CreateEx(row.exStyle, row.className, L"", row.style, place, page, id);
    return row.window->m_hWnd;
  }
  DialogItemTemplate item;
  item.className = row.className;
  item.id = row.id;
  item.style = row.style;
  item.exStyle = row.exStyle;
  wxWindow* made = CreateTemplateControl(page->GetWx(), item, place, font);
  return made ? HandleOf(made) : nullptr;
}

template <class Change>
void ChangeDlgItems(CWnd* dialog, const int* ids, int count, Change change) {
  if (!dialog || !ids) return;
  for (int i = 0; i < count; ++i) {
    if (CWnd* control = dialog->GetDlgItem(ids[i])) change(*control, PlaceInParent(*dialog, *control));
  }
}

}  // namespace

CRect PlaceInParent(const CWnd& parent, const CWnd& child) {
  CRect place;
  child.GetWindowRect(&place);
  CPoint topLeft = place.TopLeft();
  parent.ScreenToClient(&topLeft);
  return CRect(topLeft, place.Size());
}

ARRAY<HWND> CreateControlsFromTable(CWnd* page, const ControlDescription* table, int count) {
  ARRAY<HWND> made;
  if (!page || !page->m_hWnd || !table) return made;
  const wxFont font = page->GetWx()->GetFont();
  const CDialog* dialog = DialogOfPage(page);
  for (int i = 0; i < count; ++i) {
    const ControlDescription& row = table[i];
    CRect place(row.x, row.y, row.x + row.cx, row.y + row.cy);
    if (dialog) dialog->MapDialogRect(&place);
    const HWND window = CreateDescribedControl(page, row, place, font);
    if (window || row.window) made.Insert(window);
    // Only the row's own window takes its font and text: a row that made nothing leaves the one before.
    if (!window) continue;
    CWnd* control = CWnd::FromHandle(window);
    control->GetWx()->SetFont(font);
    control->SetWindowText(row.text);
  }
  return made;
}

void ShowDlgItems(CWnd* dialog, const int* ids, int count, int show) {
  ChangeDlgItems(dialog, ids, count, [show](CWnd& control, const CRect&) { control.ShowWindow(show); });
}

void MoveDlgItems(CWnd* dialog, const int* ids, int count, int dx, int dy) {
  ChangeDlgItems(dialog, ids, count, [dx, dy](CWnd& control, const CRect& place) {
    control.SetWindowPos(nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOSIZE);
  });
}

void ResizeDlgItems(CWnd* dialog, const int* ids, int count, int dw, int dh) {
  ChangeDlgItems(dialog, ids, count, [dw, dh](CWnd& control, const CRect& place) {
    control.SetWindowPos(nullptr, 0, 0, place.Width() + dw, place.Height() + dh,
                         SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOMOVE);
  });
}

void InflateDlgItems(CWnd* dialog, const int* ids, int count, int a, int b) { ResizeDlgItems(dialog, ids, count, a, b); }
