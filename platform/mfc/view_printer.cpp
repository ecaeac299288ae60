// The view's print loop on the system's printers: wxWidgets asks for the pages one by one, and each is
// drawn through a CDC on the printer page's cairo context.
#include <wx/dcprint.h>
#include <wx/graphics.h>
#include <wx/print.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/printer_target.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/view.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/wxui/printers.h"

class ViewPrintout : public wxPrintout {
 public:
  ViewPrintout(CView& view, CPrintInfo& info) : wxPrintout("Print"), m_view(view), m_info(info) {
    CView::PageRange(info, m_first, m_last);
  }

  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
    *minPage = *from = static_cast<int>(m_first);
    *maxPage = *to = static_cast<int>(m_last);
  }
  bool HasPage(int page) override {
    return m_info.m_bContinuePrinting && page >= static_cast<int>(m_first) && page <= static_cast<int>(m_last);
  }
  void OnBeginPrinting() override { WithPageDC([this](CDC& dc) { m_view.OnBeginPrinting(&dc, &m_info); }); }
  void OnEndPrinting() override { WithPageDC([this](CDC& dc) { m_view.OnEndPrinting(&dc, &m_info); }); }
  bool OnPrintPage(int page) override {
    m_info.m_nCurPage = static_cast<UINT>(page);
    bool printed = false;
    WithPageDC([&](CDC& dc) { printed = m_view.PrintOnePage(dc, m_info); });
    return printed;
  }

 private:
  // A CDC on the printer context as it stands, in device pixels of the printer's resolution.
  template <class F>
  void WithPageDC(F draw) {
    wxDC* wx = GetDC();
    if (!wx) return;
    std::unique_ptr<wxGraphicsContext> graphics(wxGraphicsContext::CreateFromUnknownDC(*wx));
    auto* cr = graphics ? static_cast<cairo_t*>(graphics->GetNativeContext()) : nullptr;
    if (!cr) return;
    int ppiX = 0, ppiY = 0, pageW = 0, pageH = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    GetPageSizePixels(&pageW, &pageH);
    gdi::DeviceCaps caps;
    caps.width = caps.physicalWidth = pageW;
    caps.height = caps.physicalHeight = pageH;
    caps.dpiX = ppiX > 0 ? ppiX : 300;
    caps.dpiY = ppiY > 0 ? ppiY : 300;
    caps.printer = true;
    const wxSize logical = wx->GetPPI();
    CDC dc;
    dc.CreateOnTarget(std::make_shared<gdi::PrinterTarget>(cr, caps, logical.x > 0 ? logical.x : 72.0));
    dc.m_bPrinting = TRUE;
    draw(dc);
    dc.DeleteDC();
  }

  CView& m_view;
  CPrintInfo& m_info;
  UINT m_first = 1, m_last = 1;
};

BOOL CView::PrintToPrinter(CPrintInfo& info) {
  wxPrintData chosen = *static_cast<wxPrintData*>(info.m_pPD->PrinterData());
  // The paper and orientation are the job's printer's (the application's, unless the dialog chose another).
  if (GlobalLocked<DEVMODEW> dm(info.m_pPD->m_pd.hDevMode); dm.Holds(sizeof(DEVMODEW))) wxui::DevModeToPrintData(*dm.get(), chosen);
  wxPrintDialogData data(chosen);
  wxPrinter printer(&data);
  ViewPrintout printout(*this, info);
  CWnd* owner = AfxGetMainWnd();
  return printer.Print(owner ? owner->GetWx() : nullptr, &printout, false) ? TRUE : FALSE;
}
