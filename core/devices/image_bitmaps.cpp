// The image layer's handles: creating, copying, sizing, freeing, their drawing contexts and painting.
#include "core/devices/image_layer_private.h"

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_draw.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/objects.h"

namespace {

// Asks a temporary memory context rather than a window's; the answer becomes the resolution of
// pictures made by L_CreateBitmap.
int ScreenDpiX() {
  HDC screen = CreateCompatibleDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  DeleteDC(screen);
  return dpi;
}

// A new bitmap like the screen's of the size holding the source stretched smoothly over white; null
// when either cannot be had.
HBITMAP Resampled(HBITMAP source, int width, int height) {
  BITMAP b{};
  // Fills b with the source's real size, which the stretch below uses, so the caller's recorded
  // width and height play no part.
  if (!source || !GetObjectW(source, sizeof b, &b)) return nullptr;
  HBITMAP target = CreateCompatibleBitmap(nullptr, width, height);
  if (!target) return nullptr;
  HDC from = CreateCompatibleDC(nullptr), to = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFrom = SelectObject(from, source), oldTo = SelectObject(to, target);
  const RECT all{0, 0, width, height};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(to, &all, white);
  DeleteObject(white);
  // HALFTONE averages source pixels when shrinking, where the default mode would drop rows and
  // columns.
  SetStretchBltMode(to, HALFTONE);
  // A bitmap can be selected into only one context at a time, so a source still held by another
  // context gives a null oldFrom and counts as not drawn.
  const bool drawn = oldFrom && oldTo && StretchBlt(to, 0, 0, width, height, from, 0, 0, b.bmWidth, b.bmHeight, SRCCOPY);
  // Both bitmaps are deselected before the contexts go, because the caller deletes the source
  // afterwards and a selected bitmap cannot be deleted.
  SelectObject(from, oldFrom);
  SelectObject(to, oldTo);
  DeleteDC(from);
  DeleteDC(to);
  if (drawn) return target;
  DeleteObject(target);
  return nullptr;
}

void FreePalette(_BITMAPHANDLE& handle) {
  delete[] handle.m_pPalette;
  handle.m_pPalette = nullptr;
  handle.m_nColors = 0;
}

}  // namespace

// The target's earlier bitmap and palette are overwritten, not freed, so a target that owns any
// must go through L_FreeBitmap first.
int L_CopyBitmap(pBITMAPHANDLE target, pBITMAPHANDLE source, uint32_t structSize) {
  if (!target || !source) return kImageFailure;
  HBITMAP bitmap = imagelayer::DuplicateBitmap(source->m_hBitmap);
  *target = *source;
  target->m_nStructSize = structSize;
  // The struct assignment has just copied the source's two pointers; this line and the next
  // replace them with the target's own, otherwise freeing one handle would destroy the other's
  // picture.
  target->m_hBitmap = bitmap;
  target->m_pPalette = imagelayer::CopyPalette(source->m_pPalette, source->m_nColors);
  if (bitmap) return kImageSuccess;
  // With the bitmap already null, dropping the palette leaves the target owning nothing, though it
  // keeps the source's sizes and resolution.
  FreePalette(*target);
  return kImageFailure;
}

// The handle is written only after the bitmap exists, so a failure leaves it as it was. On success
// its former contents are overwritten without being freed.
int L_CreateBitmap(pBITMAPHANDLE handle, uint32_t structSize, int, int width, int height, int bitsPerPixel, int order) {
  if (!handle) return kImageFailure;
  HBITMAP bitmap = CreateCompatibleBitmap(nullptr, width, height);
  if (!bitmap) return kImageFailure;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, width, height};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &all, white);
  DeleteObject(white);
  SelectObject(dc, old);
  DeleteDC(dc);
  *handle = _BITMAPHANDLE{};
  handle->m_nStructSize = structSize;
  handle->m_hBitmap = bitmap;
  handle->m_nWidth = width;
  handle->m_nHeight = height;
  // The depth is only recorded here; the bitmap was made like the screen's whatever number was
  // asked for.
  handle->m_nBitsPerPixel = bitsPerPixel != 0 ? bitsPerPixel : 32;
  handle->m_nOrder = order;
  handle->m_nXResolution = handle->m_nYResolution = ScreenDpiX();
  return kImageSuccess;
}

// The new bitmap is complete before the old one is deleted, so a failure leaves the handle with
// its picture intact. Resolution and bits per pixel stay as they were.
int L_SizeBitmap(pBITMAPHANDLE handle, int width, int height, int) {
  if (!handle) return kImageFailure;
  HBITMAP resized = Resampled(handle->m_hBitmap, width, height);
  if (!resized) return kImageFailure;
  DeleteObject(handle->m_hBitmap);
  handle->m_hBitmap = resized;
  // Smooth stretching mixes colours that the old palette need not contain, so the palette no
  // longer describes the picture.
  FreePalette(*handle);
  handle->m_nWidth = width;
  handle->m_nHeight = height;
  return kImageSuccess;
}

void L_FreeBitmap(pBITMAPHANDLE handle) {
  if (!handle) return;
  if (handle->m_hBitmap) DeleteObject(handle->m_hBitmap);
  handle->m_hBitmap = nullptr;
  delete[] handle->m_pPalette;
  handle->m_pPalette = nullptr;
}

HDC L_CreateLeadDC(pBITMAPHANDLE handle) {
  BITMAP b{};
  if (!handle || !handle->m_hBitmap || !GetObjectW(handle->m_hBitmap, sizeof b, &b)) return nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return nullptr;
  // Fails if the bitmap is already selected elsewhere, for example in an earlier context from this
  // call that has not been deleted.
  if (!SelectObject(dc, handle->m_hBitmap)) {
    DeleteDC(dc);
    return nullptr;
  }
  SetStretchBltMode(dc, HALFTONE);
  handle->m_nStructSize = kBitmapHandleStamp;
  handle->m_nXResolution = handle->m_nYResolution = GetDeviceCaps(dc, LOGPIXELSX);
  // Overwrites the depth recorded at loading or creation. A handle marked 24 over a 32-bit bitmap
  // is marked 32 from here on, and PackedDib then writes 32-bit rows for it.
  handle->m_nBitsPerPixel = b.bmBitsPixel;
  return dc;
}

// Deleting the context releases the handle's bitmap without destroying it, so it can be selected,
// painted or freed again.
void L_DeleteLeadDC(HDC dc) {
  if (dc) DeleteDC(dc);
}

int L_PaintDC(HDC dc, pBITMAPHANDLE handle, const RECT* source, const RECT*, const RECT* target, const RECT*, DWORD rop) {
  if (!dc || !handle || !handle->m_hBitmap || !source || !target) return kImageFailure;
  HDC from = CreateCompatibleDC(nullptr);
  // Yields null while a context from L_CreateLeadDC still holds this bitmap, and the call then
  // reports failure without drawing.
  HGDIOBJ old = SelectObject(from, handle->m_hBitmap);
  const int mode = SetStretchBltMode(dc, HALFTONE);
  // Right and bottom edges are exclusive: a target from 10 to 110 is 100 units wide. The two clip
  // rectangles are not applied.
  const bool drawn = old && StretchBlt(dc, target->left, target->top, target->right - target->left,
                                       target->bottom - target->top, from, source->left, source->top,
                                       source->right - source->left, source->bottom - source->top, rop);
  // The context belongs to the caller, so its own stretching mode is put back.
  SetStretchBltMode(dc, mode);
  SelectObject(from, old);
  DeleteDC(from);
  return drawn ? kImageSuccess : kImageFailure;
}

int L_GetDisplayMode() { return kImageSuccess; }
int L_SetDisplayMode(unsigned, unsigned) { return kImageSuccess; }
int L_GetWMFResolution() { return kImageSuccess; }
int L_SetWMFResolution(int) { return kImageSuccess; }
