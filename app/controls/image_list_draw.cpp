// How the picture list paints a tile: the window colour behind, the picture fitted into the content
// rectangle, and the highlight frame of a selected tile.
#include "app/controls/image_list_ctrl.h"

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/win/system_metrics.h"

namespace {

constexpr double kFrameInches = 0.03;

}  // namespace

bool CImageListCtrl::DrawItemBackground(CDC* dc, const CRect& client, const CRect& preview, int item) {
  if (item < 0 || item >= m_paths.Length() || m_paths[item].m_Path.IsEmpty()) return false;
  const int saved = dc->SaveDC();
  dc->FillSolidRect(&preview, GetSysColor(COLOR_WINDOW));
  dc->RestoreDC(saved);
  return true;
}

bool CImageListCtrl::DrawItemContent(CDC* dc, const CRect& client, const CRect& content, int item) {
  try {
    CDeviceImage* picture = FindPicture(item);
    if (picture) {
      picture->Stretch(true);
      picture->Center(true);
      picture->MaintainAspectShrink(true);
      picture->SetBicubicMode(false);
      *picture = ConvertPix::PixToInch(content, dc);
      picture->Paint(dc, client, &client, nullptr);
      return true;
    }
  } catch (CDeviceImageException* e) {
    // A damaged picture is no error to show: its tile goes, as a missing file's does.
    e->Delete();
  }
  // The list deletes the item now; its path goes with it, so the paths keep to the items.
  ForgetItem(item);
  return false;
}

bool CImageListCtrl::DrawItemSelection(CDC* dc, const CRect& client, const CRect& tile, int item) {
  const int width = ConvertPix::InchToPix(kFrameInches, dc, ConvertPix::AXIS_X);
  CPen pen(PS_SOLID, width, GetSysColor(COLOR_HIGHLIGHT));
  const int saved = dc->SaveDC();
  dc->SelectObject(&pen);
  dc->SelectStockObject(NULL_BRUSH);
  CRect frame = tile;
  frame.right -= width + 1;
  frame.bottom -= width + 1;
  dc->Rectangle(&frame);
  dc->RestoreDC(saved);
  return true;
}
