// CReportEngine: a chart, as far as its objects, its rectangle and its painting are reached through it.
#pragma once

#include "core/events/event_property_names.h"
#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CChartObject;
class CGBaseEvent;
class CString;
class CDC;

class CReportEngine {
 public:
  CReportEngine() = default;
  CReportEngine(const CReportEngine&) = default;
  CReportEngine& operator=(const CReportEngine&) = default;
  virtual ~CReportEngine() = default;

  // Fills the list with the chart's objects; the chart keeps owning them.
  virtual void GetChartObjects(ARRAY<CChartObject*>& objects) = 0;
  // The chart's rectangle in inches; the base has none (empty).
  virtual CTRect<double> GetChartRect() { return CTRect<double>(0, 0, 0, 0); }
  // The layers under and over the chart's objects, each drawing what meets the redraw area (pixels) of
  // the visible area (pixels, its top-left the drawing origin); the base draws nothing.
  virtual void PaintBackground(CDC* dc, CRect* redraw, CRect* visible) {}
  virtual void PaintForeground(CDC* dc, CRect* redraw, CRect* visible) {}
  // The background, then the foreground.
  virtual void DrawAll(CDC* dc, CRect* redraw, CRect* visible) {
    PaintBackground(dc, redraw, visible);
    PaintForeground(dc, redraw, visible);
  }

  // The caption of the graphic event's record from the chosen parts it has a value for (caption_template.h),
  // in the program's date and time pictures; replaces caption.
  void GenerateCaption(const CGBaseEvent& event, KcxTypes::CAPTION_PARTS parts, CString& caption) const;

  // The colour blended toward white by fade (0 leaves it, 1 gives white); no colour (0xFFFFFFFF) stays.
  static COLORREF CreateFadeColor(COLORREF color, double fade);
  static void CreateFadeColors(ARRAY<COLORREF>& colors, double fade);
  // A foreground near wanted that stays readable on a plain background, on a gradient from one colour to
  // another, or on a picture given its darkest and lightest colours (the third only takes part in the
  // brightness test).
  static COLORREF GetFgColor(const COLORREF& background, const COLORREF& wanted);
  static COLORREF GetFgColor(const COLORREF& from, const COLORREF& to, const COLORREF& wanted);
  static COLORREF GetFgColor(const COLORREF& darkest, const COLORREF& lightest, const COLORREF& third,
                             const COLORREF& wanted);
};
