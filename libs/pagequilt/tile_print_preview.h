// CTilePrintPreview: the print preview that spreads one picture over a grid of sheets (tiles), with
// its printer-side geometry, its answers to the host's tile queries, and the application's printer
// kept in the host's INI file. Units: printer pixels (the printer DC's device units), screen pixels at
// 100 % (the picture's own units) and the two resolutions that link them.
#pragma once

#include "libs/pagequilt/tile_desc.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/preview_view.h"
#include "platform/ui/print_dialog.h"
#include "platform/win/devmode.h"
#include "platform/win/page_setup.h"

class CView;
class CCmdUI;
struct CPrintPreviewState;

class CTilePrintPreview : public CPreviewView {
  VZ_DECLARE_DYNCREATE(CTilePrintPreview)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The screen's pixels per inch, which picture units are measured in.
  static constexpr int cxPixelsPerInch = 96, cyPixelsPerInch = 96;

  // Copies the running application's profile name as the INI file, when it has one.
  CTilePrintPreview();
  ~CTilePrintPreview() override;

  // The printer's unprintable frame plus a quarter inch for the crop marks, the same on left and right
  // and on top and bottom (printer pixels); empty without a printer DC.
  static CRect UnprintableArea(CDC* dc);
  // The physical page less the frame on both sides.
  static CSize PrintableArea(CDC* dc);
  // The GETPHYSPAGESIZE escape; 0 x 0 when it fails.
  static CSize GetPhysicalPageSize(CDC* dc);

  // The dialogs on the application's printer: the dialog's result (IDOK, IDCANCEL, 0 on failure).
  static int PageSetup(PAGESETUPDLG& psd);
  static int PrintSetup(PRINTDLG& pd);
  // The same, filling a structure without handles from the INI file first; 1 when confirmed (the choice
  // becomes the application's printer and is stored), else 2.
  static int PageSetup(const wchar_t* iniPath, PAGESETUPDLG& psd);
  static int PrintSetup(const wchar_t* iniPath, PRINTDLG& pd);
  // Attaches a printer DC made from the stored settings, else from the application's default; FALSE
  // when there is no printer.
  static BOOL GetDefaultPrinterDC(const wchar_t* iniPath, CDC& dc);
  static BOOL GetDefaultPrinterDC(CDC& dc);

  // The application's printer handles (either may be null), and replacing them (a replaced handle
  // that differs from the new one is freed).
  static void GetApplicationDefault(HGLOBAL& devMode, HGLOBAL& devNames);
  static void SetApplicationDefault(HGLOBAL devMode, HGLOBAL devNames);
  // The structure's handles become the application's printer (the host's main window is told) and
  // are written to the INI file.
  static void SetApplicationPrinterDevice(const wchar_t* iniPath, PRINTDLG& pd);
  static void SetApplicationPrinterDevice(const wchar_t* iniPath, PAGESETUPDLG& psd);
  // New blocks with the bytes of a lockable source; a null or unlockable source leaves its copy alone,
  // a failed allocation stores null.
  static void CopyDevice(HGLOBAL devMode, HGLOBAL devNames, HGLOBAL& devModeCopy, HGLOBAL& devNamesCopy);
  // The driver's device mode for the device, or null.
  static HGLOBAL CreateDevMode(const wchar_t* device);
  // The driver validates and completes devMode in place: devMode, or null when it cannot (a block
  // smaller than the driver's device mode is not merged).
  static HGLOBAL MergeDevMode(const wchar_t* device, HGLOBAL& devMode);
  // GlobalFree's answer; the handle is left as it was.
  static HGLOBAL DestroyDevMode(HGLOBAL& devMode);

  // The first and last page of the print dialog: 0 (1 for a direct print, whose pages count from 1)
  // and the tile count.
  UINT GetMinPage() const;
  UINT GetMaxPage() const;
  // Tiles across and down at the scale (null: the user scale); 1 without a printer.
  long nTilesWide(const double* scale = nullptr) const;
  long nTilesHigh(const double* scale = nullptr) const;
  // A tile's print area in printer pixels, relative to the printable frame's top-left corner.
  CRect CalcPagePrintArea(int column, int row);
  // How far the marquee lies inside an outer tile, in printer pixels.
  void CalcPageOffset(int column, int row, CRect& offset);
  // The user scale the marquee stands for: the ratio of its diagonal to the picture's.
  void CalcUserScale(double& scale) const;
  CSize CalcViewportExt() const;
  CSize CalcWindowExt() const;
  // The margins of the tile grid in printer pixels.
  CRect GetMargins();
  // The page setup's margins (thousandths of an inch, or hundredths of millimetres) in printer pixels;
  // empty without PSD_MARGINS.
  CRect CalcMargins(const PAGESETUPDLG& psd) const;
  double ImageAspect() const { return m_dImageWidth / m_dImageHeight; }
  static double MilimetersToInches(double millimetres) { return millimetres / 25.4; }

  // The framework's preview of the view with the tiled bar (template 103); a non-zero bitmap id of the
  // host program becomes the watermark at the weight (0..256). The framework's result: 0 failed.
  static int DoPrintPreview(CView* view, UINT watermarkId, int watermarkWeight);
  // A hidden tiled preview of the view that prints at once (a posted Print): the picture size (screen
  // pixels at 100 %) is read from *size while printing, so it must outlive the job. Null on failure.
  static CTilePrintPreview* StartDirectPrint(CView* view, CSize* size);
  // Destroys the preview's bar and then its window (which deletes the preview); the pointer is left.
  static void EndDirectPrint(CTilePrintPreview*& preview);

  // Where the picture lies on the screen at its user scale (the marquee), in client pixels, and the
  // placement of a marquee of a given size (screen pixels at 100 %) on the grid.
  virtual void PositionMarquee(CRect& marquee);
  virtual void SetMarqueeScaledSize(const CSize& size, CRect& marquee);

  // The grid of sheets on the screen.
  CSize CalcPageDisplaySize() override;
  void PositionPage(UINT page) override;
  void SetScaledSize(UINT page) override;
  void OnDraw(CDC* dc) override;
  // Grows (or, for a negative delta, lowers the count of) the page records; false when memory ran out.
  bool ResizePageInfo(long delta);
  // Every sheet is to be placed again; the off-screen copy is to be redrawn.
  void FlushPageScale();
  // One tile's printable area in screen pixels, and the picture's size from the host (or that area).
  void SetImageAndTileSize();
  // Draws the sheets, the host's picture and the marquee on the screen and, when given, the buffer.
  void DoDraw(CDC* screen, CDC* buffer);
  void DrawPage(CDC* dc, int column, int row, CPen& outer, CPen& inner);
  // The sheet's white inside (erase), or its edges, shaded margins and number.
  void DrawTile(CDC* dc, int column, int row, const CRect* sheet, CPen& outer, CPen& inner, bool erase);
  // Drawn twice at the same place, the marquee and its gripper are gone again.
  void DrawMarquee(CDC* dc, const CPoint& topLeft, const CPoint& bottomRight);
  // Clips the preview DC's output to the tile's print area on the screen.
  void ClipToPage(CPreviewDC* dc, int column, int row);
  void CreateBitmapBuffer();
  void DestroyBitmapBuffer();
  // The bitmap of the host program becomes the watermark at the weight; the window repaints.
  void SetWatermark(UINT bitmapId, int weight);
  // On the 10 x 10 gripper at the marquee's bottom-right corner.
  bool IsMouseOverGripper(const CPoint& point) const;

  // The state all parts of the preview share.
  CBitmap m_bmpWatermark;
  CBitmap m_bmpBuffer;
  int m_nWatermarkAlpha = 256;
  TPP_TILE_DESC m_TileDesc{};
  double m_dImageHeight = 1.0, m_dImageWidth = 1.0;  // screen pixels at 100 %
  double m_dPageHeight = 1.0, m_dPageWidth = 1.0;    // one tile's printable area in screen pixels
  double m_dUserScale = 1.0;
  bool m_bDragging = false;
  CRect m_rectDragStart, m_rectMarquee;
  CPoint m_ptLast;
  CRect m_rectMargins{1, 1, 1, 1};  // printer pixels
  bool m_bCentered = false;
  bool m_bRedrawBuffer = true;
  PAGESETUPDLG m_psd{};
  wchar_t m_szIniPath[MAX_PATH] = {};
  HCURSOR m_hGripCursor = nullptr, m_hArrowCursor = nullptr;

 protected:
  static CTilePrintPreview* StartDirectPrint(UINT barId, CView* printView, const CRuntimeClass* previewClass,
                                             CPrintPreviewState* state);
  // Recomputes the picture size, margins and page records; with placeAll every sheet is placed at once.
  static void ResetPageInfo(CTilePrintPreview* preview, bool placeAll);

  static void ReadPrinterSettings(const wchar_t* iniPath, PRINTDLG& pd);
  static void ReadPrinterSettings(const wchar_t* iniPath, PAGESETUPDLG& psd);
  static void WritePrinterSettings(const wchar_t* iniPath, const PRINTDLG& pd);
  static void WritePrinterSettings(const wchar_t* iniPath, const PAGESETUPDLG& psd);
  static void SetApplicationPrinterDevice(const wchar_t* iniPath, HGLOBAL& devMode, HGLOBAL& devNames);
  // The application's device mode, taking the system's default printer first when there is none.
  static HGLOBAL GetDevMode();
  // Offers the device mode to the host's main window and merges it with the driver of devNames' device.
  // The DEVMODEW pointer is reserved: pass null.
  static HGLOBAL OverrideDevMode(HGLOBAL& devNames, HGLOBAL& devMode, DEVMODEW* reserved);
  static HGLOBAL OverrideDevMode(HGLOBAL& devMode, DEVMODEW* reserved);

  // Handlers of the registered messages.
  LRESULT OnQueryTileDesc(WPARAM page, LPARAM dc);
  LRESULT OnPrintCropAndPage(WPARAM page, LPARAM dc);
  LRESULT OnSetRealImageSize(WPARAM width, LPARAM height);
  LRESULT OnSetLandscape(WPARAM, LPARAM);
  LRESULT OnSetPortrait(WPARAM, LPARAM);

  // The window, the mouse and the bar's commands.
  int OnCreate(LPCREATESTRUCT cs);
  BOOL OnEraseBkgnd(CDC* dc);
  void OnSize(UINT type, int cx, int cy);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);
  void OnPreviewClose();
  void OnPreviewPrint();
  void OnPreviewPrintSetup();
  void OnPreviewPageSetup();
  void OnPreviewPrintToPage();
  void OnCheckCentered();
  void OnCheckCenteredUpdate(CCmdUI* cmdUI);
  void OnChangeOrientation(UINT id);
  void OnUpdatePortrait(CCmdUI* cmdUI);
  void OnUpdateLandscape(CCmdUI* cmdUI);

 private:
  bool LoadWatermark(UINT bitmapId);
  void DestroyWatermark();
  // Takes the print view again on the application's current printer and places every sheet anew.
  void RestartOnPrinter();
  // The picture's size: the host's, when the preview information carries one, else one sheet's
  // printable area.
  void TakePictureSize();
  // Places the sheet; a picture still of no size takes its size and places it once more.
  void PlacePage(UINT page, bool sizeTaken);

  // The printer values come from the preview's printer DC.
  CDC* PrinterDC() const { return const_cast<CDC*>(&m_dcPrint); }
  long TilesAcross(double scale, double imageExtent, int printerPpi, int screenPpi, int printable, int marginA,
                   int marginB) const;
};
