// CDib: a bitmap kept as a device-independent section with a palette made from its colours, painted with
// block transfers or through DrawDib.
#pragma once

#include "platform/gdi/draw_dib.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/palette.h"
#include "platform/mfc/object.h"
#include "platform/win/handles.h"
#include "platform/win/rect.h"

class CDC;

// The bitmap layer's objects carry no class records; CObject gives this one its own.
class CDib : public CBitmap, public CObject {
  VZ_DECLARE_DYNAMIC(CDib)

 public:
  CDib() = default;
  ~CDib() override;

  // Lets go of what the object holds and takes the bitmap (a DIB section, owned from now on); false when
  // it has no description. Answers whether the palette was made: the section's own colours, or for a
  // picture without a colour table the halftone palette.
  bool Attach(HBITMAP bitmap);
  // The module's bitmap resource, or the bitmap file at path, as a section of its own depth; false, with
  // nothing held, when it cannot be loaded.
  bool LoadBitmapResource(HINSTANCE module, const wchar_t* name);
  bool LoadFromFile(const wchar_t* path);
  // Paints the source rectangle of the picture (the whole picture when null) onto the destination (the
  // source's place when null), stretched when the two differ, with palette (the own one when null)
  // selected meanwhile, as a background palette unless foreground. False without a bitmap.
  bool Paint(CDC* dc, const CRect* destination, const CRect* source, bool useDrawDib, CPalette* palette,
             bool foreground);
  // (0, 0) when the bitmap cannot be read.
  CSize GetSize() const;
  CPalette* GetPalette() { return &m_palette; }
  // Gives the palette object a halftone palette for the context.
  static void MakeHalftonePalette(CPalette& palette, CDC* dc);

 private:
  void Release();
  bool MakePalette();
  // The section's colour table, read through a memory context; 0 entries for a picture without one.
  UINT ReadColorTable(RGBQUAD (&colors)[256]);
  bool PaintThroughDrawDib(CDC* dc, const CRect* destination, const CRect* source, bool foreground);
  bool PaintWithBlocks(CDC* dc, const CRect* destination, const CRect* source);

  BITMAP m_bm{};
  CPalette m_palette;
  HDRAWDIB m_hDrawDib = nullptr;  // opened by the first paint through DrawDib
};
