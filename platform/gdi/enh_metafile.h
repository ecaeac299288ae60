// Enhanced metafiles of one picture: the bytes of a metafile that draws a bitmap at its pixel size, and
// the metafile handle that carries them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"

// The metafile's bytes, owned by whoever made the handle until DeleteEnhMetaFile.
struct gdi_enh_metafile {
  std::string bytes;
};
using HENHMETAFILE = gdi_enh_metafile*;

// Copies at most size bytes of the metafile into buffer (null: none) and answers the metafile's size.
UINT GetEnhMetaFileBits(HENHMETAFILE metafile, UINT size, BYTE* buffer);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);

namespace gdi {
// An enhanced metafile of three records: the header (a 96-dpi reference screen, the frame the picture's
// size), one stretched-DIB record holding the bitmap's 24-bit rows at (0, 0) at its own size, and the end
// of file. Empty when the bitmap cannot be read.
std::string BitmapMetafile(HBITMAP bitmap);
}  // namespace gdi
