// CIconMenu's items: the toolkit's menu item with its picture.
#include "app/controls/icon_menu.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "platform/text/encoding.h"
#include "platform/wxui/wx_handles.h"

namespace {

wxBitmap BitmapOfIcon(const IconImage& icon) {
  wxImage image(icon.width, icon.height);
  image.InitAlpha();
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      const uint32_t argb = icon.pixels[static_cast<size_t>(y) * icon.width + x];
      image.SetRGB(x, y, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
      image.SetAlpha(x, y, argb >> 24);
    }
  }
  return wxBitmap(image);
}

}  // namespace

BOOL CIconMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text, HICON icon) {
  wxMenu* menu = GetWx();
  if (!menu) return FALSE;
  if (!icon || icon->width <= 0 || icon->height <= 0) return CMenu::InsertMenu(position, flags, id, text);
  const size_t at = std::min<size_t>(position, menu->GetMenuItemCount());
  auto* item = new wxMenuItem(menu, WxId(static_cast<UINT>(id)), wxString::FromUTF8(text::ToUtf8(text ? text : L"")));
  // The toolkit shows an item's picture only when it has it before it joins the menu.
  item->SetBitmap(BitmapOfIcon(*icon));
  menu->Insert(at, item);
  return TRUE;
}
