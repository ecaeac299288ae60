// The preview lists of the format pages: node shapes, connector shapes, flag shapes, gradient
// directions and shadow directions, each tile a preview of one value drawn with the chart's own
// drawing objects.
#pragma once

#include <cstdint>

#include "app/controls/image_list_ctrl.h"
#include "core/foundations/array.h"
#include "core/styles/device_types.h"

class CDC;

// One value a tile, in the order the values were added; the previews are drawn again by
// RebuildPreviews at the tile size the list has then.
class CPreviewListCtrl : public CImageListCtrl {
 public:
  // The value's index; a value already there is not added again.
  int AddValue(int32_t value);
  // The previews of all values, each over a canvas of a tile's content less 8 pixels; only with a window.
  void RebuildPreviews();
  // The last selected item's value; false when none is selected or it is the list's "none" value.
  bool GetSelectedValue(int32_t& value) const;
  // -1 (0 for connectors) for an index outside the items.
  virtual int32_t GetItemValue(int index) const;
  // Selects the first item of that value; nothing when there is none.
  void SelectValue(int32_t value);
  // A square tile fitting the list when it has no tile size (less a vertical scroll bar for the lists
  // that scroll).
  virtual void UpdateLayout() { UpdateTileLayout(m_bScrollBarRoom); }

 protected:
  // none: the value that is no choice; outside: the value of an index outside the items.
  CPreviewListCtrl(int32_t none, int32_t outside, bool scrollBarRoom, bool highQuality)
      : m_nNone(none), m_nOutside(outside), m_bScrollBarRoom(scrollBarRoom), m_bHighQuality(highQuality) {}
  // Draws the preview of the value at that index over the canvas, whose pixels start at (0, 0).
  virtual void DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t value) = 0;
  // What the value's item carries as its data.
  virtual DWORD_PTR ItemData(int32_t value) const { return static_cast<DWORD_PTR>(value); }

  ARRAY<int32_t> m_values;

 private:
  int32_t m_nNone;
  int32_t m_nOutside;
  bool m_bScrollBarRoom;
  bool m_bHighQuality;  // antialiased drawing while the previews are drawn
};

class CBasicShapeListCtrl : public CPreviewListCtrl {
 public:
  CBasicShapeListCtrl() : CPreviewListCtrl(-1, -1, false, true) {}
  // A grey node of the shape with a black 1 pt outline across the middle half of rect (pixels); the
  // shape page's large preview is drawn by it too.
  static void DrawNodePreview(CDC* dc, NODE_TYPE shape, const CRect& rect, bool threeD);

 protected:
  void DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t value) override;
};

// Values are the standard connector shapes 1 to 6; 0 is none.
class CConnectorShapeCtrl : public CPreviewListCtrl {
 public:
  CConnectorShapeCtrl() : CPreviewListCtrl(0, 0, true, true) {}

 protected:
  void DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t value) override;
};

// Values are the standard flag shapes 0 to 8; -1 is none.
class CFlagShapeListCtrl : public CPreviewListCtrl {
 public:
  CFlagShapeListCtrl() : CPreviewListCtrl(-1, -1, false, true) {}

 protected:
  void DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t value) override;
};

// The nine directions of a 3 x 3 grid read row by row, the centre running from the middle outwards;
// each item carries its direction as its data.
class CGradientListCtrl : public CPreviewListCtrl {
 public:
  CGradientListCtrl();
  int32_t GetItemValue(int index) const override;
  // Draws the previews again in these colours and keeps the selection.
  void SetColors(COLORREF start, COLORREF end);

 protected:
  void DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t value) override;

 private:
  COLORREF m_StartColor = 0xFFFFFF;
  COLORREF m_EndColor = 0;
};

// The nine sides a shadow may fall on, read row by row; the centre (0) has no shadow. The items carry
// no data: a tile's side is its place in the grid.
class CShadowListCtrl : public CPreviewListCtrl {
 public:
  CShadowListCtrl();

 protected:
  void DrawPreview(CDC* dc, const CRect& canvas, int index, int32_t value) override;
  DWORD_PTR ItemData(int32_t) const override { return 0; }
};
