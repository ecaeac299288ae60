// The drawing picture of LeadDCWrapper and its context.
#include "core/devices/lead_dc_wrapper.h"

#include <algorithm>

#include "platform/gdi/dc.h"

LeadDCWrapper::LeadDCWrapper(CDC* reference) {
  if (reference) m_nBitsPerPixel = std::min(reference->GetDeviceCaps(BITSPIXEL), 24);
}

LeadDCWrapper::~LeadDCWrapper() {
  L_DeleteLeadDC(m_hMemoryDC);
  L_FreeBitmap(&m_Bitmap);
}

HDC LeadDCWrapper::CreateDrawingDC(int width, int height) {
  // Every surface here is true colour, so there is no system palette to copy for shallow references.
  m_nLastResult = L_CreateBitmap(&m_Bitmap, kBitmapHandleStamp, 0, width, height, m_nBitsPerPixel, 1);
  if (m_nLastResult != kImageSuccess) return nullptr;
  m_hMemoryDC = L_CreateLeadDC(&m_Bitmap);
  if (!m_hMemoryDC) L_FreeBitmap(&m_Bitmap);
  return m_hMemoryDC;
}

int LeadDCWrapper::CopyTo(pBITMAPHANDLE target) {
  m_nLastResult = L_CopyBitmap(target, &m_Bitmap, kBitmapHandleStamp);
  return m_nLastResult;
}
