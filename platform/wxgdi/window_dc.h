// wxgdi::PaintDC and wxgdi::ClientDC: a CDC on a wxWidgets window, for its paint handler or outside it.
#pragma once

#include <memory>

#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/window.h>

#include "platform/gdi/dc.h"

namespace wxgdi {

// A CDC on any wxWidgets device context (a window's, a memory bitmap's, a printer's), drawing through
// its cairo context; the size is the client size in pixels. The wx context must outlive this one.
class DCOnWx : public CDC {
 public:
  DCOnWx(wxDC& dc, wxSize size);
  ~DCOnWx() override;
  // The cairo context the drawing goes to.
  cairo_t* Context() const { return context_; }

 private:
  std::unique_ptr<wxGraphicsContext> graphics_;
  cairo_t* context_ = nullptr;
};

// Construct in a wxEVT_PAINT handler: drawing is limited to the region the paint event asks for.
class PaintDC {
 public:
  explicit PaintDC(wxWindow* window) : paint_(window), dc_(paint_, window->GetClientSize()) {}
  CDC& dc() { return dc_; }
  CDC* operator->() { return &dc_; }
  cairo_t* Context() const { return dc_.Context(); }

 private:
  wxPaintDC paint_;
  DCOnWx dc_;
};

class ClientDC {
 public:
  explicit ClientDC(wxWindow* window) : client_(window), dc_(client_, window->GetClientSize()) {}
  CDC& dc() { return dc_; }
  CDC* operator->() { return &dc_; }

 private:
  wxClientDC client_;
  DCOnWx dc_;
};

}  // namespace wxgdi
