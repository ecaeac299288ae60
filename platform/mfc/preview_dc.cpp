// The preview DC: the printer measures, the screen shows, and the screen's mapping follows the
// printer's at the page's scale.
#include <cstdlib>
#include <limits>
#include <numeric>

#include "platform/mfc/preview_view.h"

namespace {

// Keeps two device contexts in step: mapping calls change the printer's, and MirrorMappingMode
// then rebuilds the screen's from it, scaled by the zoom ratio and the two resolutions and shifted
// by the page's offset. Every change of context, ratio, offset or mapping ends in that call, which
// does nothing until both contexts are set. The output context's state is saved on attaching and
// restored on release. SaveDC and RestoreDC keep paired levels for both contexts.
constexpr int64_t kLargestExtent = std::numeric_limits<int32_t>::max() / 2;

// A window and a viewport extent standing for the same scale, small enough for the mapping's integers.
void Fit(int64_t& window, int64_t& viewport) {
  // Dividing by the common factor keeps the ratio exact: 1200 and 96 share 48 and become 25 and 2.
  // Two zeros give 0, which the test below keeps from being a divisor.
  const int64_t common = std::gcd(window, viewport);
  if (common > 1) {
    window /= common;
    viewport /= common;
  }
  // Both are halved together, so the ratio holds except for the bits lost in rounding.
  while (std::llabs(window) > kLargestExtent || std::llabs(viewport) > kLargestExtent) {
    window /= 2;
    viewport /= 2;
  }
  if (window == 0) window = 1;
  if (viewport == 0) viewport = 1;
}

// Rounds to nearest, halves away from zero, for a positive den: 5 * 1 / 2 gives (5 + 1) / 2 = 3,
// and -5 gives -3.
int Scaled(int value, int64_t num, int64_t den) {
  const int64_t product = int64_t(value) * num;
  const int64_t half = den / 2;
  return static_cast<int>(product >= 0 ? (product + half) / den : (product - half) / den);
}

}  // namespace

// Puts the output context's state back; the printer's context is only forgotten, not deleted.
CPreviewDC::~CPreviewDC() {
  ReleaseOutputDC();
  m_hAttribDC = nullptr;
}

void CPreviewDC::SetAttribDC(HDC dc) {
  m_hAttribDC = dc;
  MirrorMappingMode();
}

void CPreviewDC::SetOutputDC(HDC dc) {
  ReleaseOutputDC();
  if (!dc) return;
  m_hDC = dc;
  // Mirroring overwrites this context's mapping, so its state is saved first for ReleaseOutputDC
  // to bring back.
  m_nSavedOutput = ::SaveDC(dc);
  MirrorMappingMode();
}

void CPreviewDC::ReleaseOutputDC() {
  if (!m_hDC) return;
  ::RestoreDC(m_hDC, m_nSavedOutput);
  m_hDC = nullptr;
  // The saved output levels belong to the context just released and mean nothing for the next one.
  m_saved.clear();
}

void CPreviewDC::SetScaleRatio(int numerator, int denominator) {
  m_nScaleNum = numerator;
  m_nScaleDen = denominator != 0 ? denominator : 1;
  MirrorMappingMode();
}

void CPreviewDC::SetTopLeftOffset(CSize offset) {
  m_sizeTopLeft = offset;
  MirrorMappingMode();
}

// Gives screen pixels per printer pixel as a fraction for each axis. At ratio 1:2 with a 96 dpi
// screen and a 600 dpi printer it is 96/1200, so 1200 printer pixels take 96 on screen. Without a
// printer resolution the screen's stands in, leaving the ratio alone.
void CPreviewDC::Scale(int64_t& numX, int64_t& denX, int64_t& numY, int64_t& denY) const {
  const int screenX = m_hDC ? ::GetDeviceCaps(m_hDC, LOGPIXELSX) : 96, screenY = m_hDC ? ::GetDeviceCaps(m_hDC, LOGPIXELSY) : 96;
  const int printerX = m_hAttribDC ? ::GetDeviceCaps(m_hAttribDC, LOGPIXELSX) : 0;
  const int printerY = m_hAttribDC ? ::GetDeviceCaps(m_hAttribDC, LOGPIXELSY) : 0;
  numX = int64_t(m_nScaleNum) * screenX;
  numY = int64_t(m_nScaleNum) * screenY;
  denX = int64_t(m_nScaleDen) * (printerX > 0 ? printerX : screenX);
  denY = int64_t(m_nScaleDen) * (printerY > 0 ? printerY : screenY);
}

// Scales only; the page's top-left offset is not added.
void CPreviewDC::PrinterDPtoScreenDP(LPPOINT point) const {
  int64_t numX = 1, denX = 1, numY = 1, denY = 1;
  Scale(numX, denX, numY, denY);
  point->x = Scaled(point->x, numX, denX);
  point->y = Scaled(point->y, numY, denY);
}

void CPreviewDC::MirrorMappingMode() {
  // With one context in both roles, mirroring would scale the very mapping it reads, again on each
  // call.
  if (!m_hDC || !m_hAttribDC || m_hDC == m_hAttribDC) return;
  POINT windowOrg{}, viewportOrg{};
  SIZE windowExt{1, 1}, viewportExt{1, 1};
  ::GetWindowOrgEx(m_hAttribDC, &windowOrg);
  ::GetViewportOrgEx(m_hAttribDC, &viewportOrg);
  ::GetWindowExtEx(m_hAttribDC, &windowExt);
  ::GetViewportExtEx(m_hAttribDC, &viewportExt);
  // MM_TEXT ignores its extents: one logical unit is one device pixel.
  if (::GetMapMode(m_hAttribDC) == MM_TEXT) windowExt = viewportExt = SIZE{1, 1};
  int64_t numX = 1, denX = 1, numY = 1, denY = 1;
  Scale(numX, denX, numY, denY);
  // Window extents take the denominator and viewport extents the numerator, so the printer's own
  // scale is multiplied by the fraction. The products are made in 64 bits and fitted to int
  // afterwards.
  int64_t windowX = int64_t(windowExt.cx) * denX, viewportX = int64_t(viewportExt.cx) * numX;
  int64_t windowY = int64_t(windowExt.cy) * denY, viewportY = int64_t(viewportExt.cy) * numY;
  Fit(windowX, viewportX);
  Fit(windowY, viewportY);
  ::SetMapMode(m_hDC, MM_ANISOTROPIC);
  ::SetWindowOrgEx(m_hDC, windowOrg.x, windowOrg.y, nullptr);
  ::SetWindowExtEx(m_hDC, static_cast<int>(windowX), static_cast<int>(windowY), nullptr);
  ::SetViewportExtEx(m_hDC, static_cast<int>(viewportX), static_cast<int>(viewportY), nullptr);
  ::SetViewportOrgEx(m_hDC, Scaled(viewportOrg.x, numX, denX) + m_sizeTopLeft.cx,
                     Scaled(viewportOrg.y, numY, denY) + m_sizeTopLeft.cy, nullptr);
}

// Like the origin and extent setters below, changes the printer's context, mirrors the result and
// returns the printer's previous value, so callers never see the screen's scaled numbers.
int CPreviewDC::SetMapMode(int mode) {
  const int previous = ::SetMapMode(m_hAttribDC, mode);
  MirrorMappingMode();
  return previous;
}

CPoint CPreviewDC::SetWindowOrg(int x, int y) {
  CPoint previous;
  ::SetWindowOrgEx(m_hAttribDC, x, y, &previous);
  MirrorMappingMode();
  return previous;
}

CPoint CPreviewDC::OffsetWindowOrg(int dx, int dy) {
  CPoint previous;
  ::OffsetWindowOrgEx(m_hAttribDC, dx, dy, &previous);
  MirrorMappingMode();
  return previous;
}

CPoint CPreviewDC::SetViewportOrg(int x, int y) {
  CPoint previous;
  ::SetViewportOrgEx(m_hAttribDC, x, y, &previous);
  MirrorMappingMode();
  return previous;
}

CPoint CPreviewDC::OffsetViewportOrg(int dx, int dy) {
  CPoint previous;
  ::OffsetViewportOrgEx(m_hAttribDC, dx, dy, &previous);
  MirrorMappingMode();
  return previous;
}

CSize CPreviewDC::SetWindowExt(int x, int y) {
  CSize previous;
  ::SetWindowExtEx(m_hAttribDC, x, y, &previous);
  MirrorMappingMode();
  return previous;
}

CSize CPreviewDC::SetViewportExt(int x, int y) {
  CSize previous;
  ::SetViewportExtEx(m_hAttribDC, x, y, &previous);
  MirrorMappingMode();
  return previous;
}

int CPreviewDC::SaveDC() {
  const int attribute = m_hAttribDC ? ::SaveDC(m_hAttribDC) : 0;
  const int output = m_hDC ? ::SaveDC(m_hDC) : 0;
  // The levels of the two contexts can differ, so they are kept as a pair; 0 marks a context that
  // was absent or not saved.
  m_saved.emplace_back(attribute, output);
  return attribute;
}

BOOL CPreviewDC::RestoreDC(int saved) {
  if (m_saved.empty()) return FALSE;
  // A negative index counts back from the last save, as for any DC.
  size_t index = m_saved.size();
  // With three saves, -1 picks index 2 and -4 is refused. A positive value is matched against the
  // printer's level, searching from the newest save.
  if (saved < 0) {
    if (static_cast<size_t>(-saved) > m_saved.size()) return FALSE;
    index = m_saved.size() - static_cast<size_t>(-saved);
  } else {
    while (index > 0 && m_saved[index - 1].first != saved) --index;
    if (index == 0) return FALSE;
    --index;
  }
  const auto [attribute, output] = m_saved[index];
  // Restoring a level also discards those saved after it, as the contexts themselves do.
  m_saved.resize(index);
  BOOL ok = TRUE;
  if (m_hDC && output) ok = ::RestoreDC(m_hDC, output);
  // The call stands before ok, so the printer is restored even when the output failed.
  if (m_hAttribDC && attribute) ok = ::RestoreDC(m_hAttribDC, attribute) && ok;
  // The ratio or offset may have changed since the save, so the restored screen mapping is
  // computed afresh.
  MirrorMappingMode();
  return ok;
}
