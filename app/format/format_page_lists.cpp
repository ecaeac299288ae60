// Tile layout and preview painting shared by the fill and shadow pages.
#include "app/format/format_page_lists.h"

#include "app/controls/image_list_ctrl.h"
#include "app/controls/page_controls.h"
#include "app/controls/parent_paint_wnd.h"
#include "core/devices/convert_pix.h"
#include "core/devices/device_image.h"

// Prepares and paints what the format pages show of pictures: a preview window swapped in for the
// template's static, square list tiles, and an image drawn into the preview. Sizes go through
// ConvertPix from pixels to inches, the unit the tiles and images are given. The swap reads the
// static's place and visibility before destroying it, then reuses its id.
void TakeOverPreview(CParentPaintWnd& preview, CWnd& page, int id) {
  CWnd* placeholder = page.GetDlgItem(id);
  if (!placeholder) return;
  const CRect place = PlaceInParent(page, *placeholder);
  const DWORD style = WS_CHILD | (placeholder->IsWindowVisible() ? WS_VISIBLE : 0);
  placeholder->DestroyWindow();
  preview.Create(nullptr, L"", style, place, &page, static_cast<UINT>(id));
}

void SizeListTiles(CCustomListCtrl& list) {
  CRect client;
  list.GetClientRect(&client);
  // A list 3.2 inches wide gets one-inch tiles: three across, with a fifth of a tile to spare.
  const double side = ConvertPix::PixToInch(client.Width(), nullptr, ConvertPix::AXIS_X) / 3.2;
  list.SetTileSizeAndGrid(side, side);
}

void PaintSelectedTile(CImageListCtrl& list, CDC* dc, const CRect& rect) {
  CDeviceImage tile;
  if (!list.GetSelectedImage(tile)) return;
  tile.SetTileMode(TILE_NONE);
  tile.SetIntensity(0);
  // Gives the image its size in inches from the target rectangle, before it is painted there.
  tile = ConvertPix::PixToInch(rect, dc);
  tile.Paint(dc, rect, &rect, nullptr);
}

void PaintFittedPicture(CDeviceImage& picture, CDC* dc, const CRect& rect, uint8_t fade) {
  // A picture that is not open leaves the rectangle unpainted.
  if (!picture.IsOpen()) return;
  picture.SetTileMode(TILE_NONE);
  picture.Center(true);
  picture.MaintainAspectShrink(true);
  picture.SetIntensity(fade);
  picture = ConvertPix::PixToInch(rect, dc);
  picture.Paint(dc, rect, &rect, nullptr);
}
