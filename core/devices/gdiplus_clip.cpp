// The GDI+ helpers' stack of saved clip regions: selecting a GDI+ region or path as clipping and
// putting the saved clipping back.
#include "core/devices/gdiplus_helpers.h"

#include "platform/gdi/dc.h"

// A constant-initialised stack: nothing runs at load but its release at exit. A pairing left open at exit
// leaves its saved regions to the process's end.
constinit ARRAY<CGdiPlus::REGION_INFO> CGdiPlus::m_RegionStack;

namespace {

CGdiPlus::REGION_INFO SavedClip(HDC dc) {
  CGdiPlus::REGION_INFO info;
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  info.nResult = ::GetClipRgn(dc, region);
  if (info.nResult == 1) info.hRgn = region;
  else ::DeleteObject(region);
  return info;
}

// Takes the top entry off the stack and selects it into dc (no region: no clipping; a failed read:
// nothing); false when the stack is empty.
bool RestoreTop(HDC dc) {
  ARRAY<CGdiPlus::REGION_INFO>& stack = CGdiPlus::m_RegionStack;
  if (stack.Length() == 0) return false;
  const CGdiPlus::REGION_INFO info = stack[stack.Length() - 1];
  stack.Remove(stack.Length() - 1);
  if (info.nResult >= 0) ::SelectClipRgn(dc, info.hRgn);
  if (info.hRgn) ::DeleteObject(info.hRgn);
  return true;
}

}  // namespace

void CGdiPlus::SelectClippingRegion(CDC* dc, Gdiplus::Region* region, int mode) {
  if (!dc || !region) return;
  m_RegionStack.Insert(SavedClip(dc->m_hDC));
  m_RegionStack.Insert(SavedClip(dc->m_hAttribDC));
  Gdiplus::Graphics graphics(dc->m_hDC);
  Prep(dc, &graphics);
  // An infinite region has no handle: intersecting with it changes nothing, copying it clears clipping.
  CRgn pixels;
  pixels.Attach(region->GetHRGN(&graphics));
  dc->SelectClipRgn(pixels.GetSafeHandle() ? &pixels : nullptr, mode);
}

void CGdiPlus::SelectClippingRegion(CDC* dc, Gdiplus::GraphicsPath* path, int mode) {
  if (!path) return;
  Gdiplus::Region region(path);
  SelectClippingRegion(dc, &region, mode);
}

void CGdiPlus::RestoreClippingRegion(CDC* dc) {
  if (!dc || !RestoreTop(dc->m_hAttribDC)) return;
  RestoreTop(dc->m_hDC);
}
