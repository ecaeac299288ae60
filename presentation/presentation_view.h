// showdeck::CPresentationView: the control's slide view. It shows one chart of the document as a slide,
// reveals its events one step at a time in the chart's event order with a short animated move to each,
// fades the revealed events or lets the focused one glow, zooms on a fixed ladder, pans by dragging,
// highlights what the pointer rests on, hides a resting pointer, and hands the keyboard back to the host
// window with a Left or Right key when the presenter steps past either end.
#pragma once

#include <memory>

#include "app/mainwnd/base_chart_view.h"
#include "core/engine/chart_slide.h"
#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "core/styles/shadow.h"
#include "platform/mfc/cursor.h"

class CPresentationToolBar;
class CYarnlogDoc;

namespace showdeck {

class CPresentationView : public CBaseChartView {
  VZ_DECLARE_DYNCREATE(CPresentationView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The commands the toolbar posts, besides its own constants.
  static constexpr UINT kNextSlideCommand = 13169, kPrevSlideCommand = 13170;
  // Window timers: the hover delay of each kind of object, the idle pointer, and the step animation,
  // which runs on this thread's timers so that a tick never meets a stop half done.
  static constexpr UINT_PTR kEventHoverTimer = 13103, kPictureHoverTimer = 13104, kAnnotationHoverTimer = 13105,
                            kPointerIdleTimer = 13285, kAnimationTimer = 13106;
  static constexpr UINT kHoverDelay = 500, kPointerIdleDelay = 5000;
  static constexpr double kFadeFactor = 0.7;
  // Inches: kept around a focused event; the length of one animation step.
  static constexpr double kFocusMargin = 0.2, kAnimationStepLength = 0.05;
  static constexpr int kMostAnimationSteps = 50, kAnimationMillis = 200;
  // Pixels around the button-down point a click may move, and around the point where the pointer hid.
  static constexpr int kDragZone = 10, kPointerZone = 5;
  // The toolbar's bottom edge lies this far above the view's; it shows when the pointer comes within
  // this far above its top.
  static constexpr int kToolbarLift = 30, kToolbarTriggerReach = 20;
  // A zoom is applied only when the chart's size changes by this share of the client width or height.
  static constexpr double kLeastZoomChange = 0.02;
  static constexpr UINT kZoom100 = 12938;
  // The zoom ladder, smallest first: the rung's command and the increment from it to the next rung up.
  struct ZoomRung {
    UINT command;
    double up;
  };
  static constexpr int kZoomRungs = 11;
  static const ZoomRung kZoomLadder[kZoomRungs];

  CPresentationView();
  ~CPresentationView() override;

  bool jwrite(JOURNAL_OPERATIONS op) override { return WriteViewRecord(op); }
  bool jread(JOURNAL_OPERATIONS& op) override { return ReadViewRecord(op); }
  CString whoAmI() const override { return L"CPresentationView"; }

  // What the control passes before it starts the show.
  void SetPlayListStart() { m_bPlayListStart = true; }
  void SetSingleSlideStart() { m_bPlayListStart = false; }
  void SetSlideIndex(int index) { m_nSlideIndex = index; }
  // "Fade", "Glow", anything else no highlight.
  void SetFocusEffectText(const CString& text);
  // "Center Page Step", "Half Page Step", "Right Page Step", "None" (the whole chart); any other text
  // leaves the step mode as it is.
  void SetStepModeText(const CString& text);
  void SetHostWindow(HWND host) { m_hHostWindow = host; }
  // The slide chosen (the play list's next shown one from the index, or the slide at the index), its
  // chart made the working chart and laid out, the view at the chart's top-left with the focus and the
  // pointer hidden. Nothing changes when there is no such slide or chart.
  void StartShow();
  // The slide back at its start: nothing revealed, 100 %, the top-left shown.
  void Reset();

  // Stepping. At either end a further step hands over to the host.
  void StepForward();
  void StepBack();
  // The view moved so that the current event shows as the step mode places it (the top-left when none
  // is revealed): animated, or at once while zooming.
  void FocusCurrentEvent();
  // Where the step mode puts the origin (inches) for the event at that position; the origin unchanged
  // for a position outside the chart's event order.
  CTPoint<double> FocusTarget(int event);

  // The animated move: at most 50 points of 0.05 inch or more on the line to the target, over 200 ms.
  void AnimateTo(const CTPoint<double>& target);
  // The move finished at once at its target.
  void StopAnimation();
  void OnAnimationTick();
  // At once, within the scroll range.
  void ScrollToOrigin(const CTPoint<double>& origin);

  // Zoom.
  void ZoomIn();
  void ZoomOut();
  // The fit, the centring and the current event's place again after a size or zoom change.
  void ReplaceView();
  void FitHeight();
  void ComputeCentringOffset();
  void UpdateScrollSizes();
  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  // The bars shown only along axes where the chart exceeds the client and while bars are wanted.
  void UpdateBars();
  // The chart, zoomed, in pixels.
  CSize ZoomedChartSize();

  // Base slots.
  CReportEngine* GetChart() override { return m_pChart; }
  int GetChartType() override;
  bool CanShowEventPopup(int eventIndex) override { return eventIndex >= 0 && eventIndex <= m_nCurrentEvent; }
  double SetZoom(double zoom) override;
  BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE) override;
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
  void OnDraw(CDC* dc) override;

  // State.
  int GetCurrentEvent() const { return m_nCurrentEvent; }
  bool IsAtStart() const { return m_bAtStart; }
  bool IsAtEnd() const { return m_bAtEnd; }
  uint32_t GetFocusEffect() const { return m_nFocusEffect; }
  uint32_t GetStepMode() const { return m_nStepMode; }
  bool IsFitHeight() const { return m_bFitHeight; }
  UINT GetZoomCommand() const { return m_nZoomCommand; }
  bool IsKeyboardStepping() const { return m_bKeyboardStepping; }
  bool IsPointerHidden() const { return m_bPointerHidden; }
  bool GetShowScrollBars() const { return m_bShowScrollBars; }
  CPoint GetCentringOffset() const { return m_ptCentringOffset; }
  int GetHoveredEvent() const { return m_nHoveredEvent; }
  int GetHoveredPicture() const { return m_nHoveredPicture; }
  int GetHoveredAnnotation() const { return m_nHoveredAnnotation; }
  const ARRAY<CTPoint<double>>& GetAnimationPoints() const { return m_AnimationPoints; }
  const CChartSlide& GetSlide() const { return m_Slide; }
  CPresentationToolBar* GetToolbar() { return m_pToolbar.get(); }
  // Screen pixels.
  const CRect& GetToolbarRect() const { return m_rcToolbar; }

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  void OnToggleScrollBars();
  void OnRestart();

  // The chart laid out on a screen context for the document's page, its event order the slide's.
  virtual void PrepareChart();
  // The toolbar's step buttons both enabled.
  void EnableStepButtons();
  void RememberToolbarRect();
  // The key press to the host, the capture released and the focus given to the host.
  void HandOver(bool forward);
  // The base's pop-up and panning ended with their timers.
  void EndPopupAndPanning();

  // Drawing by mode into the prepared memory context; drawing is the chart's logical pixels shown.
  void DrawChart(CDC* dc, CRect& drawing);
  void DrawGlow(CDC* dc, CRect& drawing);

  // The pointer: hidden with its zone remembered, shown again outside the zone.
  void HidePointer();
  void ShowPointer();
  void RestartIdleTimer();
  // The pointer's point (client pixels plus the centring offset) in chart inches.
  CTPoint<double> PointerChartPoint(CPoint point);
  // The toolbar shown near the bottom of the view, hidden away from it.
  void TrackToolbar(CPoint point);
  // The objects under the point become hovered or start their hover timers.
  void TrackHover(CPoint point);
  // The chart pans by the pointer's move since the last one along the axes the chart overflows.
  void PanBy(CPoint from, CPoint to);
  // Client pixels in the toolbar and, when they are, the mouse message handed to it.
  bool PassToToolbar(UINT message, UINT flags, CPoint point);

 private:
  CYarnlogDoc* m_pDoc = nullptr;
  CReportEngine* m_pChart = nullptr;
  std::unique_ptr<CPresentationToolBar> m_pToolbar;
  CChartSlide m_Slide;
  int m_nSlideIndex = -1;
  bool m_bPlayListStart = false;
  HWND m_hHostWindow = nullptr;
  // What a newly made control holds.
  uint32_t m_nFocusEffect = CChartSlide::kGlow;
  uint32_t m_nStepMode = CChartSlide::kCenterPageStep;
  bool m_bFitHeight = false;
  int m_nCurrentEvent = -1;
  int m_nHoveredEvent = -1, m_nHoveredPicture = -1, m_nHoveredAnnotation = -1;
  int m_nPendingEvent = -1, m_nPendingPicture = -1, m_nPendingAnnotation = -1;
  bool m_bAtStart = false, m_bAtEnd = false;
  bool m_bKeyboardStepping = false;
  UINT m_nZoomCommand = kZoom100;
  bool m_bZooming = false;
  bool m_bShowScrollBars = true;
  bool m_bDragging = false, m_bDragMoved = false;
  CPoint m_ptLast{0, 0};
  CRect m_rcDragZone, m_rcPointerZone;
  bool m_bPointerHidden = true;
  bool m_bFirstDraw = true;
  CPoint m_ptCentringOffset{0, 0};
  CRect m_rcToolbar;
  CRect m_rcBackBuffer;
  ARRAY<CTPoint<double>> m_AnimationPoints;
  int m_nAnimationIndex = -1;
  bool m_bAnimating = false;
  CShadow m_Glow;
  HCURSOR m_hArrow = nullptr, m_hDragPointer = nullptr;
};

}  // namespace showdeck
