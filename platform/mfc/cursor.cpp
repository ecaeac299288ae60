// The standard cursors on the toolkit's stock shapes, and the pointer warped and read on the display.
#include "platform/mfc/cursor.h"

#include <map>

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

// Gives out cursor handles that point to static objects, one for each stock shape, so handles can
// be compared and need no freeing. Program ids are aliases to these same objects, entered by
// RegisterCursorResource and found by LoadCursor. SetCursor alone changes the remembered cursor.
struct HCURSOR__ {
  wxStockCursor stock;
};

namespace {

HCURSOR__ g_arrow{wxCURSOR_ARROW}, g_wait{wxCURSOR_WAIT}, g_sizeNwse{wxCURSOR_SIZENWSE},
    g_sizeWe{wxCURSOR_SIZEWE}, g_sizeNs{wxCURSOR_SIZENS}, g_hand{wxCURSOR_HAND};
// The wait cursor does not touch this, so GetCursor still answers the cursor set before it.
HCURSOR g_shown = nullptr;

HCURSOR StandardCursor(const wchar_t* id) {
  // The ids are numbers inside pointers, so they are compared as pointers and must not be read as
  // strings.
  if (id == IDC_ARROW) return &g_arrow;
  if (id == IDC_WAIT) return &g_wait;
  if (id == IDC_SIZENWSE) return &g_sizeNwse;
  if (id == IDC_SIZEWE) return &g_sizeWe;
  if (id == IDC_SIZENS) return &g_sizeNs;
  if (id == IDC_HAND) return &g_hand;
  return nullptr;
}

std::map<uintptr_t, HCURSOR>& ProgramCursors() {
  static std::map<uintptr_t, HCURSOR> cursors;
  return cursors;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE module, const wchar_t* id) {
  if (module) return nullptr;
  // Standard ids come first; a program cursor registered under one of them would not be found.
  if (HCURSOR standard = StandardCursor(id)) return standard;
  const auto found = ProgramCursors().find(reinterpret_cast<uintptr_t>(id));
  return found == ProgramCursors().end() ? nullptr : found->second;
}

void RegisterCursorResource(UINT id, const wchar_t* standard) {
  // An unknown shape leaves the id's earlier entry in place.
  if (HCURSOR cursor = StandardCursor(standard)) ProgramCursors()[id] = cursor;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = g_shown;
  g_shown = cursor;
  wxSetCursor(wxCursor(cursor ? cursor->stock : wxCURSOR_BLANK));
  return previous;
}

HCURSOR GetCursor() { return g_shown; }

BOOL SetCursorPos(int x, int y) {
  if (wxGetDisplayInfo().type != wxDisplayX11 || wxTopLevelWindows.empty()) return FALSE;
  wxWindow* window = wxTopLevelWindows.GetFirst()->GetData();
  // WarpPointer counts from the window's client area: with its origin at 100,50, the screen point
  // 130,90 becomes 30,40.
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

// The flag remembers whether a busy cursor was begun, so the destructor ends exactly that one even
// if the application object has gone by then.
CWaitCursor::CWaitCursor() : m_bShown(wxTheApp != nullptr) {
  if (m_bShown) wxBeginBusyCursor();
}
CWaitCursor::~CWaitCursor() {
  if (m_bShown) wxEndBusyCursor();
}
