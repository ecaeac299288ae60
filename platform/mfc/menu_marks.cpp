// The style rule that leaves unchecked menu items without a mark. The toolkit hands out no style sheet
// of its own for menus, so the few drawing-kit calls needed are declared here.
#include "platform/mfc/menu_marks.h"

extern "C" {
struct _GtkCssProvider;
struct _GdkScreen;
struct _GError;
_GtkCssProvider* gtk_css_provider_new();
int gtk_css_provider_load_from_data(_GtkCssProvider* provider, const char* data, long length, _GError** error);
_GdkScreen* gdk_screen_get_default();
void gtk_style_context_add_provider_for_screen(_GdkScreen* screen, void* provider, unsigned priority);
void g_object_unref(void* object);
}

namespace {

// Above the theme's rules, below the user's own style sheet.
constexpr unsigned kApplicationPriority = 600;

constexpr const char kUncheckedMarkRule[] =
    "menuitem check:not(:checked) { -gtk-icon-source: none; background: none; background-image: none;"
    " border-color: transparent; box-shadow: none; }";

}  // namespace

namespace mfc_detail {

void HideUncheckedMenuMarks() {
  _GdkScreen* screen = gdk_screen_get_default();
  if (!screen) return;
  _GtkCssProvider* provider = gtk_css_provider_new();
  if (gtk_css_provider_load_from_data(provider, kUncheckedMarkRule, -1, nullptr)) {
    gtk_style_context_add_provider_for_screen(screen, provider, kApplicationPriority);
  }
  g_object_unref(provider);
}

}  // namespace mfc_detail
