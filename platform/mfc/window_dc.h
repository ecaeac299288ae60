// CPaintDC, CClientDC and CWindowDC: a CDC on a window's client area, inside its paint handler or outside
// it, or on the whole window with its border. A window that keeps a back buffer (the views) is drawn on
// through that buffer, which its next paint shows.
#pragma once

#include <memory>

#include <wx/dcclient.h>

#include "platform/gdi/dc.h"
#include "platform/wxgdi/window_dc.h"

class CWnd;

namespace mfc_detail {
// Holds the wxWidgets paint context, so that it exists before the CDC made on it.
struct PaintHolder {
  explicit PaintHolder(wxWindow* window) : m_paint(window) {}
  wxPaintDC m_paint;
};
}  // namespace mfc_detail

// Only inside a WM_PAINT handler.
class CPaintDC : private mfc_detail::PaintHolder, public wxgdi::DCOnWx {
 public:
  explicit CPaintDC(CWnd* wnd);
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  // A back buffer drawn on is shown on the window.
  ~CClientDC() override;

 private:
  CWnd* m_pWnd;
  std::unique_ptr<wxClientDC> m_client;
  std::unique_ptr<wxgdi::DCOnWx> m_direct;
};

// The whole window in window pixels, its border included. The toolkit paints a border only in its own
// paint pass, so this draws there, inside WM_NCPAINT; made anywhere else it draws nowhere and asks for
// that pass, which runs the window's WM_NCPAINT again. A window without a border has no such pass.
class CWindowDC : public CDC {
 public:
  explicit CWindowDC(CWnd* wnd);
  ~CWindowDC() override;

 private:
  bool m_bBorrowed = false;
};
