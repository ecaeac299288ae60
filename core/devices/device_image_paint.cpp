// Painting the picture device: its box, the tiles of the picture, the placeholder without a picture,
// and the picture's transparency region and brightness.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "core/devices/bmp_painter.h"
#include "core/devices/convert_pix.h"
#include "core/devices/device_image.h"
#include "platform/gdi/dc.h"

namespace {

// Tiles smaller than this many pixels are drawn in blocks of several, so a tiny tile over a large chart
// costs no more than a block per this many pixels.
constexpr double kSmallestBlock = 32;

// One logical unit becomes one device pixel for the painting's scope; the context's state comes back.
class PixelMapping {
 public:
  // The state is saved before anything is changed, and RestoreDC is given that exact level, so the
  // clipping, colours and modes changed during the scope are undone with the mapping.
  explicit PixelMapping(CDC* dc) : m_pDC(dc), m_nSaved(dc->SaveDC()) {
    const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
    dc->SetWindowOrg(0, 0);
    // Equal viewport and window extents give a ratio of 1 whatever the resolution is.
    dc->SetViewportExt(dpi, dpi);
    dc->SetWindowExt(dpi, dpi);
  }
  ~PixelMapping() { m_pDC->RestoreDC(m_nSaved); }
  // A copy would restore the same saved state a second time.
  PixelMapping(const PixelMapping&) = delete;
  PixelMapping& operator=(const PixelMapping&) = delete;

 private:
  CDC* m_pDC;
  int m_nSaved;
};

// The picture stretched into the DIB, gx by gy times side by side (whole pixels as the exact grid
// places them), faded toward white by the intensity.
bool RenderBlock(CDC* dc, _BITMAPHANDLE* picture, CBitmap& dib, CSize size, int gx, int gy, int intensity) {
  if (!CDeviceImage::CreateDIB(dc, size, dib)) return false;
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap* old = memory.SelectObject(&dib);
  const RECT source{0, 0, picture->m_nWidth, picture->m_nHeight};
  for (int i = 0; i < gx; ++i)
    for (int j = 0; j < gy; ++j) {
      // Each edge is computed from the whole size, so rounding leaves no gap: 10 pixels for 3
      // tiles give edges 0, 3, 6 and 10, hence widths of 3, 3 and 4.
      const RECT target{size.cx * i / gx, size.cy * j / gy, size.cx * (i + 1) / gx, size.cy * (j + 1) / gy};
      L_PaintDC(memory.GetSafeHdc(), picture, &source, nullptr, &target, nullptr, SRCCOPY);
    }
  // A bitmap can be selected into one context at a time, and CopyPart selects this one into its
  // own.
  memory.SelectObject(old);
  // GDI may still hold the drawing in its batch; it must be finished before the DIB's bits are
  // read directly.
  GdiFlush();
  if (intensity > 0) {
    CBitmap white;
    CDeviceImage::CreateDIB(dc, size, white);
    BITMAP b{};
    white.GetBitmap(&b);
    // Bytes of 255 are white at 16 bits per pixel as well as at 32, and bmWidthBytes counts the
    // row padding too.
    std::fill_n(static_cast<uint8_t*>(b.bmBits), size_t(b.bmWidthBytes) * size_t(b.bmHeight), uint8_t{255});
    BmpPainter::BlendIndirect(&dib, &white, 0, 0, intensity, RGB(255, 0, 255));
  }
  return true;
}

// A printer page's pixels are not always the pixels the printing system renders at: there the part goes
// through GDI+ with high-quality interpolation, so the page is scaled smoothly from the printer's
// resolution. Prep makes one unit one printer pixel. The context's clipping still applies.
void PrintPart(CDC* dc, CBitmap& source, const CRect& tile, const CRect& part) {
  std::unique_ptr<Gdiplus::Bitmap> picture(Gdiplus::Bitmap::FromHBITMAP(source, nullptr));
  // A bitmap that GDI+ cannot take leaves this part undrawn, without an exception.
  if (picture->GetLastStatus() != Gdiplus::Ok) return;
  Gdiplus::Graphics graphics(dc->m_hDC);
  CGdiPlus::Prep(dc, &graphics);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQuality);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // The whole tile is drawn and the clip cuts it to the part, so the scale does not depend on how
  // much is visible.
  graphics.SetClip(Gdiplus::RectF(Gdiplus::REAL(part.left), Gdiplus::REAL(part.top), Gdiplus::REAL(part.Width()),
                                  Gdiplus::REAL(part.Height())));
  graphics.DrawImage(picture.get(), Gdiplus::Rect(tile.left, tile.top, tile.Width(), tile.Height()));
}

// The screen copies the part as it is.
void CopyPart(CDC* dc, CBitmap& source, const CRect& tile, const CRect& part) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap* old = memory.SelectObject(&source);
  const int mode = dc->SetStretchBltMode(COLORONCOLOR);
  dc->SetBrushOrg(0, 0);
  // The source offset is the part's place within its tile: a tile at 100 with a part from 130 is
  // copied from column 30.
  dc->BitBlt(part.left, part.top, part.Width(), part.Height(), &memory, part.left - tile.left, part.top - tile.top, SRCCOPY);
  dc->SetStretchBltMode(mode);
  memory.SelectObject(old);
}

// The tiles' whole-pixel edges along one axis: tile k of size `tile` from `start` spans
// [trunc(start + k x tile), trunc(start + (k + 1) x tile)), so fractions carry from tile to tile.
struct Axis {
  double start, tile, count;  // count of tiles, fractional
  int group;                  // tiles drawn as one block
  double Block() const { return tile * group; }
  // Rounded up so that a cut-off last block counts: 10.4 tiles in groups of 4 are 2.6 blocks,
  // hence 3.
  int BlockCount() const { return static_cast<int>(std::ceil(count / group)); }
  // From 5 with blocks of 10.4 the edges are 5, 15, 25 and 36, so the widths are 10, 10 and 11.
  // Neighbours use the same edge, which leaves neither gap nor overlap.
  int Edge(int block) const { return static_cast<int>(start + block * Block()); }
  // The first and one past the last block meeting [from, to).
  std::pair<int, int> Meeting(int from, int to) const {
    // May begin one block before the area; PaintTiles skips such a block because its intersection
    // with the visible part is empty.
    const int first = std::max(0, static_cast<int>(std::floor((from - start) / Block())) - 1);
    int last = first;
    while (last < BlockCount() && Edge(last) < to) ++last;
    return {first, last};
  }
};

Axis MakeAxis(double start, double length, double tile) {
  Axis axis{start, tile, length / tile, 1};
  // A 5-pixel tile gives 32 / 5 = 6.4, so 7 tiles form a 35-pixel block. The tile count limits
  // this: over 16 pixels there are 3.2 tiles, so the group is 4.
  if (tile < kSmallestBlock)
    axis.group = std::max(1, std::min(static_cast<int>(std::ceil(kSmallestBlock / tile)), static_cast<int>(std::ceil(axis.count))));
  return axis;
}

}  // namespace

bool CDeviceImage::CreateDIB(CDC*, CSize size, CBitmap& bitmap) {
  BITMAPINFO info{};
  // A width of 9000 still gets 32 bits and 9001 gets 16, so code that touches the bits must take
  // the row length from bmWidthBytes rather than assume 4 bytes per pixel.
  info.bmiHeader = {40, size.cx, -size.cy, 1, static_cast<WORD>(size.cx > 9000 ? 16 : 32), BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  return section && bitmap.Attach(section);
}

bool CDeviceImage::Paint(CDC* dc, const CRect& page, const CRect* visibleArea, const wchar_t* caption) {
  if (!dc) ThrowDeviceImage(4, 1);
  CRect box = ConvertPix::InchToPix(static_cast<const CTRect<double>&>(*this), dc);
  const _BITMAPHANDLE* picture = IsOpen() ? GetBitmap() : nullptr;
  // Without a picture the box stands in for its size, so both scales are 1 and the placeholder
  // keeps the box's proportions.
  const double w = picture ? picture->m_nWidth : box.Width(), h = picture ? picture->m_nHeight : box.Height();
  if (w <= 0 || h <= 0) return true;
  const double sx = box.Width() / w, sy = box.Height() / h;
  if (m_nTileMode & TILE_KEEP_ASPECT) {
    // The larger scale covers the box and may run past it: a 200 x 100 picture in a 300 x 100 box
    // has scales 1.5 and 1, and becomes 300 x 150.
    const double s = std::max(sx, sy);
    box.right = box.left + static_cast<LONG>(w * s);
    box.bottom = box.top + static_cast<LONG>(h * s);
  } else if (m_nTileMode & TILE_SHRINK_ASPECT) {
    // The smaller scale keeps the picture inside: the same 200 x 100 picture in a 300 x 100 box
    // becomes 200 x 100.
    if (sx > sy) box.right = box.left + static_cast<LONG>(w * sy);
    else box.bottom = box.top + static_cast<LONG>(h * sx);
  }
  if (m_nTileMode & TILE_CENTER) {
    // w * sx and h * sy give back the box's size before the aspect step. A box shrunk from 300 to
    // 200 moves right by 50; one grown from 100 to 150 moves up by 25.
    box.OffsetRect((static_cast<LONG>(w * sx) - box.Width()) / 2, (static_cast<LONG>(h * sy) - box.Height()) / 2);
    if (box.Width() > 210) {
      // A wide box shows the picture at its own size, held to 500 x 400 pixels, around its centre.
      const CPoint centre(box.left + box.Width() / 2, box.top + box.Height() / 2);
      // Each side is held on its own: an 800 x 300 picture gets half sides of 250 and 150, hence a
      // 500 x 300 box.
      const LONG halfW = std::min<LONG>(static_cast<LONG>(w) / 2, 250), halfH = std::min<LONG>(static_cast<LONG>(h) / 2, 200);
      box = CRect(centre.x - halfW, centre.y - halfH, centre.x - halfW + std::min<LONG>(static_cast<LONG>(w), 500),
                  centre.y - halfH + std::min<LONG>(static_cast<LONG>(h), 400));
    }
  }
  CRect visible = box;
  if (visibleArea) visible.IntersectRect(&box, visibleArea);
  CPoint corner = page.TopLeft();
  // These conversions need the caller's mapping, so they come before PaintTiles or
  // PaintPlaceholder switches to one unit per pixel. Taking off the page's corner then makes that
  // corner the origin.
  dc->LPtoDP(&box);
  dc->LPtoDP(&visible);
  dc->LPtoDP(&corner, 1);
  box.OffsetRect(-corner.x, -corner.y);
  visible.OffsetRect(-corner.x, -corner.y);
  CRect overlap;
  if (!overlap.IntersectRect(&box, &visible)) return true;
  if (picture) PaintTiles(dc, box, visible);
  else if (!dc->IsPrinting()) PaintPlaceholder(dc, box, caption);
  return true;
}

void CDeviceImage::PaintTiles(CDC* dc, const CRect& box, const CRect& visible) {
  _BITMAPHANDLE* picture = GetBitmap();
  const double w = picture->m_nWidth, h = picture->m_nHeight;
  const bool acrossX = m_nTileMode & TILE_HORIZONTAL, acrossY = m_nTileMode & TILE_VERTICAL;
  // Tiled both ways, a tile has the picture's own pixel size; tiled neither way, one tile fills
  // the box. Tiled one way, it fills the box across and keeps its proportions: a 200 x 100 picture
  // tiled down a 300-wide box has tiles 300 x 150.
  double tileW = acrossX ? w : box.Width(), tileH = acrossY ? h : box.Height();
  if (acrossY && !acrossX) tileH = tileW * h / w;
  if (acrossX && !acrossY) tileW = tileH * w / h;
  // Also keeps MakeAxis from dividing by zero.
  if (tileW < 1 || tileH < 1) return;
  const Axis columns = MakeAxis(box.left, box.Width(), tileW), rows = MakeAxis(box.top, box.Height(), tileH);
  PixelMapping mapping(dc);
  CRect clip;
  // The clip box comes back in logical units, which match the pixels of visible only because the
  // mapping is already set. It serves just to leave early when nothing would show.
  if (dc->GetClipBox(&clip) == NULLREGION || !clip.IntersectRect(&clip, &visible)) return;
  // Each block size (at most two per axis) is rendered once.
  std::map<std::pair<LONG, LONG>, std::unique_ptr<CBitmap>> rendered;
  const auto [c0, c1] = columns.Meeting(visible.left, visible.right);
  const auto [r0, r1] = rows.Meeting(visible.top, visible.bottom);
  for (int c = c0; c < c1; ++c)
    for (int r = r0; r < r1; ++r) {
      const CRect tile(columns.Edge(c), rows.Edge(r), columns.Edge(c + 1), rows.Edge(r + 1));
      CRect part;
      if (tile.IsRectEmpty() || !part.IntersectRect(&tile, &visible)) continue;
      // The first use of a size inserts an empty pointer, which has the block rendered below;
      // later tiles of that size reuse it.
      std::unique_ptr<CBitmap>& block = rendered[{tile.Width(), tile.Height()}];
      if (!block) {
        block = std::make_unique<CBitmap>();
        if (!RenderBlock(dc, picture, *block, tile.Size(), columns.group, rows.group, m_nIntensity)) return;
      }
      CBitmap bevelled;
      CBitmap* source = block.get();
      // Emptied for each block, so that an outer side set for one block does not carry over to the
      // next.
      m_Bevels = {};
      if (m_bBevelled) {
        // Only blocks on the rim get a bevel, and only on their outer sides: of three columns, the
        // first has the left one, the last the right one and the middle neither.
        const bool first[2] = {c == 0, r == 0}, last[2] = {c + 1 >= columns.BlockCount(), r + 1 >= rows.BlockCount()};
        auto side = [&](CGdiPlus::BEVELS::Side s, bool on, int offset, int from, int to) {
          if (!on) return;
          const int values[4] = {5, offset, from, to};
          std::copy(values, values + 4, m_Bevels.values + s * 4);
        };
        // The offset is the distance from the visible edge to the box's edge: 0 when that edge is
        // in view, -30 for a box top at 100 with the visible area starting at 130.
        side(CGdiPlus::BEVELS::kTop, first[1], box.top - visible.top, 0, 128);
        side(CGdiPlus::BEVELS::kLeft, first[0], box.left - visible.left, 0, 128);
        side(CGdiPlus::BEVELS::kRight, last[0], box.right - visible.right, -25, -128);
        side(CGdiPlus::BEVELS::kBottom, last[1], box.bottom - visible.bottom, -25, -128);
        BITMAP b{};
        block->GetBitmap(&b);
        // Bevels depend on the block's position, so they go on a copy; the rendered block stays
        // without them for other tiles of its size.
        if (CreateDIB(dc, tile.Size(), bevelled)) {
          BITMAP copy{};
          bevelled.GetBitmap(&copy);
          // CreateDIB made both bitmaps for the same size, so depth and row length agree and the
          // bits can be copied in one run.
          std::copy_n(static_cast<uint8_t*>(b.bmBits), size_t(b.bmWidthBytes) * size_t(b.bmHeight), static_cast<uint8_t*>(copy.bmBits));
          // AddBevel works on the block's bitmap, so the part is moved to the block's own origin.
          CRect inside = part;
          inside.OffsetRect(-tile.left, -tile.top);
          CGdiPlus::AddBevel(&bevelled, m_Bevels, inside);
          source = &bevelled;
        }
      }
      // Each tile cuts its own pixels out of the clipping; the restore after drawing keeps those
      // cuts from reaching the next tile.
      const int saved = m_bTransparent ? dc->SaveDC() : 0;
      if (m_bTransparent) {
        CRgn keyed;
        keyed.Attach(CGdiPlus::CreateTransparentRegion(dc, tile, source, m_nTransparentColor, true, false));
        // Taking the keyed pixels out of the clipping leaves the background showing there. Without
        // a region the tile is drawn whole.
        if (keyed.GetSafeHandle()) dc->SelectClipRgn(&keyed, RGN_DIFF);
      }
      // A printing context whose output and attribute handles differ, as in an MFC print preview,
      // is copied like the screen.
      if (dc->IsPrinting() && dc->m_hDC == dc->m_hAttribDC) PrintPart(dc, *source, tile, part);
      else CopyPart(dc, *source, tile, part);
      if (m_bTransparent) dc->RestoreDC(saved);
    }
}

void CDeviceImage::PaintPlaceholder(CDC* dc, const CRect& box, const wchar_t* caption) {
  PixelMapping mapping(dc);
  dc->MoveTo(box.left, box.top);
  dc->LineTo(box.right, box.top);
  dc->LineTo(box.right, box.bottom);
  dc->LineTo(box.left, box.bottom);
  dc->LineTo(box.left, box.top);
  // The pen is back at the top left after the frame, so this diagonal needs no MoveTo.
  dc->LineTo(box.right, box.bottom);
  dc->MoveTo(box.right, box.top);
  dc->LineTo(box.left, box.bottom);
  CString text = caption ? caption : L"";
  if (const wchar_t* path = GetFileName()) text += path;
  CRect inside = box;
  inside.DeflateRect(1, 1);
  CRect measured = inside;
  // DT_CALCRECT draws nothing and sets the rectangle to the wrapped text's size, so a copy of
  // inside is passed.
  dc->DrawText(text, &measured, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
  CRect centred = inside;
  // Text 30 high in a space of 100 starts 35 down; text taller than the space starts above it.
  centred.top = inside.top + (inside.Height() - measured.Height()) / 2;
  centred.bottom = centred.top + measured.Height();
  // The colours and the background mode last until mapping restores the context on return.
  dc->SetTextColor(RGB(0, 0, 0));
  dc->SetBkColor(RGB(255, 255, 0));
  dc->SetBkMode(OPAQUE);
  dc->DrawText(text, &centred, DT_LEFT | DT_WORDBREAK);
}

HRGN CDeviceImage::GetTransparencyRgn(CDC* dc) {
  _BITMAPHANDLE* picture = IsOpen() ? GetBitmap() : nullptr;
  if (!dc || !picture) return nullptr;
  CRect rect = ConvertPix::InchToPix(static_cast<const CTRect<double>&>(*this), dc);
  dc->LPtoDP(&rect);
  CBitmap dib;
  // One unfaded copy is stretched over the whole rectangle, so the colour is looked for in the
  // picture's own shades; the tile bits play no part.
  if (rect.IsRectEmpty() || !RenderBlock(dc, picture, dib, rect.Size(), 1, 1, 0)) return nullptr;
  return CGdiPlus::CreateTransparentRegion(dc, rect, &dib, m_nTransparentColor, true, false);
}

bool CDeviceImage::GetMinMaxWhiteLevel(long& minimum, long& maximum, long& mean) {
  const _BITMAPHANDLE* picture = IsOpen() ? GetBitmap() : nullptr;
  if (!picture) return false;
  BITMAPINFO info{};
  // At 32 bits per pixel the rows have no padding, so the pixels can be walked as one run whatever
  // the picture's own depth.
  info.bmiHeader = {40, picture->m_nWidth, -picture->m_nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint8_t> pixels(size_t{4} * size_t(picture->m_nWidth) * size_t(picture->m_nHeight));
  // GetDIBits answers the number of rows copied; fewer than the full height counts as failure.
  if (pixels.empty() || GetDIBits(nullptr, picture->m_hBitmap, 0, UINT(picture->m_nHeight), pixels.data(), &info,
                                  DIB_RGB_COLORS) != picture->m_nHeight)
    return false;
  // Brightness as the eye weighs the channels.
  uint64_t counts[256] = {};
  // The bytes are blue, green, red and one unused. The weights 29, 150 and 77 add up to 256, so
  // the shift by 8 brings white back to 255, while pure green gives 149.
  for (size_t at = 0; at < pixels.size(); at += 4)
    ++counts[(pixels[at] * 29u + pixels[at + 1] * 150u + pixels[at + 2] * 77u) >> 8];
  // Going downward moves each count once: with intensity 10, level 100 goes to 110, which has
  // already been handled. Levels from 245 up gather at 255, and 255 itself stays, as the loop
  // starts at 254.
  if (m_nIntensity > 0)
    for (int level = 254; level >= 0; --level) {
      counts[std::min(level + m_nIntensity, 255)] += counts[level];
      counts[level] = 0;
    }
  uint64_t total = 0, weighted = 0;
  int first = -1, lastLevel = 0;
  for (int level = 0; level < 256; ++level) {
    if (!counts[level]) continue;
    if (first < 0) first = level;
    lastLevel = level;
    total += counts[level];
    weighted += counts[level] * uint64_t(level);
  }
  minimum = first & 0xFF;
  maximum = lastLevel & 0xFF;
  // total is at least 1, since an empty pixel buffer has already returned false; the mean is
  // rounded down.
  mean = static_cast<long>((weighted / total) & 0xFF);
  return true;
}
