// CCustomListCtrl: a list view in icon view as a grid of equal tiles sized in inches, each tile painted
// by the derived class through its drawing hooks instead of by the list view.
#pragma once

#include <string>

#include "app/controls/ux_theme.h"
#include "core/foundations/geometry.h"
#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"

class CDC;

class CCustomListCtrl : public CListCtrl {
  VZ_DECLARE_DYNAMIC(CCustomListCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CCustomListCtrl() = default;
  // Themed by the theme library of that folder (a native path).
  explicit CCustomListCtrl(const std::wstring& themeFolder) : m_theme(themeFolder) {}

  // ---- Drawing hooks; the rectangles are the list's client pixels ----
  // False deletes the item, which then cannot be drawn.
  virtual bool DrawItemContent(CDC* dc, const CRect& client, const CRect& content, int item) { return false; }
  virtual bool DrawItemBackground(CDC* dc, const CRect& client, const CRect& preview, int item) { return false; }
  virtual bool DrawItemSelection(CDC* dc, const CRect& client, const CRect& tile, int item) { return false; }
  virtual bool DrawItemDropHighlight(CDC* dc, const CRect& client, const CRect& tile, int item) { return false; }
  // True when the buffer (size characters) holds the item's tip, formatted with format; the format takes
  // the wide text, so it is "%ls" (a bare "%s" of the wide formatting functions reads a narrow string).
  virtual bool GetItemToolTip(int item, const wchar_t* format, wchar_t* buffer, int size) { return false; }
  // Background, then drop mark or selection, then content; a tile wholly outside the client area is
  // left alone.
  virtual void PaintItem(HDC dc, int item);
  // The tip of GetItemToolTip as the list's tip asks it; empty for none.
  CString GetItemTip(int item);
  // The last selected item in list order; -1 when none is.
  virtual int GetLastSelectedItem() const;

  // ---- Tiles ----
  // Sizes in inches at the screen's resolution; the image list that gives the list view its icon
  // size is made again at the tile's pixels.
  void SetTileSize(double width, double height);
  // As SetTileSize, and the grid's rows and columns from the client area, each at least 1.
  void SetTileSizeAndGrid(double width, double height);
  // Without a tile size, one square tile that fits the client area (less a vertical scroll bar when
  // asked); with one, nothing changes.
  void UpdateTileLayout(bool roomForScrollBar);
  int GetColumns() const { return m_nColumns; }
  int GetRows() const { return m_nRows; }
  double GetTileWidth() const { return m_dTileWidth; }
  double GetTileHeight() const { return m_dTileHeight; }
  // Insets in inches of the preview area inside a tile.
  void SetMargins(const CTRect<double>& margins) { m_margins = margins; }
  void GetMargins(CTRect<double>& margins) const { margins = m_margins; }
  // Set: items go row by row in the grid even when the tiles are wider than high.
  void SetForceGrid(bool force) { m_bForceGrid = force; }
  bool GetForceGrid() const { return m_bForceGrid; }
  // Tile rectangle, content rectangle (2 gaps inside at the top left, 3 at the bottom right), preview
  // rectangle (the content size at the tile's corner moved by the insets), in client pixels; empty for
  // no such item.
  CRect GetItemTileRect(int item) const;
  CRect GetItemContentRect(int item) const;
  CRect GetItemPreviewRect(int item) const;
  // The spacing of the items; the preview size (the insets taken off the tile, less the gaps).
  CSize GetCellSize() const;
  CSize GetContentSize() const;
  // No items, no tile size, a grid of one and the flag clear.
  void Reset();

  // ---- Items ----
  // Its place in the grid; all items from first on.
  void PlaceItem(int item);
  void PlaceItems(int first = 0);
  // The item becomes the only selected and focused one.
  void SelectItem(int item);
  // Scrolls the item's tile to the top left of the client area.
  void ScrollToItem(int item);
  bool IsItemFullyVisible(int item) const;
  // Deferred: painted with the list's next paint; else at once.
  void RedrawItem(int item, bool deferred);

  // Set when the tiles must be placed again; the next paint does it.
  bool m_bRenewLayout = false;

  // Clicks that meet no tile are taken here, so they neither select nor deselect.
  BOOL PreTranslateMessage(MSG* msg) override;
  // Every point of an item is a new tool, so its tip follows the pointer; -1 off the items.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;

 protected:
  void OnCustomDraw(NMHDR* header, LRESULT* result);
  void OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
  // Tells the parent of every key release (code 1, an NMKEY record).
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  // A list shown again shows its last selected item.
  void OnShowWindow();

 private:
  LONG InchesToPixels(double inches, bool vertical) const;
  CSize TileSizeLessGaps(double width, double height) const;

  CTRect<double> m_margins{0, 0, 0, 0};
  CImageList m_imageList;  // empty pictures of one tile's size, which size the list view's icons
  double m_dTileWidth = 0, m_dTileHeight = 0;
  int m_nRows = 1, m_nColumns = 1;
  CUxTheme m_theme;
  bool m_bForceGrid = false;
  wchar_t m_szTipText[261] = {};  // the tip's text, which outlives the request that fills it
};
