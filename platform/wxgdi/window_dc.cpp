// The window-side adapter: a gdi::WindowTarget over the cairo context of a wxWidgets device context.
#include "platform/wxgdi/window_dc.h"

#include "platform/gdi/window_target.h"

namespace wxgdi {

DCOnWx::DCOnWx(wxDC& dc, wxSize size) {
  // On GTK the graphics context's native context is the cairo_t of the window (with the paint clip).
  graphics_.reset(wxGraphicsContext::CreateFromUnknownDC(dc));
  // A context that draws through a graphics context of its own (the toolkit's erase pass) lends it.
  wxGraphicsContext* graphics = graphics_ ? graphics_.get() : dc.GetGraphicsContext();
  if (!graphics) return;
  context_ = static_cast<cairo_t*>(graphics->GetNativeContext());
  if (!context_) return;
  Attach(gdi::CreateDC(std::make_shared<gdi::WindowTarget>(context_, size.GetWidth(), size.GetHeight())));
}

DCOnWx::~DCOnWx() { DeleteDC(); }

}  // namespace wxgdi
