// The image layer: the flat L_* calls through which the program decodes, holds, sizes, paints, copies
// and saves raster pictures, each described by one _BITMAPHANDLE.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/enh_metafile.h"
#include "platform/gdi/gdi_types.h"
#include "platform/win/handles.h"
#include "platform/win/image_error_text.h"
#include "platform/win/rect.h"

// Results of the layer's calls.
inline constexpr int kImageSuccess = 1;
inline constexpr int kImageFailure = 0;           // also for a null argument
inline constexpr int kImageUnsupportedFormat = -9;

// File formats L_SaveFile writes, by their codes.
inline constexpr int kImageGif = 2, kImageBmp = 6, kImageJpeg = 21, kImagePng = 75;
inline constexpr int kImageEmf = 15, kImageEmfToo = 116;
// The format code L_FileInfoMemory answers for any buffer.
inline constexpr int kImageDecodable = 9;

// One picture. Filled and freed only by the L_* calls: a handle owns its bitmap (a 32-bit bitmap like
// the screen's) and its palette array.
struct _BITMAPHANDLE {
  uint32_t m_nStructSize = 0;   // the caller's size stamp (64); L_CreateLeadDC writes 64
  HBITMAP m_hBitmap = nullptr;
  int32_t m_nWidth = 0, m_nHeight = 0;  // pixels
  int32_t m_nBitsPerPixel = 0;  // as reported at loading or requested at creation
  int32_t m_nColors = 0;        // palette entries, 0 without a palette
  PALETTEENTRY* m_pPalette = nullptr;
  int32_t m_nOrder = 0;         // the colour order the caller passed, kept and never read
  int64_t m_nSize = 0;          // bytes of the decoded rows (pitch x height); set only by decoding
  int32_t m_nXResolution = 0, m_nYResolution = 0;  // dots per inch
};
using pBITMAPHANDLE = _BITMAPHANDLE*;
inline constexpr uint32_t kBitmapHandleStamp = 64;

// What L_FileInfoMemory tells of a buffer.
struct FILEINFO {
  int32_t m_nFormat = 0;  // kImageDecodable
  int64_t m_nSizeDisk = 0;
};

// Decodes a picture held in memory into the handle (whatever it held is not freed). Resolutions come
// from the picture, 96 x 96 when it states none; a 32-bit picture with transparency is laid on white.
// 1, 0 when the bytes do not decode, -9 for bytes of no format the layer reads.
int L_LoadMemory(const void* buffer, pBITMAPHANDLE handle, uint32_t structSize, int bitsPerPixel, int order,
                 int flags, void* callback, void* userData, size_t bufferSize);
// The format code kImageDecodable and the buffer size, whatever the buffer holds (decoding tells bytes
// of no picture apart); 0 only for a null record.
int L_FileInfoMemory(const void* buffer, FILEINFO* info, uint32_t structSize, size_t bufferSize);
// Writes the picture to the file in the format of the code: GIF (quantised to 256 colours unless it has
// a palette), TIFF (3, 11, 17, 85, 86, 94), BMP, JPEG (24 bits), PNG, or an enhanced metafile holding the
// picture (15, 116). The picture keeps its bits per pixel, palette and alpha where the format holds
// them (24 bits where it does not). The file is replaced only once the new one is complete. 1, 0 when
// it cannot be written, -9 for any other code (nothing is written).
int L_SaveFile(const wchar_t* path, pBITMAPHANDLE handle, int format, int bitsPerPixel, int quality);

// The target becomes a copy of the source with its own bitmap and palette; 0 (the target holding
// neither) when the copy cannot be made.
int L_CopyBitmap(pBITMAPHANDLE target, pBITMAPHANDLE source, uint32_t structSize);
// A white picture of the size, at the screen's resolution; bits per pixel as requested, 32 for 0.
int L_CreateBitmap(pBITMAPHANDLE handle, uint32_t structSize, int memory, int width, int height, int bitsPerPixel,
                   int order);
// Replaces the picture by a smoothly resampled one of the new size, without a palette.
int L_SizeBitmap(pBITMAPHANDLE handle, int width, int height, int flags);
// Deletes the bitmap and the palette, leaving both null; a null handle or a second call does nothing.
void L_FreeBitmap(pBITMAPHANDLE handle);

// A memory context like the screen's with the handle's bitmap selected and smooth stretching; it also
// stamps the handle (64) and takes its resolution and bits per pixel from the bitmap. Null on failure.
// Delete it with L_DeleteLeadDC before freeing the handle.
HDC L_CreateLeadDC(pBITMAPHANDLE handle);
void L_DeleteLeadDC(HDC dc);
// Stretches the source part of the picture (pixels) into the target rectangle (logical units) smoothly
// with the raster operation; 0 when the handle or either rectangle is missing.
int L_PaintDC(HDC dc, pBITMAPHANDLE handle, const RECT* source, const RECT* sourceClip, const RECT* target,
              const RECT* targetClip, DWORD rop);

// A new enhanced metafile (the caller's, DeleteEnhMetaFile) in which the picture is drawn at its pixel
// size from (0, 0); null when there is no picture.
HENHMETAFILE L_ConvertToEMF(pBITMAPHANDLE handle);

// The clipboard holds a picture as a packed DIB ("CF_DIB"). Copying needs a window; 0 when there is none,
// the clipboard cannot be opened or there is no picture. Reading prefers the DIB and checks every size
// and count it gives against the block; 0 when there is no DIB or it is malformed.
int L_CopyToClipboard(HWND window, pBITMAPHANDLE handle, unsigned flags);
int L_CopyFromClipboard(HWND window, pBITMAPHANDLE handle, uint32_t structSize);
// 1 when the clipboard offers a picture or a metafile, else 0.
int L_ClipboardReady();

// Kept for callers of the display settings; they do nothing and answer 1.
int L_GetDisplayMode();
int L_SetDisplayMode(unsigned mask, unsigned mode);
int L_GetWMFResolution();
int L_SetWMFResolution(int resolution);

// ImageErrorText (platform/win/image_error_text.h) gives the text of a layer result.
