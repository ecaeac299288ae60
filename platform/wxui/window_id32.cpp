// X window ids of toolkit windows, both ways, through the drawing kit under the toolkit.
#include "platform/wxui/window_id32.h"

#include <wx/toplevel.h>
#include <wx/window.h>

extern "C" {
struct _GtkWidget;
struct _GdkWindow;
struct _GTypeInstance;
_GdkWindow* gtk_widget_get_window(_GtkWidget* widget);
unsigned long gdk_x11_window_get_type();
unsigned long gdk_x11_window_get_xid(_GdkWindow* window);
int g_type_check_instance_is_a(_GTypeInstance* instance, unsigned long type);
}

namespace wxui {

namespace {

HWND FindAmong(wxWindow* window, uint32_t id) {
  if (WindowId32Of(HandleOf(window)) == id) return HandleOf(window);
  for (wxWindow* child : window->GetChildren())
    if (HWND found = FindAmong(child, id)) return found;
  return nullptr;
}

}  // namespace

uint32_t WindowId32Of(HWND handle) {
  wxWindow* window = WxWindowOf(handle);
  if (!window || !window->GetHandle()) return 0;
  _GdkWindow* drawn = gtk_widget_get_window(reinterpret_cast<_GtkWidget*>(window->GetHandle()));
  // Another display's windows (Wayland) carry no X id.
  if (!drawn || !g_type_check_instance_is_a(reinterpret_cast<_GTypeInstance*>(drawn), gdk_x11_window_get_type()))
    return 0;
  return static_cast<uint32_t>(gdk_x11_window_get_xid(drawn));
}

HWND WindowOfId32(uint32_t id) {
  if (id == 0) return nullptr;
  for (wxWindow* top : wxTopLevelWindows)
    if (HWND found = FindAmong(top, id)) return found;
  return nullptr;
}

}  // namespace wxui
