// Where a shown popup menu stands on screen, and ending its wait. The toolkit keeps a shown menu in a
// window of its own that it does not hand out, so the few drawing-kit calls needed are declared here.
#include <wx/menu.h>

#include "platform/mfc/menu.h"
#include "platform/mfc/menu_private.h"

extern "C" {
struct _GdkWindow;
_GdkWindow* gtk_widget_get_window(GtkWidget* widget);
int gdk_window_get_origin(_GdkWindow* window, int* x, int* y);
int gdk_window_get_width(_GdkWindow* window);
int gdk_window_get_height(_GdkWindow* window);
struct _GtkMenuShell;
void gtk_menu_shell_cancel(_GtkMenuShell* shell);
}

namespace {

// The menu on screen while TrackPopupMenu waits for it, and the program's menu it shows.
wxMenu* g_shownPopup = nullptr;
const wxMenu* g_trackedPopup = nullptr;

}  // namespace

namespace mfc_detail {

void SetShownPopupMenu(wxMenu* shown, const wxMenu* tracked) {
  g_shownPopup = shown;
  g_trackedPopup = tracked;
}

bool IsInShownPopupMenu(const wxMenu* menu) {
  for (; menu && g_shownPopup; menu = menu->GetParent())
    if (menu == g_shownPopup) return true;
  return false;
}

}  // namespace mfc_detail

BOOL CMenu::GetMenuItemRect(int position, CRect& rect) const {
  if (!m_menu || m_menu != g_trackedPopup || !g_shownPopup || position < 0 || position >= GetMenuItemCount()) return FALSE;
  _GdkWindow* window = g_shownPopup->m_menu ? gtk_widget_get_window(g_shownPopup->m_menu) : nullptr;
  if (!window) return FALSE;
  int x = 0, y = 0;
  gdk_window_get_origin(window, &x, &y);
  const int width = gdk_window_get_width(window), height = gdk_window_get_height(window);
  const int count = GetMenuItemCount();
  // The items share the menu's height: the bounds of a run of them from the first to the last are the
  // menu's own.
  const int top = y + height * position / count, bottom = y + height * (position + 1) / count;
  rect = CRect(x, top, x + width, bottom);
  return TRUE;
}

void CMenu::EndMenu() {
  // Told to the menu itself, not typed: a key would go to whichever window holds the keyboard.
  if (!g_shownPopup || !g_shownPopup->m_menu) return;
  gtk_menu_shell_cancel(reinterpret_cast<_GtkMenuShell*>(g_shownPopup->m_menu));
}
