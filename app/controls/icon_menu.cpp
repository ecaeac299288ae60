// CIconMenu's items: the toolkit's menu items with their pictures, and the prompts they show while
// highlighted.
#include "app/controls/icon_menu.h"

#include <algorithm>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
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
  // Menus show their pictures at 16 x 16.
  if (icon.width != 16 || icon.height != 16) image.Rescale(16, 16, wxIMAGE_QUALITY_HIGH);
  return wxBitmap(image);
}

// The text before the first line feed, and the rest after it.
std::pair<std::wstring, std::wstring> SplitAtLineFeed(const CString& text) {
  const std::wstring all(text.GetString());
  const size_t feed = all.find(L'\n');
  if (feed == std::wstring::npos) return {all, L""};
  return {all.substr(0, feed), all.substr(feed + 1)};
}

}  // namespace

BOOL CIconMenu::InsertMenu(UINT position, UINT flags, UINT_PTR id, const wchar_t* text, HICON icon) {
  wxMenu* menu = GetWx();
  if (!menu) return FALSE;
  m_items.push_back({CString(text ? text : L""), icon, id});
  ListenForHighlights();
  const std::wstring shown = SplitAtLineFeed(m_items.back().text).first;
  if (!icon || icon->width <= 0 || icon->height <= 0) return CMenu::InsertMenu(position, flags, id, shown.c_str());
  const size_t at = std::min<size_t>(position, menu->GetMenuItemCount());
  auto* item = new wxMenuItem(menu, WxId(static_cast<UINT>(id)), wxString::FromUTF8(text::ToUtf8(shown)));
  // The toolkit shows an item's picture only when it has it before it joins the menu.
  item->SetBitmap(BitmapOfIcon(*icon));
  menu->Insert(at, item);
  return TRUE;
}

CString CIconMenu::PromptOf(UINT_PTR id) const {
  // A menu made again keeps the earlier menus' items before its own.
  const auto found = std::find_if(m_items.rbegin(), m_items.rend(), [id](const Item& item) { return item.id == id; });
  return found == m_items.rend() ? CString() : CString(SplitAtLineFeed(found->text).second.c_str());
}

void CIconMenu::ListenForHighlights() {
  wxMenu* menu = GetWx();
  // The mark tells a menu already listening from a new one made in its place.
  if (menu->GetClientData() == this) return;
  menu->SetClientData(this);
  menu->Bind(wxEVT_MENU_HIGHLIGHT, [this](wxMenuEvent& e) {
    e.Skip();
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!frame) return;
    // The toolkit reports -1 when the pointer leaves every item.
    frame->SetMessageText(e.GetMenuId() == wxID_NONE ? CString() : PromptOf(IdOfWx(e.GetMenuId())));
  });
}
