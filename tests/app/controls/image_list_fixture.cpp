// The picture list tests' frame, pictures and painting.
#include "tests/app/controls/image_list_fixture.h"

#include "core/devices/convert_pix.h"
#include "platform/text/encoding.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/picture_bytes.h"

namespace controltest {
namespace {

// Makes one-colour pictures for the list and reads its painting back from memory instead of the
// screen. Rgb swaps COLORREF's byte order to 0xRRGGBB for the encoders, so RGB(220, 20, 20)
// becomes 0xDC1414. SetUp must have created the list before AddFile or PaintedColour is used.
uint32_t Rgb(COLORREF colour) { return (uint32_t(GetRValue(colour)) << 16) | (GetGValue(colour) << 8) | GetBValue(colour); }

}  // namespace

std::string SolidBmp(COLORREF colour) {
  return testing_support::Encoded(FIF_BMP, 2, 2, [colour](int, int) { return Rgb(colour); });
}

std::string SolidPng(COLORREF colour, int width, int height) {
  return testing_support::UnstatedPng(width, height, Rgb(colour));
}

_BITMAPHANDLE SolidBitmap(COLORREF colour, int width, int height) {
  _BITMAPHANDLE bitmap{};
  L_CreateBitmap(&bitmap, kBitmapHandleStamp, 1, width, height, 24, 0);
  if (HDC handle = L_CreateLeadDC(&bitmap)) {
    CDC dc;
    dc.Attach(handle);
    dc.FillSolidRect(0, 0, width, height, colour);
    // The handle is released by L_DeleteLeadDC, so the CDC must let go of it first.
    dc.Detach();
    L_DeleteLeadDC(handle);
  }
  return bitmap;
}

void ImageListFixture::SetUp() {
  ControlFrame::SetUp();
  if (IsSkipped()) return;
  ConvertPix::InitDC();
  ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 680, 180), m_frame, 100));
  m_list.SetTileSize(0.5, 0.5);
}

int ImageListFixture::AddFile(const std::string& name, const std::string& bytes) {
  m_folder.Put(name, bytes);
  // The byte count is part of the item's identity.
  return m_list.InsertItem(m_list.GetItemCount(), m_folder.Wide(name).c_str(), 0, static_cast<uint32_t>(bytes.size()));
}

COLORREF ImageListFixture::PaintedColour(int item) {
  // Taken before painting, since an item whose picture cannot be loaded leaves the list when
  // painted.
  const CRect content = m_list.GetItemContentRect(item);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CRect client;
  m_list.GetClientRect(&client);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CBitmap* old = dc.SelectObject(&picture);
  dc.FillSolidRect(&client, RGB(255, 255, 255));
  m_list.PaintItem(dc.m_hDC, item);
  const COLORREF shown = content.IsRectEmpty() ? RGB(255, 255, 255) : dc.GetPixel(content.CenterPoint().x, content.CenterPoint().y);
  // The bitmap is destroyed before the DC, being declared later, so it must be deselected first.
  dc.SelectObject(old);
  return shown;
}

}  // namespace controltest
