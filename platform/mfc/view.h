// CView: a child window that shows its document; it paints through a back buffer of the client size,
// hears the document's update hints, routes commands to the document after itself, and prints.
#pragma once

#include <memory>

#include "platform/mfc/wnd.h"

class CDC;
class CDocument;
class CPrintInfo;
class CPreviewView;
struct CPrintPreviewState;

class CView : public CWnd {
  VZ_DECLARE_DYNAMIC(CView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CView() = default;
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }

  // Draws the view in logical units of the DC that OnPrepareDC set up: the back buffer, a printer page
  // or a preview page.
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  // Once the document is loaded (again): the base calls OnUpdate with no hint.
  virtual void OnInitialUpdate();
  // The document changed; the base repaints the whole view.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  virtual void OnActivateView(BOOL activate, CView* activated, CView* deactivated) {}

  // The print protocol: prepare (page range, the print dialog), begin, prepare and print each page, end.
  virtual BOOL OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
  virtual void OnBeginPrinting(CDC* dc, CPrintInfo* info) {}
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  virtual void OnEndPrinting(CDC* dc, CPrintInfo* info) {}
  // A preview ends: the view takes its place in the frame again.
  virtual void OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CPreviewView* preview);
  // Shows the print dialog (or none for a direct job); FALSE when the user cancels.
  BOOL DoPreparePrinting(CPrintInfo* info);
  // The preview of printView, in a view of previewClass that takes this view's place, with the bar of
  // the dialog template barId. FALSE when it cannot start.
  BOOL DoPrintPreview(UINT barId, CView* printView, const CRuntimeClass* previewClass, CPrintPreviewState* state);
  void OnFilePrint();
  void OnFilePrintPreview();
  // Runs a job: OnPreparePrinting, then every page to the dialog's destination (a PDF file when it
  // names one, else the chosen printer). FALSE when it was cancelled or its output could not be written.
  BOOL PrintJob(CPrintInfo& info);

  BOOL OnCmdMsg(UINT nID, int nCode, void* extra, bool probe = false) override;
  void PostNcDestroy() override { delete this; }

  std::shared_ptr<gdi::ImageTarget> GetBackBuffer() override;
  void PresentBackBuffer() override;

  CDocument* m_pDocument = nullptr;

 protected:
  int OnCreate(LPCREATESTRUCT cs);
  void OnPaint();
  void OnDestroy();
  void OnInvalidate() override { m_bPresentOnly = false; }

 private:
  static void PageRange(CPrintInfo& info, UINT& first, UINT& last);
  // Prepares and prints the info's current page; false when the job ends before it.
  bool PrintOnePage(CDC& dc, CPrintInfo& info);
  BOOL PrintToPdf(CPrintInfo& info);
  // The job on the dialog's printer context through the job calls; the context is deleted after it.
  BOOL PrintOnJobDC(CPrintInfo& info);
  BOOL PrintToPrinter(CPrintInfo& info);
  friend class ViewPrintout;

  std::shared_ptr<gdi::ImageTarget> m_backBuffer;
  bool m_bPresentOnly = false;  // the next paint shows the buffer as it is
};
