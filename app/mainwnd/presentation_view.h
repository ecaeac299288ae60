// CPresentationView: presentation mode's slide show. It shows one slide of the document's chart stack
// at a time, reveals the chart's events one step at a time in the chart's event order, pans smoothly so
// that each revealed event comes into sight, zooms on a fixed ladder, and paints through its back buffer
// with the presentation toolbar blended over the bottom of the chart.
#pragma once

#include <chrono>
#include <memory>

#include "app/mainwnd/base_chart_view.h"
#include "core/engine/chart_slide.h"
#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "core/styles/shadow.h"
#include "platform/mfc/cursor.h"

class CChartStack;
class CPresentationToolBar;

class CPresentationView : public CBaseChartView {
  VZ_DECLARE_DYNCREATE(CPresentationView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT kToggleScrollBarsCommand = 13099, kRestartCommand = 13100, kZoomInCommand = 13165,
                        kZoomOutCommand = 13166, kStepForwardCommand = 13167, kStepBackCommand = 13168,
                        kNextSlideCommand = 13169, kPrevSlideCommand = 13170, kGoToChartCommand = 13279,
                        kEndPresentationCommand = 13096;
  // The zoom ladder's rungs, largest first, with the change to the rung below (the change from the rung
  // below to this one is the same).
  struct ZoomRung {
    UINT level;
    double down;
  };
  static constexpr int kZoomRungs = 11;
  static const ZoomRung kZoomLadder[kZoomRungs];
  static constexpr UINT kZoom100 = 12938;
  // The pan's bounds: at most this many positions, each at least this far (inches) from the last, over
  // this many milliseconds in all.
  static constexpr int kMaxAnimationSteps = 50;
  static constexpr double kAnimationStepLength = 0.05;
  static constexpr int kAnimationMillis = 200;
  // The window timer that runs the pan on this thread.
  static constexpr UINT_PTR kAnimationTimer = 13106;
  // The hover timers: the object under the resting pointer is emphasised when its timer fires.
  static constexpr UINT_PTR kEventHoverTimer = 13103, kPictureHoverTimer = 13104, kAnnotationHoverTimer = 13105;
  static constexpr UINT kCursorHideDelay = 5000;
  // A press turns into a pan beyond this many pixels; a hidden cursor shows again beyond this many.
  static constexpr int kPressStillReach = 10, kHiddenStillReach = 5;
  // The toolbar shows itself while the pointer lies this far above it or lower.
  static constexpr int kToolbarZoneReach = 20;

  CPresentationView();
  ~CPresentationView() override;

  bool jwrite(JOURNAL_OPERATIONS op) override { return WriteViewRecord(op); }
  bool jread(JOURNAL_OPERATIONS& op) override { return ReadViewRecord(op); }
  CString whoAmI() const override { return L"CPresentationView"; }

  // Called by the presentation frame.
  // The document made active, the start slide (with all slides) shown and the view prepared for it.
  void StartPresentation();
  // Back to the first step of the current slide at 100 %.
  void ResetSlideState();
  void SetStartSlide(int slide) { m_nStartSlide = slide; }
  void SetAllSlides(bool all) { m_bAllSlides = all; }
  // Also the framework view's document.
  void SetPresentedDocument(CYarnlogDoc* doc);
  void KillTimers();
  // The working slide's highlight and step mode from their menu texts.
  void SetFocusEffect(const CString& text);
  void SetStepMode(const CString& text);

  // Commands.
  void OnStepForward();
  void OnStepBack();
  void OnNextSlide();
  void OnPrevSlide();
  void OnRestart();
  void OnGoToChart();
  void OnZoomIn();
  void OnZoomOut();
  void OnToggleScrollBars();

  // Positioning.
  // The view placed for the current step, animated unless instant scroll is set.
  void ScrollToStep();
  void ScrollToOrigin();
  void ScrollToEventCenter(int index);
  void ScrollToEventHalfPage(int index);
  void ScrollToEventRight(int index);
  // Where each step mode puts the view for the event at index; false (nothing to do) outside the chart's
  // event order.
  bool EventTarget(int mode, int index, CTPoint<double>& target);
  // Whether the window shows its horizontal scroll bar: its range exceeds what the window shows (the
  // toolkit's bars may lie over the client area instead of beside it, so the client's size does not tell).
  static bool HorizontalBarShown(const CWnd& view);
  // The new scroll position for an event rectangle e seen from position p with the visible rectangle v
  // and the margin m kept from the window's edges (all inches).
  static CTPoint<double> StepTarget(int mode, const CTRect<double>& v, const CTRect<double>& e,
                                    const CTPoint<double>& p, double m);
  // Moves at once to the chart point (inches), within the scroll range.
  void ScrollToPoint(const CTPoint<double>& point);
  // Whether the chart, zoomed, is at least as wide (horizontal) or high as the window.
  bool CanScroll(bool horizontal);
  void UpdateScrollSizes();
  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  // The bars shown only where needed and while show scroll bars is on.
  void UpdateBars();
  void FitAndPosition();
  void FitToHeight();
  void CenterChart();

  // The pan: a straight line of at most 50 positions over about 200 ms. Any pan still running ends first.
  void AnimateScrollTo(const CTPoint<double>& from, const CTPoint<double>& to);
  // The position the time since the pan began has reached; the pan ends after its last one.
  void AnimationStep();
  // The pan completed at once.
  void StopAnimation();
  const ARRAY<CTPoint<double>>& GetAnimationPath() const { return m_AnimationPath; }
  int GetAnimationPeriod() const { return m_nAnimationPeriod; }
  int GetAnimationIndex() const { return m_nAnimationIndex; }
  bool IsAnimating() const { return m_bAnimationTimer; }
  // Which path index a tick after that many milliseconds applies.
  static int DueAnimationIndex(long long elapsedMillis, int period, int count);

  // The step buttons enabled by where the slide show stands.
  void UpdateToolbarButtons();
  // The stack index of the n-th included slide (from 0); 0 when there are fewer.
  int SlideIndexFromMenuNumber(int n);

  // The pointer.
  void OnChartMouseMove(UINT flags, CPoint point) override;
  void OnChartLButtonDown(UINT flags, CPoint point) override;
  void OnChartLButtonUp(UINT flags, CPoint point) override;
  // No cursor, and it stays away while the pointer keeps within a few pixels of where it is now.
  void HideCursor();
  // Whether the cursor lies in the strip across the view from a little above the toolbar to the bottom.
  bool IsCursorInToolbarZone();
  // Only revealed events get the event information popup.
  bool CanShowEventPopup(int eventIndex) override { return eventIndex >= 0 && eventIndex <= m_nCurrentStep; }

  // Framework and base slots.
  BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  void OnDraw(CDC* dc) override;
  double SetZoom(double zoom) override;
  CReportEngine* GetChart() override { return m_pChart; }
  int GetChartType() override;

  // State the frame, the pointer handling and the tests read.
  int GetCurrentStep() const { return m_nCurrentStep; }
  bool IsAtStart() const { return m_bAtStart; }
  bool IsAtEnd() const { return m_bAtEnd; }
  UINT GetZoomLevel() const { return m_nZoomLevel; }
  CChartSlide& GetWorkingSlide() { return m_WorkingSlide; }
  CPresentationToolBar* GetToolbar() { return m_pToolbar.get(); }
  CPoint GetDrawingOffset() const { return m_ptDrawingOffset; }
  bool GetShowScrollBars() const { return m_bShowScrollBars; }
  const CRect& GetToolbarRect() const { return m_rcToolbar; }
  bool IsDragging() const { return m_bDragging; }
  bool IsPanned() const { return m_bPanned; }
  bool IsCursorHidden() const { return m_bCursorHidden; }
  bool IsKeyboardStep() const { return m_bKeyboardStep; }
  int GetHoveredEvent() const { return m_nHoverEvent; }
  int GetHoveredImage() const { return m_nHoverImage; }
  int GetHoveredAnnotation() const { return m_nHoverAnnotation; }
  int GetPendingEvent() const { return m_nPendingEvent; }
  int GetPendingImage() const { return m_nPendingImage; }
  int GetPendingAnnotation() const { return m_nPendingAnnotation; }
  // The object the glow surrounds: a hovered annotation, event or picture (in that order) unless the last
  // step came from a key, command or click, else the current event.
  struct GlowFocus {
    enum Kind { kNone, kAnnotation, kEvent, kPicture } kind = kNone;
    int index = -1;
  };
  GlowFocus GetGlowFocus();

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  // The mouse messages within the toolbar's rectangle are the toolbar's; the rest are the chart's.
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  // While pressed, a move beyond the client area or onto the toolbar ends the press.
  void OnNcMouseMove(UINT hitTest, CPoint screen);
  // The base's wheel only while the chart can scroll; otherwise the wheel is swallowed.
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  // The working slide's popup columns and switch: the chart list's selection is not shown while presenting.
  const CChartSlide* GetPopupSlide() const override { return &m_WorkingSlide; }

  // The chart laid out for the working slide at the view's zoom, its event order the slide's.
  virtual void PrepareChart();
  // The slide copied into the working slide and its chart view made the document's current chart.
  void ShowSlide(CChartSlide& slide);
  // The slide's chart shown from its first step, at start.
  void EnterSlide(CChartSlide& slide);
  void CollectSlideNames(ARRAY<CString>& names);
  CChartStack* GetStack() const;
  bool HasHorizontalScrollBar() const;
  // The toolbar's rectangle in the window, remembered in screen coordinates.
  void RefreshToolbarRect();
  // The chart drawn into the memory context by step mode and highlight; drawing is in its logical pixels.
  void DrawSlide(CDC* dc, CRect& drawing);
  void DrawFocusGlow(CDC* dc, const CRect& drawing);
  // The chart rectangle zoomed to device pixels.
  CSize ZoomedChartSize();
  // An animated or instant move to the target, as the step mode wants it.
  void MoveTo(const CTPoint<double>& target, bool alwaysAnimate);
  void StartAnimationTimer();
  // What every zoom command does after its change: the view fitted and placed again at once.
  void AfterZoom();
  // The message handed to the toolbar in its own coordinates when the point lies on it.
  bool PassToToolbar(UINT message, UINT flags, CPoint point);
  // The toolbar shown or hidden by where the cursor is.
  void TrackToolbarZone();
  // The pictures, revealed events and annotations under the chart point p: kept hovered, or pending
  // with their timer.
  void TrackHover(const CPoint& p);
  // While pressed beyond the still rectangle: the chart follows the pointer along the axes it exceeds the window.
  void PanTo(const CPoint& p);
  // Fired hover and cursor timers: true when it was one of them.
  bool OnPointerTimer(UINT_PTR id);

 private:
  UINT m_nZoomLevel = kZoom100;
  bool m_bDragging = false;
  CPoint m_ptLast{0, 0};
  int m_nHoverEvent = -1, m_nHoverImage = -1, m_nHoverAnnotation = -1;
  int m_nCurrentStep = -1;
  int m_nPendingEvent = -1, m_nPendingImage = -1, m_nPendingAnnotation = -1;
  bool m_bFitPending = true;
  std::unique_ptr<CPresentationToolBar> m_pToolbar;
  CReportEngine* m_pChart = nullptr;
  CYarnlogDoc* m_pDoc = nullptr;
  CShadow m_Glow;
  double m_dFadeFactor = 0.7;
  int m_nHoverDelay = 500;
  double m_dMargin = 0.2;
  CRect m_rcLastClient;
  ARRAY<CTPoint<double>> m_AnimationPath;
  int m_nAnimationIndex = -1;
  bool m_bAnimationTimer = false;
  int m_nAnimationPeriod = 0;
  std::chrono::steady_clock::time_point m_AnimationStart;
  CChartSlide m_WorkingSlide;
  bool m_bShowScrollBars = true;
  int m_nStartSlide = -1;
  bool m_bAllSlides = false;
  CRect m_rcToolbar;
  bool m_bAtStart = false;
  bool m_bAtEnd = false;
  bool m_bPanned = false;
  bool m_bCursorHidden = false;
  bool m_bInstantScroll = false;
  bool m_bKeyboardStep = false;
  // Around the press point, or around where the cursor was hidden (client pixels plus the drawing offset).
  CRect m_rcStill;
  HCURSOR m_hPanCursor;
  HCURSOR m_hArrowCursor;
  // Device pixels added to the drawing rectangle (and mouse positions): a chart smaller than the window
  // is drawn centred.
  CPoint m_ptDrawingOffset{0, 0};
};
