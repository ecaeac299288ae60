// The shell's icon functions on wxWidgets' images and the desktop's icon theme.
#include "platform/wxui/shell_icons.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <string>

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mimetype.h>

#include "platform/io/path_finder.h"
#include "platform/text/encoding.h"

namespace {

// Makes icons as plain pixel arrays and hands out their addresses as HICON handles. ExtractIconExW
// reads pictures from an icon file and SHGetFileInfoW gets a bitmap from the theme; both pass
// through IconOf, which scales and converts, and Keep, which files the result in the map behind
// Icons. CopyIcon adds a further entry there, and DestroyIcon removes one.
constexpr int kLargeIconSide = 32, kSmallIconSide = 16;

// Every icon made here, until DestroyIcon: the process owns what its callers keep.
std::map<const IconImage*, std::unique_ptr<IconImage>>& Icons() {
  static std::map<const IconImage*, std::unique_ptr<IconImage>> icons;
  return icons;
}

HICON Keep(std::unique_ptr<IconImage> icon) {
  // Taken before the move, which leaves icon null.
  const IconImage* handle = icon.get();
  Icons()[handle] = std::move(icon);
  return handle;
}

HICON IconOf(wxImage image, int side) {
  if (!image.IsOk()) return nullptr;
  // Rescaling affects only this by-value image, so ExtractIconExW can make both sizes from one
  // loaded picture.
  image.Rescale(side, side, wxIMAGE_QUALITY_HIGH);
  auto icon = std::make_unique<IconImage>();
  icon->width = side;
  icon->height = side;
  icon->pixels.resize(static_cast<size_t>(side) * side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const uint32_t alpha = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
      // One 32-bit value per pixel, alpha in the top byte, then red, green and blue: opaque red is
      // 0xFF FF 00 00.
      icon->pixels[static_cast<size_t>(y) * side + x] =
          alpha << 24 | uint32_t(image.GetRed(x, y)) << 16 | uint32_t(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y);
    }
  }
  return Keep(std::move(icon));
}

// The ".ico" file's path as found on this machine, empty for any other file.
std::string IconFilePath(const wchar_t* file) {
  if (!file) return {};
  const std::optional<std::string> found = io::FindPath(file);
  // Shorter paths cannot end in ".ico", and the substr start below would wrap around.
  if (!found || found->size() < 4) return {};
  std::string extension = found->substr(found->size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".ico" ? *found : std::string();
}

void EnsureIconHandler() {
  // wxImage takes ownership of the handler; the check keeps repeated calls from adding another.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
}

}  // namespace

UINT ExtractIconExW(const wchar_t* file, int index, HICON* large, HICON* small, UINT count) {
  const std::string path = IconFilePath(file);
  if (path.empty()) return 0;
  EnsureIconHandler();
  // A damaged file is no icon; the toolkit would say so in a message box.
  wxLogNull quiet;
  const int icons = wxImage::GetImageCount(wxString::FromUTF8(path), wxBITMAP_TYPE_ICO);
  if (index == -1) return static_cast<UINT>(std::max(icons, 0));
  if (index < 0) return 0;
  UINT made = 0;
  // Counts pictures, not handles: with 3 in the file, index 1 and count 5, pictures 1 and 2 are
  // made and the answer is 2. A picture that fails to load ends the run.
  for (int i = index; i < icons && made < count; ++i, ++made) {
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_ICO, i)) break;
    if (large) large[made] = IconOf(image, kLargeIconSide);
    if (small) small[made] = IconOf(image, kSmallIconSide);
  }
  return made;
}

HICON CopyIcon(HICON icon) {
  if (!icon) return nullptr;
  // The copy has its own pixels and handle, so it outlives the source and needs its own
  // DestroyIcon.
  return Keep(std::make_unique<IconImage>(*icon));
}

// Erasing the entry frees the pixels; a null handle has no entry and gives FALSE.
BOOL DestroyIcon(HICON icon) { return Icons().erase(icon) > 0 ? TRUE : FALSE; }

DWORD_PTR SHGetFileInfoW(const wchar_t* path, DWORD, SHFILEINFOW* info, UINT size, UINT flags) {
  if (!info || size < sizeof(SHFILEINFOW) || !path || !(flags & SHGFI_ICON)) return 0;
  *info = SHFILEINFOW{};
  const std::wstring name = path;
  const size_t dot = name.find_last_of(L'.');
  const size_t slash = name.find_last_of(L"/\\");
  // A dot before the last slash belongs to a folder: "a.d/readme" has no extension. info is
  // already cleared, so the answer is 1 with a null icon.
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return 1;
  wxLogNull quiet;
  // The manager hands over ownership of the file type, hence the unique_ptr.
  std::unique_ptr<wxFileType> type(
      wxTheMimeTypesManager->GetFileTypeFromExtension(wxString::FromUTF8(text::ToUtf8(name.substr(dot + 1)))));
  wxString mime;
  if (!type || !type->GetMimeType(&mime) || mime.empty()) return 1;
  // The desktop's icon theme names a type's icon after its MIME type: "text/html" is "text-html".
  mime.Replace("/", "-");
  const int side = (flags & SHGFI_SMALLICON) ? kSmallIconSide : kLargeIconSide;
  const wxBitmap bitmap = wxArtProvider::GetBitmap(wxArtID(mime), wxART_MENU, wxSize(side, side));
  if (bitmap.IsOk()) info->hIcon = IconOf(bitmap.ConvertToImage(), side);
  return 1;
}
