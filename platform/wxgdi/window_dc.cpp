// The window-side adapter: a gdi::WindowTarget over the cairo context of a wxWidgets device context.
#include "platform/wxgdi/window_dc.h"

#include "platform/gdi/window_target.h"

namespace wxgdi {

DCOnWx::DCOnWx(wxDC& dc, wxSize size) {
  // On GTK the graphics context's native context is the cairo_t of the window (with the paint clip).
  graphics_.reset(wxGraphicsContext::CreateFromUnknownDC(dc));
  if (!graphics_) return;
  context_ = static_cast<cairo_t*>(graphics_->GetNativeContext());
  if (!context_) return;
  Attach(gdi::CreateDC(std::make_shared<gdi::WindowTarget>(context_, size.GetWidth(), size.GetHeight())));
}

DCOnWx::~DCOnWx() { DeleteDC(); }

}  // namespace wxgdi
