// The fill page's preview by fill kind, and Browse: a picture file chosen by the user, copied among
// the program's temporary files and added to the picture list.
#include <filesystem>

#include "app/format/prop_page_fill_graphic.h"
#include "app/controls/parent_paint_messages.h"
#include "app/format/format_page_lists.h"
#include "app/resources/resource_ids.h"
#include "app/shell/data_files.h"
#include "app/shell/file_copy.h"
#include "app/shell/temp_files.h"
#include "core/devices/device_image.h"
#include "platform/mfc/resources.h"
#include "platform/ui/message_box.h"

namespace {

constexpr uint8_t kWatermarkFade = 224;

// A copy of the file under a new temporary name with its extension, deleted with the other temporary
// files; the file's own path when no copy can be made.
CString TemporaryCopy(const CString& path) {
  const std::wstring extension = std::filesystem::path(path.GetString()).extension().wstring();
  const CString copy = GetUniqueTempFileName(extension.c_str(), true);
  if (copy.IsEmpty() || !CopyFileNew(path.GetString(), copy.GetString())) return path;
  return copy;
}

}  // namespace

LRESULT CPropPageFillGraphic::OnPaintPreview(WPARAM wParam, LPARAM lParam) {
  CDC* dc = PreviewDCOf(wParam);
  const RECT* area = PreviewRectOf(lParam);
  if (!dc || !area) return 0;
  const CRect rect(*area);
  switch (m_nFillKind) {
    case FILL_BIT_SOLID:
      dc->FillSolidRect(&rect, ButtonColor(m_ColorButton));
      break;
    case FILL_BIT_GRADIENT:
      PaintSelectedTile(m_GradientList, dc, rect);
      break;
    case FILL_BIT_PICTURE:
      if (m_bEmptyPicture && !m_bChanged[kPictureChanged]) break;
      try {
        CDeviceImage picture;
        picture.LoadFile(m_ImagePath);
        PaintFittedPicture(picture, dc, rect, m_bWatermark ? kWatermarkFade : 0);
      } catch (CDeviceImageException* e) {
        // A picture that cannot be had leaves the preview empty.
        e->Delete();
      }
      break;
    default:
      break;
  }
  return 0;
}

void CPropPageFillGraphic::OnBrowse() {
  try {
    const CString folder = ReadTilesFolder();
    const CString title = LoadStringResource(IDS_INSERT_PICTURE);
    const CString filter = LoadStringResource(IDS_PICTURE_FILTER);
    CString chosen;
    if (!CDeviceImage::BrowseFile(m_hWnd, folder.GetString(), filter.GetString(), title.GetString(), chosen, 0))
      return;
    WriteTilesFolder(std::filesystem::path(chosen.GetString()).parent_path().wstring().c_str());
    const CString used = TemporaryCopy(chosen);
    const int index = m_PictureList.InsertItem(m_PictureList.GetItemCount(), used.GetString(), 0, 0);
    if (index >= 0) {
      m_PictureList.SelectItem(index);
      m_PictureList.EnsureVisible(index, FALSE);
    }
    m_bChanged[kPictureChanged] = 1;
  } catch (CException* e) {
    e->ReportError(MB_ICONERROR);
    e->Delete();
  }
}
