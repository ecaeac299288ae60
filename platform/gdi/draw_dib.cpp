// DrawDib over the block transfers: the caller's DIB goes through a section of its own format.
#include "platform/gdi/draw_dib.h"

#include <cstring>
#include <unordered_set>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/objects.h"

// A session holds nothing here: every draw stands alone.
struct drawdib_session {};

namespace {

// The set of live handles, created on first use. The other calls look a handle up here by its
// pointer value, so an unknown or closed one is turned away without being dereferenced.
std::unordered_set<HDRAWDIB>& OpenSessions() {
  static std::unordered_set<HDRAWDIB> open;
  return open;
}

// The picture's extent for -1.
int Extent(int asked, LONG picture) { return asked == -1 ? static_cast<int>(picture) : asked; }

}  // namespace

HDRAWDIB DrawDibOpen() {
  auto* session = new drawdib_session;
  OpenSessions().insert(session);
  return session;
}

BOOL DrawDibClose(HDRAWDIB dd) {
  // erase answers 0 for a null, unknown or already closed handle, so delete runs once per session.
  if (!OpenSessions().erase(dd)) return FALSE;
  delete dd;
  return TRUE;
}

BOOL DrawDibDraw(HDRAWDIB dd, HDC dc, int x, int y, int width, int height, const BITMAPINFOHEADER* header,
                 const void* bits, int sx, int sy, int swidth, int sheight, UINT) {
  if (!OpenSessions().count(dd) || !header || !bits) return FALSE;
  void* sectionBits = nullptr;
  HBITMAP section = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS, &sectionBits,
                                     nullptr, 0);
  if (!section) return FALSE;
  DIBSECTION described{};
  GetObjectW(section, sizeof described, &described);
  // The length comes from the section's own description, since a caller's BI_RGB header may carry
  // a biSizeImage of 0; bits must hold that many bytes.
  std::memcpy(sectionBits, bits, described.dsBmih.biSizeImage);
  const LONG w = described.dsBm.bmWidth, h = described.dsBm.bmHeight;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ previous = SelectObject(memory, section);
  const int mode = SetStretchBltMode(dc, COLORONCOLOR);
  // A failed selection skips the transfer but still reaches the clean-up below.
  const BOOL drawn = previous && StretchBlt(dc, x, y, Extent(width, w), Extent(height, h), memory, sx, sy,
                                            Extent(swidth, w), Extent(sheight, h), SRCCOPY);
  if (mode) SetStretchBltMode(dc, mode);
  // The section has to leave the memory context first, as a selected bitmap cannot be deleted.
  if (previous) SelectObject(memory, previous);
  DeleteDC(memory);
  DeleteObject(section);
  return drawn;
}
