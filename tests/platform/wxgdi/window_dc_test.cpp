// The window adapter's paint handler drawing through a CDC.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stopwatch.h>

#include "platform/wxgdi/window_dc.h"

namespace {

// The colour the window's own drawing surface holds at a point of the paint context's user space.
COLORREF PixelAt(cairo_t* cr, double x, double y) {
  cairo_surface_t* surface = cairo_get_target(cr);
  cairo_surface_flush(surface);
  cairo_user_to_device(cr, &x, &y);
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(surface, &ox, &oy);
  // A one-pixel image gives memory that can be read directly, whatever kind of surface the window
  // draws on.
  cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* copy = cairo_create(one);
  // The shift brings the wanted pixel onto the copy's only pixel. Rounding down picks the pixel
  // holding the point, so 30.5 reads pixel 30 when there is no transform or offset.
  cairo_set_source_surface(copy, surface, -(std::floor(x) - ox), -(std::floor(y) - oy));
  cairo_paint(copy);
  cairo_destroy(copy);
  cairo_surface_flush(one);
  // RGB24 keeps red in bits 16 to 23 of a native 32-bit word, while COLORREF keeps it in the
  // lowest byte, so the channels are repacked below.
  const uint32_t rgb = *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(one));
  cairo_surface_destroy(one);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

TEST(WindowAdapter, PaintHandlerDrawsThroughCdc) {
  int argc = 1;
  char name[] = "test";
  char* argv[] = {name, nullptr};
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) GTEST_SKIP() << "no display";
  struct Seen {
    bool painted = false;
    COLORREF inside = 0, outside = 0, frame = 0;
    int logPixels = 0;
    CRect clipBox;
  } seen;
  {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "adapter", wxDefaultPosition, wxSize(240, 180));
    auto* canvas = new wxWindow(frame, wxID_ANY);
    canvas->SetBackgroundColour(*wxWHITE);
    canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
      wxgdi::PaintDC paint(canvas);
      CDC& dc = paint.dc();
      dc.FillSolidRect(0, 0, 200, 140, RGB(255, 255, 255));
      dc.FillSolidRect(20, 20, 40, 30, RGB(200, 0, 0));
      dc.SelectStockObject(NULL_BRUSH);
      // The null brush leaves the inside unfilled, so only the pen's outline is drawn. Its left
      // edge is column 100, which is where the frame sample is taken.
      dc.Rectangle(100, 20, 150, 60);
      seen.inside = PixelAt(paint.Context(), 30.5, 30.5);
      seen.outside = PixelAt(paint.Context(), 70.5, 30.5);
      seen.frame = PixelAt(paint.Context(), 100.5, 40.5);
      seen.logPixels = dc.GetDeviceCaps(LOGPIXELSX);
      dc.GetClipBox(&seen.clipBox);
      seen.painted = true;
    });
    frame->Show();
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    wxStopWatch clock;
    // Each round asks for another repaint. The ten-second limit turns a paint that never comes
    // into a failed assertion rather than a hang.
    while (!seen.painted && clock.Time() < 10000) {
      canvas->Refresh();
      loop.DispatchTimeout(50);
    }
    // A top-level window is deleted later, from the event loop, so the loop gets one more turn
    // before the toolkit is shut down.
    frame->Destroy();
    loop.DispatchTimeout(10);
  }
  wxEntryCleanup();
  ASSERT_TRUE(seen.painted);
  EXPECT_EQ(seen.inside, RGB(200, 0, 0));
  EXPECT_EQ(seen.outside, RGB(255, 255, 255));
  EXPECT_EQ(seen.frame, RGB(0, 0, 0));
  EXPECT_EQ(seen.logPixels, 96);
  EXPECT_FALSE(seen.clipBox.IsRectEmpty());
}

}  // namespace
