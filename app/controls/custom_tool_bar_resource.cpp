// The toolbar base's buttons and pictures from a toolbar resource: its version, picture size, button
// count and the buttons' ids, little-endian 16-bit values.
#include "app/controls/custom_tool_bar.h"

#include <optional>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/win/read_write_exception.h"

namespace {

// Replaces a toolbar's buttons and pictures with those of one resource. The record is parsed
// completely before the bar is touched, so a missing or bad one leaves the old buttons in place.
// After that the buttons are swapped, the sizes set and up to three picture lists filled, each on
// its own.
struct ToolBarResource {
  CSize picture;
  std::vector<int> ids;  // 0 for a separator
};

// Nothing for a record cut short, without buttons or without a picture size.
std::optional<ToolBarResource> ReadToolBarResource(std::span<const uint8_t> data) {
  try {
    bytes::ByteReader reader(data.data(), data.size());
    reader.U16();  // the version
    ToolBarResource resource;
    resource.picture.cx = reader.U16();
    resource.picture.cy = reader.U16();
    const uint16_t count = reader.U16();
    if (count == 0 || resource.picture.cx == 0 || resource.picture.cy == 0) return std::nullopt;
    // A record that counts five ids but holds four makes the reader throw, and the ids read so far
    // are dropped.
    for (uint16_t i = 0; i < count; ++i) resource.ids.push_back(reader.U16());
    return resource;
  } catch (CReadWriteException* e) {
    // The exception is caught by pointer, so it has to be freed here.
    e->Delete();
    return std::nullopt;
  }
}

}  // namespace

BOOL CCustomToolBar::LoadToolBar(const wchar_t* resource, const wchar_t* disabledBitmap, const wchar_t* hotBitmap) {
  const std::optional<ToolBarResource> read =
      ReadToolBarResource(res::FindResourceData(AfxGetInstanceHandle(), resource, RT_TOOLBAR));
  if (!read) return FALSE;
  std::vector<TBBUTTON> buttons;
  int image = 0;
  for (int id : read->ids) {
    // Separators use up no picture: ids 100, 0, 101 give pictures 0 and 1 to the two buttons.
    if (id == 0) buttons.push_back({kToolBarSeparatorWidth, 0, 0, TBSTYLE_SEP, {}, 0, 0});
    else buttons.push_back({image++, id, TBSTATE_ENABLED, TBSTYLE_BUTTON, {}, 0, 0});
  }
  while (m_ctrl.GetButtonCount() > 0) m_ctrl.DeleteButton(0);
  m_ctrl.AddButtons(static_cast<int>(buttons.size()), buttons.data());
  // Pictures of 16 by 15 give buttons of 23 by 22.
  m_ctrl.SetButtonSize(CSize(read->picture.cx + 7, read->picture.cy + 7));
  m_ctrl.SetBitmapSize(read->picture);
  const int grow = static_cast<int>(read->ids.size());
  auto fill = [&](const wchar_t* name, CImageList& images) {
    CBitmap strip;
    // A null name fails here and leaves its list as it was.
    if (!LoadBitmap(name, strip)) return false;
    FillImageList(images, strip, read->picture, grow);
    return true;
  };
  bool any = false;
  // The normal pictures come from the bitmap with the toolbar resource's own name.
  if (fill(resource, m_normalImages)) {
    m_ctrl.SetImageList(&m_normalImages);
    any = true;
  }
  if (fill(disabledBitmap, m_disabledImages)) {
    m_ctrl.SetDisabledImageList(&m_disabledImages);
    any = true;
  }
  if (fill(hotBitmap, m_hotImages)) {
    m_ctrl.SetHotImageList(&m_hotImages);
    any = true;
  }
  // FALSE here means that no pictures were set; the new buttons are in place all the same.
  return any;
}
