// The page control utilities: child controls made at run time from a table in dialog units, and groups
// of a dialog's controls shown, moved or resized by their ids.
#pragma once

#include <cstdint>

#include "core/foundations/array.h"
#include "platform/mfc/wnd.h"

// One control to make. The class names are those of dialog templates ("Button", "Static", "Edit",
// "ComboBox", "SysListView32", "SysTabControl32", ...).
struct ControlDescription {
  int32_t id;
  wchar_t className[256];
  wchar_t text[256];
  DWORD style;
  DWORD exStyle;  // nothing here reads it
  int32_t x, y, cx, cy;  // dialog units of the page's dialog
  CWnd* window;  // the object that is to own the new window; null for a plain window
};

// Makes the table's controls as children of page, in table order, each with the page's font and its
// text, and answers their handles. A row with a window object always adds its handle, null when the
// window could not be made; a plain row adds one only when its class made a window. The rectangles are
// mapped in the dialog units of page when it is a dialog, else of its parent.
ARRAY<HWND> CreateControlsFromTable(CWnd* page, const ControlDescription* table, int count);

// The child's window rectangle in the parent's client coordinates.
CRect PlaceInParent(const CWnd& parent, const CWnd& child);

// Each acts on the listed controls of dialog that exist and skips the other ids; sizes and offsets are in
// pixels. InflateDlgItems is ResizeDlgItems under another name.
void ShowDlgItems(CWnd* dialog, const int* ids, int count, int show);
void MoveDlgItems(CWnd* dialog, const int* ids, int count, int dx, int dy);
void ResizeDlgItems(CWnd* dialog, const int* ids, int count, int dw, int dh);
void InflateDlgItems(CWnd* dialog, const int* ids, int count, int a, int b);
