// LeadDCWrapper: a white image-layer picture of a given size with a memory context to draw on it, for
// rendering charts into pictures.
#pragma once

#include "core/devices/image_layer.h"

class CDC;

class LeadDCWrapper {
 public:
  // 24 bits per pixel, no reference context.
  LeadDCWrapper() = default;
  // The reference's depth, at most 24 bits per pixel (the reference is not owned).
  explicit LeadDCWrapper(CDC* reference);
  LeadDCWrapper(const LeadDCWrapper&) = delete;
  LeadDCWrapper& operator=(const LeadDCWrapper&) = delete;
  virtual ~LeadDCWrapper();

  // The context, drawing on a new white picture of the size (colour order 1); null when either cannot
  // be made, LastResult then telling the layer's answer. The wrapper owns both.
  HDC CreateDrawingDC(int width, int height);
  // The caller's handle becomes a copy of the picture (L_CopyBitmap); its result is also LastResult.
  int CopyTo(pBITMAPHANDLE target);
  int LastResult() const { return m_nLastResult; }

 private:
  int m_nBitsPerPixel = 24;
  HDC m_hMemoryDC = nullptr;
  _BITMAPHANDLE m_Bitmap;
  int m_nLastResult = kImageSuccess;
};
