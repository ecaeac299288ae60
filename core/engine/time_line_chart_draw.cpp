// The time-line chart drawn in its fixed order: background, axes and grid lines, title and footers,
// pictures, events, annotations and the border; and the faded forms of each layer.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/devices/device_image.h"
#include "core/devices/drawing_primitives.h"
#include "core/engine/draw_areas_private.h"
#include "core/engine/faded_look.h"
#include "core/engine/time_line_chart.h"
#include "core/engine/time_line_event.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"

using chart_drawing::InchAreas;
using chart_drawing::IndexRange;
using chart_drawing::RangeOf;

namespace {

constexpr COLORREF kGridLineColor = 0xC0C0C0;
constexpr COLORREF kWhite = 0xFFFFFF;
// The brightness taken for a picture whose levels cannot be measured.
constexpr long kUnknownLevel = 128;

// The cast keeps only the low byte, so a level is meant to lie in 0 to 255; kUnknownLevel, 128,
// gives RGB(128, 128, 128).
COLORREF Grey(long level) {
  const auto byte = static_cast<BYTE>(level);
  return RGB(byte, byte, byte);
}

// kNoColor is a marker and not a colour to compare against, so it becomes white before any
// contrast is worked out.
COLORREF OrWhite(COLORREF colour) { return colour == CFillStyle::kNoColor ? kWhite : colour; }

// Whether anything of the event, its shadow included, can fall in the view (inches): a long chart
// redraws only the events near what is shown. The margin covers outlines and slanted text.
bool MayShow(const CGEVENT& event, const CTRect<double>& view, CDC* dc) {
  constexpr double kMargin = 0.25;
  double reach = kMargin;
  if (const CShadow* shadow = event.GetShadow()) {
    // The larger offset plus the blur bounds the shadow on every side, whichever way it falls:
    // offsets 3 and -5 with a blur of 2 give 7 pixels. Taking the larger of the two axis
    // conversions covers a context whose resolutions differ.
    const int pixels = std::max(std::abs(shadow->m_nXOffset), std::abs(shadow->m_nYOffset)) + std::abs(shadow->m_nBlurSize);
    reach += std::max(ConvertPix::PixToInch(double(pixels), dc, ConvertPix::AXIS_X),
                      ConvertPix::PixToInch(double(pixels), dc, ConvertPix::AXIS_Y));
  }
  CTRect<double> extent = event;
  extent.InflateRect(reach, reach);
  // The comparisons are inclusive, so an event that only touches the edge of the view is still
  // drawn.
  return extent.left <= view.right && view.left <= extent.right && extent.top <= view.bottom && view.top <= extent.bottom;
}

// Lends a caption another colour for one drawing and puts its own back however the drawing ends.
class LentCaptionColour {
 public:
  // The colour is copied rather than its pointer kept, so a later SetColor cannot alter the
  // remembered value.
  explicit LentCaptionColour(CDeviceText& caption) : m_Caption(caption) {
    if (const COLORREF* own = caption.GetColor()) m_Own = *own;
  }
  LentCaptionColour(const LentCaptionColour&) = delete;
  LentCaptionColour& operator=(const LentCaptionColour&) = delete;
  ~LentCaptionColour() {
    // Nothing is written back unless a colour was lent. A caption that had no colour gets null
    // again, not the 0 that Own reports for it.
    if (m_Lent) m_Caption.SetColor(m_Own ? &*m_Own : nullptr);
  }

  COLORREF Own() const { return m_Own.value_or(0); }
  void Lend(COLORREF colour) {
    m_Lent = true;
    m_Caption.SetColor(&colour);
  }

 private:
  CDeviceText& m_Caption;
  std::optional<COLORREF> m_Own;
  bool m_Lent = false;
};

}  // namespace

// The chart background's colours, against which a caption drawn outside its node must stand out.
class CGVuvaZova::ReadableCaptions {
 public:
  // Reduces the background to the one, two or three colours that For compares with. With no fill,
  // or a kind not handled here, the defaults stay: plain and white.
  explicit ReadableCaptions(CGBackground& background) {
    const CFillStyle* fill = background.GetFill();
    const int32_t kind = fill ? fill->m_nKind : CFillStyle::FILL_NONE;
    if (kind == CFillStyle::FILL_SOLID) {
      m_Kind = kPlain;
      m_Colours[0] = OrWhite(fill->m_Color1);
    } else if (kind == CFillStyle::FILL_GRADIENT) {
      m_Kind = kGradient;
      m_Colours[0] = OrWhite(fill->m_Color1);
      m_Colours[1] = OrWhite(fill->m_Color2);
    } else if (kind == CFillStyle::FILL_PICTURE) {
      m_Kind = kPicture;
      long darkest = kUnknownLevel, lightest = kUnknownLevel, white = kUnknownLevel;
      CDeviceImage* image = background.GetImage();
      // All three levels are reset together on failure, so a level that was written before the
      // failure is not used.
      if (!image || !image->GetMinMaxWhiteLevel(darkest, lightest, white)) darkest = lightest = white = kUnknownLevel;
      m_Colours[0] = Grey(darkest);
      m_Colours[1] = Grey(lightest);
      m_Colours[2] = Grey(white);
    }
  }

  COLORREF For(COLORREF wanted) const {
    switch (m_Kind) {
      case kGradient: return GetFgColor(m_Colours[0], m_Colours[1], wanted);
      case kPicture: return GetFgColor(m_Colours[0], m_Colours[1], m_Colours[2], wanted);
      default: return GetFgColor(m_Colours[0], wanted);
    }
  }

 private:
  enum Kind { kPlain, kGradient, kPicture };
  Kind m_Kind = kPlain;
  COLORREF m_Colours[3] = {kWhite, kWhite, kWhite};
};

void CGVuvaZova::DrawAll(double fade, CDC* dc, CRect* paint, CRect* view) {
  DrawChartLayers(fade, dc, paint, view);
}

void CGVuvaZova::PaintBackground(CDC* dc, CRect* paint, CRect* view) {
  PaintChartBackground(dc, paint, view);
}

void CGVuvaZova::PaintForeground(CDC* dc, CRect* paint, CRect* view) {
  PaintChartForeground(dc, paint, view);
}

void CGVuvaZova::DrawBackground(double fade, CDC* dc, CRect* paint, CRect* view) {
  DrawChartBackground(fade, dc, paint, view);
}

void CGVuvaZova::DrawBackground(CDC* dc, CRect* paint, CRect* view) {
  DrawChartBackground(dc, paint, view);
}

// The plain overload does the drawing while the look is in scope, so the look must be set up
// before that call and stay alive until it returns.
void CGVuvaZova::DrawGrid(double fade, CDC* dc, CRect* paint, CRect* view) {
  FadedLook look(fade);
  look.Axis(m_Axis);
  look.Axis(m_SecondAxis);
  look.DropAddedFills();
  DrawGrid(dc, paint, view);
}

void CGVuvaZova::DrawGrid(CDC* dc, CRect* paint, CRect* view) {
  const InchAreas inches(dc, paint, view);
  // Both axes are rebuilt for this context before either is drawn; the grid lines below read their
  // positions from the tic information made here.
  for (CDeviceAxis* axis : {&m_Axis, &m_SecondAxis}) axis->RebuildTicAndLabelInformation(dc);
  for (CDeviceAxis* axis : {&m_Axis, &m_SecondAxis}) {
    // The shadow goes first so that the axis is painted over it.
    if (const CShadow* shadow = axis->GetShadow()) shadow->Draw(dc, *axis, inches.paint, inches.view);
    axis->Draw(dc, paint, view);
  }
  if (!IsGridLinesVisible()) return;
  // The band between the axes in the context's pixels, cut to the visible part of the chart.
  const auto py = [dc](double inches) { return static_cast<int>(ConvertPix::InchToPix(inches, dc, ConvertPix::AXIS_Y)); };
  // Positions are counted from the view's top. A band from 100 to 900 seen in a view from 300 to
  // 700 gives a top of 0 and a bottom of 400; a band ending at 200 gives a bottom of -100, and no
  // lines are drawn.
  const int top = std::max<int>(py(m_Axis.bottom), view->top) - view->top;
  const int bottom = std::min<int>(py(m_SecondAxis.top), view->bottom) - view->top;
  if (top >= bottom) return;
  // The pen is a local object, so the context must be restored, which deselects the pen, before
  // the function ends and destroys it.
  const int saved = dc->SaveDC();
  CPen pen(PS_DOT, 1, kGridLineColor);
  dc->SelectObject(&pen);
  const ARRAY<CTicOutputInfo>& tics = m_Axis.GetTicInfo();
  for (int32_t i = 0; i < tics.Length(); ++i) {
    if (tics[i].minor) continue;
    const int x = static_cast<int>(ConvertPix::InchToPix(tics[i].x, dc, ConvertPix::AXIS_X)) - view->left;
    DrawDottedLine(x, top, x, bottom, dc);
  }
  dc->RestoreDC(saved);
}

// Passes the fade to the plain overload through m_bFading and m_dFadeLevel, so faded and plain
// events share one loop. The destructor resets both to the plain state and not to earlier values,
// so faded calls must not be nested.
void CGVuvaZova::DrawEvents(double fade, CDC* dc, CRect* paint, CRect* view, long first, long last) {
  // Restores the plain state however the drawing ends.
  struct Fading {
    explicit Fading(CGVuvaZova& chart, double level) : chart(chart) {
      chart.m_bFading = true;
      chart.m_dFadeLevel = level;
    }
    ~Fading() {
      chart.m_bFading = false;
      chart.m_dFadeLevel = 0;
    }
    CGVuvaZova& chart;
  } fading(*this, fade);
  DrawEvents(dc, paint, view, first, last);
}

void CGVuvaZova::DrawEvents(CDC* dc, CRect* paint, CRect* view, long first, long last) {
  const IndexRange range = RangeOf(BrosLength(), first, last);
  if (range.first == range.end) return;
  const InchAreas inches(dc, paint, view);
  // Looked up once: both passes go over the same events.
  std::vector<CGEVENT*> shown;
  for (long i = range.first; i < range.end; ++i) {
    auto* event = dynamic_cast<CGEVENT*>(GetBros(i));
    if (event && event->IsVisible() && MayShow(*event, inches.view, dc)) shown.push_back(event);
  }
  // All shadows are drawn before the first event, so no shadow falls across a neighbour that is
  // already painted.
  for (CGEVENT* event : shown) {
    const CShadow* shadow = event->GetShadow();
    if (!shadow) continue;
    // Each clip is undone before the next event, so one event's text zone does not cut another's
    // shadow.
    event->ClipTextZone(view, dc);
    shadow->Draw(dc, *event, inches.paint, inches.view);
    event->UnClipTextZone(dc);
  }
  const ReadableCaptions readable(m_Background);
  for (CGEVENT* event : shown) {
    // Declared before the lent colour and so destroyed after it: the caption first gets back the
    // colour it had under the look, and then the look ends. Both end with each pass, before the
    // next event is drawn.
    std::optional<FadedLook> look;
    if (m_bFading) {
      look.emplace(m_dFadeLevel);
      look->Event(*event);
      look->DropAddedFills();
    }
    LentCaptionColour caption(event->GetText());
    // A caption inside its node keeps its colour, as it does not stand on the chart background.
    // Own was read after the look was applied, so the readable colour starts from the faded one.
    if (!event->TextIsInNode()) caption.Lend(readable.For(caption.Own()));
    event->DrawAll(view, dc);
    event->GetDocList().Draw(dc, inches.view, inches.view, 4);
  }
}
