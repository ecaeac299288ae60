// The picture list's items: their paths, the pinned pictures of bitmap items, the cache of loaded
// pictures and the canvas the preview lists draw on.
#include "app/controls/image_list_ctrl.h"

#include <cwchar>

#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"

// Ties each list item to the path of its picture and loads the picture when it is asked for.
// m_paths runs parallel to the list's items, so inserting and deleting must change both together.
// FindPicture looks a path up in m_pinned, then in m_cache, and loads it into the cache if neither
// has it. Pinned pictures come from AddBitmap and have no file to load again, so they stay until
// their item goes, while cached ones may be dropped and reloaded.
VZ_IMPLEMENT_DYNAMIC(CImageListCtrl, CCustomListCtrl)

namespace {

constexpr int kCanvasShrink = 8;  // pixels a canvas is smaller than a tile's content each way

// "#<id>": the program's picture resource of that number; 0 for any other path.
UINT ResourceNumber(const CString& path) {
  if (path.GetLength() < 2 || path[0] != L'#') return 0;
  wchar_t* end = nullptr;
  const unsigned long number = std::wcstoul(path.GetString() + 1, &end, 10);
  // "#120" gives 120, while "#12.png", "#0" and "#70000" give 0 and are treated as file paths. The
  // upper limit is the 16 bits that MAKEINTRESOURCEW can carry.
  return *end == L'\0' && number > 0 && number <= 0xFFFF ? static_cast<UINT>(number) : 0;
}

}  // namespace

int CImageListCtrl::InsertItem(const LVITEMW* item, uint32_t offset, uint32_t length) {
  if (!item || !(item->mask & LVIF_TEXT) || !item->pszText || !*item->pszText) return -1;
  // The path goes in before the list item, so the item has its path from the start; if the list
  // refuses the item, the path is taken out again to keep the two in step.
  const int slot = m_paths.Insert(tagImagePath(item->pszText, offset, length, 0, 0), item->iItem);
  // The toolkit sizes a tile by its label and its picture: the item shows no text, only the image
  // list's one picture, of the tile's size.
  LVITEMW shown = *item;
  shown.pszText = L"";
  shown.mask |= LVIF_IMAGE;
  shown.iImage = 0;
  const int index = CListCtrl::InsertItem(&shown);
  if (index < 0) {
    m_paths.Remove(slot);
    return -1;
  }
  SetTileSize(GetTileWidth(), GetTileHeight());
  PlaceItem(index);
  return index;
}

int CImageListCtrl::InsertItem(int index, const tagImagePath& path) {
  return InsertItem(index, path.m_Path.GetString(), path.m_nOffset, path.m_nLength);
}

int CImageListCtrl::InsertItem(int index, const wchar_t* path, uint32_t offset, uint32_t length) {
  LVITEMW item;
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = path;
  return InsertItem(&item, offset, length);
}

int CImageListCtrl::AddBitmap(const _BITMAPHANDLE& bitmap, DWORD_PTR data) {
  // The bitmap is loaded straight into its slot. If the load or the insertion fails, the slot is
  // removed, so no pinned picture is left without an item.
  const int pin = m_pinned.InsertNULL();
  CDeviceImage& picture = m_pinned[pin];
  try {
    picture.LoadFromHandle(bitmap);
  } catch (CDeviceImageException* e) {
    e->Delete();
  }
  const LeadImage* made = picture.GetImage();
  // The item takes the path the picture reports for itself; that path is how FindPicture and
  // ForgetItem find the pinned picture later.
  const int index = made ? InsertItem(GetItemCount(), made->m_Path) : -1;
  if (index < 0) {
    RemovePicture(m_pinned, pin);
    return -1;
  }
  SetItemData(index, data);
  return index;
}

void CImageListCtrl::ForgetItem(int item) {
  // A reference into m_paths, so the entry may be removed only after the search below has finished
  // with it.
  const tagImagePath& path = m_paths[item];
  for (int i = 0; i < m_pinned.Length(); ++i) {
    const LeadImage* pinned = m_pinned[i].GetImage();
    if (!pinned || pinned->m_Path != path) continue;
    RemovePicture(m_pinned, i);
    break;
  }
  m_paths.Remove(item);
}

bool CImageListCtrl::DeleteItem(int index, bool replace) {
  if (index < 0 || index >= m_paths.Length()) return false;
  // Cached pictures are left alone here; they go when the cache needs room or everything is
  // cleared.
  ForgetItem(index);
  CListCtrl::DeleteItem(index);
  if (replace) PlaceItems();
  return true;
}

int CImageListCtrl::FindItem(const tagImagePath& path) const {
  for (int i = 0; i < m_paths.Length(); ++i)
    if (m_paths[i] == path) return i;
  return -1;
}

int CImageListCtrl::FindItem(const wchar_t* path, uint32_t offset, uint32_t length) const {
  return FindItem(tagImagePath(path ? path : L"", offset, length, 0, 0));
}

void CImageListCtrl::RemovePicture(ARRAY<CDeviceImage>& pictures, int index) {
  pictures[index].CloseFile();
  pictures.Remove(index);
}

void CImageListCtrl::RemoveAllPictures() {
  // Without a window there are no list items to delete, but paths and pictures are still released.
  if (m_hWnd) DeleteAllItems();
  m_paths.Clear();
  while (m_cache.Length() > 0) RemovePicture(m_cache, m_cache.Length() - 1);
  while (m_pinned.Length() > 0) RemovePicture(m_pinned, m_pinned.Length() - 1);
}

void CImageListCtrl::Clear() {
  RemoveAllPictures();
  Reset();
}

CDeviceImage* CImageListCtrl::FindPicture(int item) {
  if (item < 0 || item >= m_paths.Length() || m_paths[item].m_Path.IsEmpty()) return nullptr;
  tagImagePath& path = m_paths[item];
  for (ARRAY<CDeviceImage>* pictures : {&m_pinned, &m_cache})
    for (int i = 0; i < pictures->Length(); ++i) {
      CDeviceImage& picture = (*pictures)[i];
      if (picture.GetImage() && picture.GetImage()->m_Path == path) return &picture;
    }
  // With 30 pictures held, the one at index 0 is closed and the new one makes 30 again. A hit does
  // not move its entry, so the order is that of loading, not of last use. A returned pointer
  // should be used at once, as a later call may remove its picture.
  if (m_cache.Length() >= kCacheSize) RemovePicture(m_cache, 0);
  CDeviceImage loaded;
  const UINT resource = ResourceNumber(path.m_Path);
  const bool done = resource ? loaded.LoadFile(AfxGetInstanceHandle(), MAKEINTRESOURCEW(resource))
                             : loaded.LoadFile(path.m_Path.GetString(), path.m_nOffset, path.m_nLength, 0, 0);
  if (!done || !loaded.IsOpen()) return nullptr;
  // The stored path takes the form the loaded picture reports, so the next lookup matches the
  // cached entry instead of loading again.
  path = loaded.GetImage()->m_Path;
  return &m_cache[m_cache.Insert(loaded)];
}

bool CImageListCtrl::GetSelectedImage(CDeviceImage& image) {
  CDeviceImage* picture = nullptr;
  try {
    // With nothing selected the index is negative and FindPicture returns null. A picture that
    // fails to decode also ends as false, with image unchanged.
    picture = FindPicture(GetLastSelectedItem());
  } catch (CDeviceImageException* e) {
    e->Delete();
  }
  if (!picture) return false;
  image = *picture;
  return true;
}

void CImageListCtrl::GetThumbnailCanvas(CSize& size, _BITMAPHANDLE& bitmap, const CSize* wanted) {
  // A content area of 104 x 84 gives a canvas of 96 x 76; a wanted size is used as it is.
  size = wanted ? *wanted : GetContentSize() - CSize(kCanvasShrink, kCanvasShrink);
  // The bitmap is not touched here, so the caller must check that both sides are positive before
  // using it.
  if (size.cx <= 0 || size.cy <= 0) return;
  if (L_CreateBitmap(&bitmap, kBitmapHandleStamp, 1, size.cx, size.cy, 24, 0) != kImageSuccess) size = CSize(0, 0);
}
