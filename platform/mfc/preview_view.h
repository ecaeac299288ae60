// CPreviewView: the print preview that takes a view's place in its frame. It asks the print view to
// print each shown page onto a preview DC (the printer's measures, drawn scaled on the screen) and
// gives the frame back to the view on Close. A derived preview class may lay the pages out itself.
#pragma once

#include <memory>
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

// A DC whose attribute side is the printer page and whose output lands scaled and offset on the
// screen: the print view draws in printer units and the page appears at the preview's size.
class CPreviewDC : public CDC {
 public:
  // Output goes to the surface; one printer pixel shows as scale screen pixels, the page's corner at offset.
  CPreviewDC(cairo_surface_t* screen, const gdi::DeviceCaps& printer, double scale, CPoint offset);
  ~CPreviewDC() override;
  double GetScale() const { return m_dScale; }
  CPoint GetTopLeftOffset() const { return m_ptOffset; }

 private:
  double m_dScale;
  CPoint m_ptOffset;
};

class CPreviewView : public CScrollView {
  VZ_DECLARE_DYNCREATE(CPreviewView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CPreviewView();
  ~CPreviewView() override;

  // Takes the view whose pages are shown: its OnPreparePrinting sets the page range. FALSE stops the preview.
  virtual BOOL SetPrintView(CView* printView);
  // Where page index i of the shown pages lies on the screen, and its scale (screen pixels per printer pixel).
  virtual CRect PageRect(UINT index, double* scale);
  void OnDraw(CDC* dc) override;

  UINT GetCurrentPage() const { return m_nCurrentPage; }
  CPrintInfo* GetPreviewInfo() const { return m_pPreviewInfo.get(); }
  // Closes the preview: the print view ends printing and takes its place again.
  void OnPreviewClose();
  void OnPreviewPrint();

  // One page of the preview: where it lies on the screen, its size at 100 %, and the scale ratio and
  // zoom-out ratio it is shown at (numerator cx, denominator cy).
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
  gdi::DeviceCaps m_printerCaps;
  UINT m_nPages = 1;        // pages shown at once
  UINT m_nCurrentPage = 1;  // first page shown
  // The printer the preview stands for (the application's, when it has one): its context answers the
  // printer's measures; its pixels per inch are 0 until there is one.
  CDC m_dcPrint;
  CSize m_sizePrinterPPI;
  // The page records in use: m_nMaxPages of them (a derived preview may own a larger array).
  PAGE_INFO* m_pPageInfo = m_pageInfoArray;
  UINT m_nMaxPages = 1;

 protected:
  std::unique_ptr<CPrintInfo> m_pPreviewInfo;
  PAGE_INFO m_pageInfoArray[2];
};
