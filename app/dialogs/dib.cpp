// CDib: loading and attaching the section, its palette, and its two ways of painting.
#include "app/dialogs/dib.h"

#include <cstring>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/image_resource.h"

// Holds a bitmap together with a palette to show it in, and paints it through DrawDib or with GDI
// block transfers. Both loaders go through Attach, which drops the former picture, caches the
// bitmap's description and builds the palette from its colour table. Paint selects and realizes a
// palette before handing over to one of the two drawing methods. The DrawDib handle is opened on
// first use and kept until Release.
VZ_IMPLEMENT_DYNAMIC(CDib, CObject)

namespace {

// A logical palette with room for every entry a colour table may have.
struct FullLogPalette {
  // The members must keep LOGPALETTE's layout, since MakePalette casts to it; that type declares
  // room for a single entry.
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[256];
};

// A section's header followed by its masks or its colour table.
struct FullBitmapInfo {
  // The colours must follow the header directly: DrawDibDraw gets a pointer to the header and
  // finds them behind it.
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[256];
};

}  // namespace

CDib::~CDib() { Release(); }

void CDib::Release() {
  m_palette.DeleteObject();
  if (m_hDrawDib) DrawDibClose(m_hDrawDib);
  m_hDrawDib = nullptr;
  m_bm = BITMAP{};
  DeleteObject();
}

// Takes ownership of the handle. The former picture is gone even on failure, and if only the
// palette fails, the new bitmap stays attached although the result is false.
bool CDib::Attach(HBITMAP bitmap) {
  Release();
  if (!CBitmap::Attach(bitmap)) return false;
  if (GetBitmap(&m_bm) != sizeof m_bm) {
    m_bm = BITMAP{};
    return false;
  }
  return MakePalette();
}

bool CDib::LoadBitmapResource(HINSTANCE module, const wchar_t* name) {
  // LR_CREATEDIBSECTION keeps the picture a DIB section, which the colour table and the DrawDib
  // path depend on.
  return Attach(LoadImage(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
}

bool CDib::LoadFromFile(const wchar_t* path) {
  return Attach(LoadImage(nullptr, path, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE | LR_LOADFROMFILE));
}

// GDI gives out a colour table only through a device context that has the section selected. A
// picture without a table, such as a 24-bit one, gives 0.
UINT CDib::ReadColorTable(RGBQUAD (&colors)[256]) {
  CDC memory;
  if (!memory.CreateCompatibleDC(nullptr)) return 0;
  CBitmap* previous = memory.SelectObject(this);
  if (!previous) return 0;
  const UINT count = GetDIBColorTable(memory, 0, 256, colors);
  memory.SelectObject(previous);
  return count;
}

bool CDib::MakePalette() {
  RGBQUAD colors[256];
  const UINT count = ReadColorTable(colors);
  // With no table to copy, a halftone palette stands in.
  if (count == 0) {
    CDC screen;
    if (!screen.CreateCompatibleDC(nullptr)) return false;
    MakeHalftonePalette(m_palette, &screen);
    return m_palette.m_hObject != nullptr;
  }
  FullLogPalette palette{kLogPaletteVersion, static_cast<WORD>(count), {}};
  // Copied by field because RGBQUAD starts with blue and PALETTEENTRY with red.
  for (UINT i = 0; i < count; ++i) palette.palPalEntry[i] = {colors[i].rgbRed, colors[i].rgbGreen, colors[i].rgbBlue, 0};
  return m_palette.CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette)) != FALSE;
}

void CDib::MakeHalftonePalette(CPalette& palette, CDC* dc) {
  palette.DeleteObject();
  palette.CreateHalftonePalette(dc);
}

CSize CDib::GetSize() const {
  BITMAP description{};
  if (!m_hObject || GetBitmap(&description) != sizeof description) return {0, 0};
  return {description.bmWidth, description.bmHeight};
}

bool CDib::Paint(CDC* dc, const CRect* destination, const CRect* source, bool useDrawDib, CPalette* palette,
                 bool foreground) {
  if (!m_hObject || !dc) return false;
  // The last argument asks for a background palette, hence the negation.
  CPalette* previous = dc->SelectPalette(palette ? palette : &m_palette, !foreground);
  dc->RealizePalette();
  const bool drawn = useDrawDib ? PaintThroughDrawDib(dc, destination, source, foreground)
                                : PaintWithBlocks(dc, destination, source);
  if (previous) dc->SelectPalette(previous, TRUE);
  return drawn;
}

bool CDib::PaintThroughDrawDib(CDC* dc, const CRect* destination, const CRect* source, bool foreground) {
  if (!m_hDrawDib) m_hDrawDib = DrawDibOpen();
  DIBSECTION section{};
  if (GetObject(sizeof section, &section) != sizeof section) return false;
  FullBitmapInfo info{section.dsBmih, {}};
  // With BI_BITFIELDS the three colour masks, 12 bytes, take the place of the colour table.
  if (section.dsBmih.biCompression == BI_BITFIELDS)
    std::memcpy(info.bmiColors, section.dsBitfields, sizeof section.dsBitfields);
  else
    ReadColorTable(info.bmiColors);
  // DrawDib takes -1 for the picture's width and height.
  const CRect from = source ? *source : CRect(0, 0, -1, -1);
  // With neither rectangle given, the width and height here are -1 too, and DrawDib then draws
  // without stretching.
  const CRect to = destination ? *destination : from;
  return DrawDibDraw(m_hDrawDib, dc->m_hDC, to.left, to.top, to.Width(), to.Height(), &info.bmiHeader,
                     section.dsBm.bmBits, from.left, from.top, from.Width(), from.Height(),
                     foreground ? 0 : DDF_BACKGROUNDPAL) != FALSE;
}

bool CDib::PaintWithBlocks(CDC* dc, const CRect* destination, const CRect* source) {
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return false;
  CBitmap* previous = memory.SelectObject(this);
  if (!previous) return false;
  const CRect from = source ? *source : CRect(0, 0, m_bm.bmWidth, m_bm.bmHeight);
  const CRect to = destination ? *destination : from;
  BOOL drawn = FALSE;
  // Equal sizes are copied pixel for pixel; otherwise COLORONCOLOR drops surplus lines when
  // shrinking instead of combining their colours.
  if (to.Width() == from.Width() && to.Height() == from.Height()) {
    drawn = dc->BitBlt(to.left, to.top, to.Width(), to.Height(), &memory, from.left, from.top, SRCCOPY);
  } else {
    dc->SetStretchBltMode(COLORONCOLOR);
    drawn = dc->StretchBlt(to.left, to.top, to.Width(), to.Height(), &memory, from.left, from.top, from.Width(),
                           from.Height(), SRCCOPY);
  }
  // Must be deselected before the memory context goes, as GDI does not delete a bitmap that is
  // still selected.
  memory.SelectObject(previous);
  return drawn != FALSE;
}
