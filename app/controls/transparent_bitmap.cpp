// The key colour becomes a mask that clears the background where the picture shows, and black in the
// picture, so the two blocks together leave the background only under the key colour.
#include "app/controls/transparent_bitmap.h"

#include "platform/mfc/image_resource.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"

BOOL CTransparentBitmap::LoadBitmap(UINT id, COLORREF key) {
  DeleteObject();
  HBITMAP loaded = LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  if (!loaded || !Attach(loaded)) return FALSE;
  BuildMask(key);
  return TRUE;
}

void CTransparentBitmap::BuildMask(COLORREF key) {
  BITMAP size{};
  m_mask.DeleteObject();
  if (!m_hObject || !GetBitmap(&size) || !m_mask.CreateBitmap(size.bmWidth, size.bmHeight, 1, 1, nullptr)) return;
  CDC picture, mask;
  picture.CreateCompatibleDC(nullptr);
  mask.CreateCompatibleDC(nullptr);
  CBitmap* oldPicture = picture.SelectObject(this);
  CBitmap* oldMask = mask.SelectObject(&m_mask);
  const COLORREF oldBack = picture.SetBkColor(key);
  mask.BitBlt(0, 0, size.bmWidth, size.bmHeight, &picture, 0, 0, SRCCOPY);
  const COLORREF oldText = picture.SetTextColor(RGB(255, 255, 255));
  picture.SetBkColor(RGB(0, 0, 0));
  picture.BitBlt(0, 0, size.bmWidth, size.bmHeight, &mask, 0, 0, SRCAND);
  picture.SetTextColor(oldText);
  picture.SetBkColor(oldBack);
  mask.SelectObject(oldMask);
  picture.SelectObject(oldPicture);
}

void CTransparentBitmap::Draw(CDC* dc, POINT topLeft, const RECT* source) {
  BITMAP size{};
  if (!dc || !m_hObject || !m_mask.m_hObject || !GetBitmap(&size)) return;
  const RECT part = source ? *source : RECT{0, 0, size.bmWidth, size.bmHeight};
  const int width = part.right - part.left, height = part.bottom - part.top;
  CDC picture, mask;
  picture.CreateCompatibleDC(dc);
  mask.CreateCompatibleDC(dc);
  CBitmap* oldMask = mask.SelectObject(&m_mask);
  // The mask's 0 bits take the text colour, which must be black for them to keep the picture's place.
  const COLORREF oldBack = dc->SetBkColor(RGB(255, 255, 255));
  const COLORREF oldText = dc->SetTextColor(RGB(0, 0, 0));
  dc->BitBlt(topLeft.x, topLeft.y, width, height, &mask, part.left, part.top, SRCAND);
  CBitmap* oldPicture = picture.SelectObject(this);
  dc->BitBlt(topLeft.x, topLeft.y, width, height, &picture, part.left, part.top, SRCPAINT);
  dc->SetTextColor(oldText);
  dc->SetBkColor(oldBack);
  picture.SelectObject(oldPicture);
  mask.SelectObject(oldMask);
}
