// Image-layer pictures to and from the clipboard as packed DIBs.
#include <cstring>

#include "core/devices/image_layer_private.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/objects.h"
#include "platform/ui/clipboard.h"

namespace {

// The handle's picture as a bottom-up DIB of 32 bits (for a 32-bit picture) or 24, its palette as the
// colour table; empty when the rows cannot be read.
std::vector<uint8_t> PackedDib(const _BITMAPHANDLE& handle) {
  BITMAP b{};
  if (!handle.m_hBitmap || !GetObjectW(handle.m_hBitmap, sizeof b, &b)) return {};
  // Caps the table at 256 entries, so a count of 300 writes 256; without a palette the table is
  // empty whatever the count says.
  const int colors = handle.m_pPalette ? std::min(handle.m_nColors, 256) : 0;
  const unsigned ppmX = imagelayer::DotsPerMetre(handle.m_nXResolution);
  const unsigned ppmY = imagelayer::DotsPerMetre(handle.m_nYResolution);
  BITMAPINFO info{};
  // The positive height makes the rows bottom-up. Any depth other than 32 is written as 24, so an
  // 8-bit handle still gives 24-bit rows, with its palette carried along as a table.
  info.bmiHeader = {40, b.bmWidth, b.bmHeight, 1, static_cast<WORD>(handle.m_nBitsPerPixel == 32 ? 32 : 24), BI_RGB,
                    0, static_cast<LONG>(ppmX), static_cast<LONG>(ppmY), static_cast<DWORD>(colors), 0};
  // Without a buffer this call transfers no pixels; it lets an unreadable bitmap end the work
  // before the block is allocated.
  if (GetDIBits(nullptr, handle.m_hBitmap, 0, static_cast<UINT>(b.bmHeight), nullptr, &info, DIB_RGB_COLORS) != b.bmHeight)
    return {};
  // Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, (240 + 31) / 32 = 8
  // units, so 32 bytes instead of 30.
  const size_t stride = ((static_cast<size_t>(b.bmWidth) * info.bmiHeader.biBitCount + 31) / 32) * 4;
  const size_t table = static_cast<size_t>(colors) * sizeof(RGBQUAD);
  info.bmiHeader.biSizeImage = static_cast<DWORD>(stride * static_cast<size_t>(b.bmHeight));
  std::vector<uint8_t> block(sizeof(BITMAPINFOHEADER) + table + info.bmiHeader.biSizeImage);
  // The block is laid out as header, colour table, rows, so the pixels start past both; the other
  // two parts are filled in below.
  if (GetDIBits(nullptr, handle.m_hBitmap, 0, static_cast<UINT>(b.bmHeight), block.data() + sizeof(BITMAPINFOHEADER) + table,
                &info, DIB_RGB_COLORS) != b.bmHeight)
    return {};
  std::memcpy(block.data(), &info.bmiHeader, sizeof(BITMAPINFOHEADER));
  for (int i = 0; i < colors; ++i) {
    const PALETTEENTRY& e = handle.m_pPalette[i];
    // The two structures order their channels differently: a red entry (255, 0, 0) is stored as
    // the bytes 0, 0, 255, 0.
    const RGBQUAD entry{e.peBlue, e.peGreen, e.peRed, 0};
    std::memcpy(block.data() + sizeof(BITMAPINFOHEADER) + i * sizeof(RGBQUAD), &entry, sizeof entry);
  }
  return block;
}

}  // namespace

int L_CopyToClipboard(HWND window, pBITMAPHANDLE handle, unsigned) {
  if (!window || !handle) return kImageFailure;
  // The block is built before the clipboard is touched, so a picture that cannot be read leaves
  // the clipboard's present contents alone.
  std::vector<uint8_t> block = PackedDib(*handle);
  if (block.empty()) return kImageFailure;
  ui::ClipboardSession session;
  if (!session.open() || !ui::Clipboard().Empty()) return kImageFailure;
  return ui::Clipboard().SetData(ui::kClipboardDib, std::move(block)) ? kImageSuccess : kImageFailure;
}

int L_CopyFromClipboard(HWND window, pBITMAPHANDLE handle, uint32_t structSize) {
  // The readiness test also passes when only a metafile is offered; such a clipboard is turned
  // away below, where no DIB is found.
  if (!window || !handle || !L_ClipboardReady()) return kImageFailure;
  ui::ClipboardSession session;
  if (!session.open()) return kImageFailure;
  const std::optional<std::vector<uint8_t>> block = ui::Clipboard().GetData(ui::kClipboardDib);
  gdi::DibFormat format;
  if (!block || !gdi::ReadDibFormat(block->data(), block->size(), format)) return kImageFailure;
  HBITMAP section = gdi::UnpackDib(block->data(), block->size());
  // The unpacked section is only a stepping stone: the handle gets a copy like the screen's, and
  // the section is deleted whether or not the copy succeeded.
  HBITMAP bitmap = imagelayer::DuplicateBitmap(section);
  if (section) DeleteObject(section);
  if (!bitmap) return kImageFailure;
  // Negative densities are raised to 0 first, since the cast to unsigned would turn them into huge
  // values. A density of 2835 per metre gives 72 dots per inch.
  int32_t dpiX = imagelayer::DotsPerInch(static_cast<unsigned>(std::max(format.xPelsPerMeter, 0)));
  int32_t dpiY = imagelayer::DotsPerInch(static_cast<unsigned>(std::max(format.yPelsPerMeter, 0)));
  *handle = _BITMAPHANDLE{};
  handle->m_nStructSize = structSize;
  handle->m_hBitmap = bitmap;
  handle->m_nWidth = format.width;
  handle->m_nHeight = format.height;
  handle->m_nBitsPerPixel = format.bpp;
  handle->m_nColors = static_cast<int32_t>(format.palette.size());
  // The palette is copied into an array the handle owns, because format goes away when this call
  // returns.
  handle->m_pPalette = imagelayer::CopyPalette(format.palette.data(), handle->m_nColors);
  // Each axis falls back on its own, so densities giving 0 and 72 become 96 and 72; L_LoadMemory
  // instead sets both to 96 if either is 0.
  handle->m_nXResolution = dpiX != 0 ? dpiX : 96;
  handle->m_nYResolution = dpiY != 0 ? dpiY : 96;
  return kImageSuccess;
}

// Only asks which formats are on offer and reads no data, so a 1 does not promise that
// L_CopyFromClipboard will succeed.
int L_ClipboardReady() {
  ui::ClipboardService& clipboard = ui::Clipboard();
  for (const wchar_t* format : {ui::kClipboardDib, ui::kClipboardEnhMetafile, ui::kClipboardMetafilePict})
    if (clipboard.IsFormatAvailable(format)) return kImageSuccess;
  return kImageFailure;
}
