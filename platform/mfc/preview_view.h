// CPreviewView: the print preview that takes a view's place in its frame. It asks the print view to
// print each shown page onto a preview DC (the printer's measures, drawn scaled on the screen) and
// gives the frame back to the view on Close. A derived preview class may lay the pages out itself.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/mfc/scroll_view.h"

class CPrintInfo;
class CControlBar;
class CFrameWnd;

// What the frame looked like before the preview, for the way back.
struct CPrintPreviewState {
  UINT nIDMainPane = AFX_IDW_PANE_FIRST;
  CView* pViewActiveOld = nullptr;
};

// A DC that measures on the printer (its attribute context) and draws on the screen (its output
// context): the output's mapping follows the attribute's, scaled by the screen's and the printer's
// resolutions and the scale ratio and moved by the top-left offset, so the print view draws in printer
// units and the page shows at the preview's size. Neither context is the preview DC's own.
class CPreviewDC : public CDC {
 public:
  CPreviewDC() { m_bPrinting = TRUE; }
  ~CPreviewDC() override;

  void SetAttribDC(HDC dc);
  // Draws on dc from now on; dc's state is saved and put back by ReleaseOutputDC.
  void SetOutputDC(HDC dc);
  void ReleaseOutputDC();
  // A page shown at numerator/denominator of its size at 100 % on the screen.
  void SetScaleRatio(int numerator, int denominator);
  // Where the printer's device origin shows on the output, in its device pixels.
  void SetTopLeftOffset(CSize offset);
  CSize GetTopLeftOffset() const { return m_sizeTopLeft; }
  // A printer device point as screen pixels at the scale ratio (without the offset).
  void PrinterDPtoScreenDP(LPPOINT point) const;
  // Puts the attribute context's mapping on the output context, scaled and moved.
  void MirrorMappingMode();

  using CDC::OffsetViewportOrg;
  using CDC::OffsetWindowOrg;
  using CDC::SetViewportExt;
  using CDC::SetViewportOrg;
  using CDC::SetWindowExt;
  using CDC::SetWindowOrg;
  int SetMapMode(int mode) override;
  CPoint SetWindowOrg(int x, int y) override;
  CPoint OffsetWindowOrg(int dx, int dy) override;
  CPoint SetViewportOrg(int x, int y) override;
  CPoint OffsetViewportOrg(int dx, int dy) override;
  CSize SetWindowExt(int x, int y) override;
  CSize SetViewportExt(int x, int y) override;
  int SaveDC() override;
  BOOL RestoreDC(int saved) override;

 private:
  // Screen pixels per printer pixel across and down, as a fraction.
  void Scale(int64_t& numX, int64_t& denX, int64_t& numY, int64_t& denY) const;

  int m_nScaleNum = 1, m_nScaleDen = 1;
  CSize m_sizeTopLeft;
  int m_nSavedOutput = 0;
  // The output state saved with each SaveDC of the attribute context (attribute index, output index).
  std::vector<std::pair<int, int>> m_saved;
};

class CPreviewView : public CScrollView {
  VZ_DECLARE_DYNCREATE(CPreviewView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPreviewView();
  ~CPreviewView() override;

  // Takes the view whose pages are shown: its OnPreparePrinting sets the page range, the printer DC
  // and the preview DC are made. FALSE stops the preview.
  virtual BOOL SetPrintView(CView* printView);
  void OnDraw(CDC* dc) override;

  // The room the pages are laid out in: the client area less a gap on each side.
  virtual CSize CalcPageDisplaySize();
  // Places shown page i (from 0): its size at 100 % and the ratio that fits it into the display.
  virtual void PositionPage(UINT page);
  // The page's screen rectangle at its zoom-out ratio, which becomes its scale ratio.
  virtual void SetScaledSize(UINT page);
  // The ratio (numerator cx, denominator cy) that fits actual into screen keeping its proportions.
  CSize CalcScaleRatio(CSize screen, CSize actual) const;
  // Told which page is shown first and how many pages are on the screen: the base keeps "Page n" or
  // "Pages n-m" in m_strPageNumber.
  virtual void OnDisplayPageNumber(UINT page, UINT pagesDisplayed);

  UINT GetCurrentPage() const { return m_nCurrentPage; }
  CPrintInfo* GetPreviewInfo() const { return m_pPreviewInfo.get(); }
  // Closes the preview: the print view ends printing and takes its place again.
  void OnPreviewClose();
  void OnPreviewPrint();

  // One page of the preview: where it lies on the screen, its size at 100 %, and the scale ratio and
  // zoom-out ratio it is shown at (numerator cx, denominator cy; a scale numerator of 0: not placed).
  struct PAGE_INFO {
    CRect rectScreen;
    CSize sizeUnscaled;
    CSize sizeScaleRatio;
    CSize sizeZoomOutRatio;
  };

  CView* m_pPrintView = nullptr;
  CView* m_pOrigView = nullptr;
  CPrintPreviewState* m_pPreviewState = nullptr;
  CControlBar* m_pToolBar = nullptr;
  UINT m_nPages = 1;        // pages shown at once
  UINT m_nCurrentPage = 1;  // first page shown
  // The printer the preview stands for (the application's, when it has one, else a PDF page's
  // measures): the preview DC measures on it. Its pixels per inch are 0 until there is one.
  CDC m_dcPrint;
  CSize m_sizePrinterPPI;
  std::unique_ptr<CPreviewDC> m_pPreviewDC;
  // The page records in use: m_nMaxPages of them (a derived preview may own a larger array).
  PAGE_INFO* m_pPageInfo = nullptr;
  UINT m_nMaxPages = 0;
  CString m_strPageNumber;

 protected:
  // The records this base keeps itself; m_pPageInfo points at them unless a derived class owns its own.
  bool UsesOwnPageInfo() const { return m_pPageInfo == m_pageInfoArray.data(); }

  std::unique_ptr<CPrintInfo> m_pPreviewInfo;

 private:
  std::vector<PAGE_INFO> m_pageInfoArray;
};
