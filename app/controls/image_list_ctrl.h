// CImageListCtrl: the tile list of pictures, one picture a tile, from a file or a part of one, a
// picture resource of the program ("#<id>") or an in-memory bitmap, loaded when first shown.
#pragma once

#include <cstdint>

#include "app/controls/custom_list_ctrl.h"
#include "core/devices/device_image.h"
#include "core/devices/image_layer.h"
#include "core/foundations/array.h"
#include "core/styles/image_path.h"

class CImageListCtrl : public CCustomListCtrl {
  VZ_DECLARE_DYNAMIC(CImageListCtrl)

 public:
  // Loaded pictures kept; the oldest goes first.
  static constexpr int kCacheSize = 30;

  // ---- Items; each answers the new item's index, -1 when nothing was inserted ----
  // The record's text is the picture's path; a missing or empty text inserts nothing.
  int InsertItem(const LVITEMW* item, uint32_t offset, uint32_t length);
  int InsertItem(int index, const tagImagePath& path);
  int InsertItem(int index, const wchar_t* path, uint32_t offset, uint32_t length);
  // A copy of the bitmap, kept while its item lives, appended with the data as its item data.
  int AddBitmap(const _BITMAPHANDLE& bitmap, DWORD_PTR data);
  // With replace, the items after it move up in the grid at once. False for no such item.
  bool DeleteItem(int index, bool replace = false);
  // The first item with that picture, -1 for none.
  int FindItem(const tagImagePath& path) const;
  int FindItem(const wchar_t* path, uint32_t offset, uint32_t length) const;
  // Where the item's picture comes from; an empty path for no such item.
  const tagImagePath& GetItemPath(int index) const { return m_paths[index]; }
  // The last selected item's picture shared into image; false when none is selected or it cannot be had.
  bool GetSelectedImage(CDeviceImage& image);
  // No items, pictures or tile size.
  void Clear();
  // Appends the pictures (BMP, PNG, GIF, JPEG) of the folder and of the folders its shortcuts name, and
  // with descend of its subfolders; each folder and each picture file is taken once.
  void FillFromFolder(const wchar_t* path, bool descend);
  // A white 24-bit bitmap (the caller frees it) of the wanted size, else of a tile's content less 8
  // pixels each way; made only when both sides are positive, and 0 x 0 when that fails.
  void GetThumbnailCanvas(CSize& size, _BITMAPHANDLE& bitmap, const CSize* wanted);

  // ---- Drawing ----
  // The window colour over the preview; false for an item without a path.
  bool DrawItemBackground(CDC* dc, const CRect& client, const CRect& preview, int item) override;
  // The picture shrunk to fit, centred; false (the item is then deleted) when it cannot be had.
  bool DrawItemContent(CDC* dc, const CRect& client, const CRect& content, int item) override;
  // A frame in the highlight colour inside the tile.
  bool DrawItemSelection(CDC* dc, const CRect& client, const CRect& tile, int item) override;

 protected:
  // Items, paths and pictures go; the tile size stays.
  void RemoveAllPictures();

 private:
  // The item's picture: pinned, cached or loaded into the cache now; null when it has no path or the
  // picture is not there. A picture that cannot be decoded throws CDeviceImageException*.
  CDeviceImage* FindPicture(int item);
  // The item's path and its pinned picture go; the list item stays.
  void ForgetItem(int item);
  // Closes each picture before its slot is parked, so that no parked slot holds a picture.
  static void RemovePicture(ARRAY<CDeviceImage>& pictures, int index);

  ARRAY<CDeviceImage> m_cache;   // loaded from files and resources, oldest first
  ARRAY<CDeviceImage> m_pinned;  // made from bitmaps, one per such item
  ARRAY<tagImagePath> m_paths;   // one per item, in item order
};
