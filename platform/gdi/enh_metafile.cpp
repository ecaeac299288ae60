// Writing the enhanced metafile of one bitmap.
#include "platform/gdi/enh_metafile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "platform/gdi/bitmaps.h"
#include "platform/gdi/objects.h"

namespace {

// Record types and the header's fixed values.
constexpr uint32_t kEmrHeader = 1, kEmrStretchDiBits = 81, kEmrEof = 14;
constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
constexpr uint32_t kVersion = 0x10000;
// The reference screen: 1024 x 768 pixels at 96 dots per inch.
constexpr int32_t kScreenWidth = 1024, kScreenHeight = 768;
constexpr int32_t kDpi = 96;

// Hundredths of a millimetre in the pixels at the reference resolution.
int32_t Hundredths(int32_t pixels) { return static_cast<int32_t>(int64_t{pixels} * 2540 / kDpi); }

void PutRect(std::string& out, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  for (int32_t v : {left, top, right, bottom}) bytes::PutI32(out, v);
}

}  // namespace

UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* buffer) {
  if (!metafile) return 0;
  if (buffer) std::memcpy(buffer, metafile->bytes.data(), std::min<size_t>(size, metafile->bytes.size()));
  return static_cast<UINT>(metafile->bytes.size());
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) {
  if (!metafile) return FALSE;
  delete metafile;
  return TRUE;
}

namespace gdi {

std::string BitmapMetafile(HBITMAP bitmap) {
  BITMAP b{};
  if (!bitmap || !GetObjectW(bitmap, sizeof b, &b) || b.bmWidth <= 0 || b.bmHeight <= 0) return {};
  const int32_t w = b.bmWidth, h = b.bmHeight;
  BITMAPINFO info{};
  info.bmiHeader = {40, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const size_t stride = ((static_cast<size_t>(w) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> rows(stride * static_cast<size_t>(h));
  if (GetDIBits(nullptr, bitmap, 0, static_cast<UINT>(h), rows.data(), &info, DIB_RGB_COLORS) != h) return {};
  info.bmiHeader.biSizeImage = static_cast<DWORD>(rows.size());
  info.bmiHeader.biXPelsPerMeter = info.bmiHeader.biYPelsPerMeter = 3780;

  constexpr uint32_t kHeaderBytes = 108, kStretchFixed = 80, kInfoBytes = 40, kEofBytes = 20;
  const uint32_t stretchBytes = kStretchFixed + kInfoBytes + static_cast<uint32_t>(rows.size());
  const uint32_t total = kHeaderBytes + stretchBytes + kEofBytes;

  std::string out;
  bytes::PutU32(out, kEmrHeader);
  bytes::PutU32(out, kHeaderBytes);
  PutRect(out, 0, 0, w - 1, h - 1);                             // bounds, inclusive pixels
  PutRect(out, 0, 0, Hundredths(w) - 1, Hundredths(h) - 1);     // frame, inclusive 0.01 mm
  bytes::PutU32(out, kSignature);
  bytes::PutU32(out, kVersion);
  bytes::PutU32(out, total);
  bytes::PutU32(out, 3);                                        // records
  bytes::PutLe<uint16_t>(out, 1);                               // handles: only the reserved zero
  bytes::PutLe<uint16_t>(out, 0);
  bytes::PutU32(out, 0);                                        // no description
  bytes::PutU32(out, 0);
  bytes::PutU32(out, 0);                                        // no palette
  bytes::PutI32(out, kScreenWidth);
  bytes::PutI32(out, kScreenHeight);
  bytes::PutI32(out, Hundredths(kScreenWidth) / 100);           // the screen in millimetres
  bytes::PutI32(out, Hundredths(kScreenHeight) / 100);
  bytes::PutU32(out, 0);                                        // no pixel format, no OpenGL
  bytes::PutU32(out, 0);
  bytes::PutU32(out, 0);
  bytes::PutI32(out, Hundredths(kScreenWidth) * 10);            // the screen in micrometres
  bytes::PutI32(out, Hundredths(kScreenHeight) * 10);

  bytes::PutU32(out, kEmrStretchDiBits);
  bytes::PutU32(out, stretchBytes);
  PutRect(out, 0, 0, w - 1, h - 1);
  for (int32_t v : {0, 0, 0, 0, w, h}) bytes::PutI32(out, v);  // destination x, y; source x, y, width, height
  bytes::PutU32(out, kStretchFixed);                            // the header right after the record's fields
  bytes::PutU32(out, kInfoBytes);
  bytes::PutU32(out, kStretchFixed + kInfoBytes);
  bytes::PutU32(out, static_cast<uint32_t>(rows.size()));
  bytes::PutU32(out, DIB_RGB_COLORS);
  bytes::PutU32(out, SRCCOPY);
  bytes::PutI32(out, w);
  bytes::PutI32(out, h);
  out.append(reinterpret_cast<const char*>(&info.bmiHeader), kInfoBytes);
  out.append(reinterpret_cast<const char*>(rows.data()), rows.size());

  bytes::PutU32(out, kEmrEof);
  bytes::PutU32(out, kEofBytes);
  bytes::PutU32(out, 0);                                        // no palette entries
  bytes::PutU32(out, 16);                                       // where they would start
  bytes::PutU32(out, kEofBytes);
  return out;
}

}  // namespace gdi
