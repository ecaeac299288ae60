// The standard cursors on the toolkit's stock shapes, and the pointer warped and read on the display.
#include "platform/mfc/cursor.h"

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

struct HCURSOR__ {
  wxStockCursor stock;
};

namespace {

HCURSOR__ g_arrow{wxCURSOR_ARROW}, g_wait{wxCURSOR_WAIT}, g_sizeNwse{wxCURSOR_SIZENWSE},
    g_sizeWe{wxCURSOR_SIZEWE}, g_sizeNs{wxCURSOR_SIZENS};
HCURSOR g_shown = nullptr;

}  // namespace

HCURSOR LoadCursor(HINSTANCE module, const wchar_t* id) {
  if (module) return nullptr;
  if (id == IDC_ARROW) return &g_arrow;
  if (id == IDC_WAIT) return &g_wait;
  if (id == IDC_SIZENWSE) return &g_sizeNwse;
  if (id == IDC_SIZEWE) return &g_sizeWe;
  if (id == IDC_SIZENS) return &g_sizeNs;
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = g_shown;
  g_shown = cursor;
  wxSetCursor(cursor ? wxCursor(cursor->stock) : wxNullCursor);
  return previous;
}

HCURSOR GetCursor() { return g_shown; }

BOOL SetCursorPos(int x, int y) {
  if (wxGetDisplayInfo().type != wxDisplayX11 || wxTopLevelWindows.empty()) return FALSE;
  wxWindow* window = wxTopLevelWindows.GetFirst()->GetData();
  const wxPoint client = window->ScreenToClient(wxPoint(x, y));
  window->WarpPointer(client.x, client.y);
  return TRUE;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  const wxPoint at = wxGetMousePosition();
  *point = {at.x, at.y};
  return TRUE;
}

CWaitCursor::CWaitCursor() : m_bShown(wxTheApp != nullptr) {
  if (m_bShown) wxBeginBusyCursor();
}
CWaitCursor::~CWaitCursor() {
  if (m_bShown) wxEndBusyCursor();
}
