// CCustomListCtrl: a list view in icon view as a grid of equal tiles sized in inches, each tile painted
// by the derived class through its drawing hooks instead of by the list view.
#pragma once

#include "platform/mfc/image_list.h"
#include "platform/mfc/list_ctrl.h"

class CDC;

class CCustomListCtrl : public CListCtrl {
  VZ_DECLARE_DYNAMIC(CCustomListCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // ---- Drawing hooks; the rectangles are the list's client pixels ----
  // False deletes the item, which then cannot be drawn.
  virtual bool DrawItemContent(CDC* dc, const CRect& client, const CRect& content, int item) { return false; }
  virtual bool DrawItemBackground(CDC* dc, const CRect& client, const CRect& preview, int item) { return false; }
  virtual bool DrawItemSelection(CDC* dc, const CRect& client, const CRect& tile, int item) { return false; }
  virtual bool DrawItemDropHighlight(CDC* dc, const CRect& client, const CRect& tile, int item) { return false; }
  // True when the buffer (size characters) holds the item's tip, formatted with format.
  virtual bool GetItemToolTip(int item, const wchar_t* format, wchar_t* buffer, int size) { return false; }
  // Background, then drop mark or selection, then content; a tile wholly outside the client area is
  // left alone.
  virtual void PaintItem(HDC dc, int item);
  // The tip of GetItemToolTip, formatted as a plain text.
  CString GetItemTip(int item) override;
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
  // Tile rectangle, content rectangle (2 gaps inside at the top left, 3 at the bottom right), in
  // client pixels; empty for no such item.
  CRect GetItemTileRect(int item) const;
  CRect GetItemContentRect(int item) const;
  CSize GetCellSize() const;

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

 protected:
  void OnCustomDraw(NMHDR* header, LRESULT* result);

 private:
  LONG InchesToPixels(double inches, bool vertical) const;

  CImageList m_imageList;  // empty pictures of one tile's size, which size the list view's icons
  double m_dTileWidth = 0, m_dTileHeight = 0;
  int m_nRows = 1, m_nColumns = 1;
};
