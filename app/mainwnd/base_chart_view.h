// CBaseChartView: the common base of the views that show a chart: zoom, scrolling, the conversions
// between client pixels and chart inches, drawing through a back buffer, and the virtual operations
// through which a derived view supplies its chart.
#pragma once

#include <cstdint>
#include <vector>

#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "core/engine/report_types.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/scroll_view.h"
#include "platform/win/rect.h"

class CCmdUI;
class CChartObject;
class CReportEngine;
class CYarnlogDoc;
class RectGroup;

class CBaseChartView : public CScrollView, public cKCXobject {
  VZ_DECLARE_DYNCREATE(CBaseChartView)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // The journal type code: 26 for a view made by default; the derived views pass their own.
  explicit CBaseChartView(uint16_t journalType = KcxTypes::KCX_CBaseChartView);
  ~CBaseChartView() override;

  // The zoom factor (8 bytes) then the fit flag (1 byte) into the record the caller has open; read back,
  // a before or after record also applies the zoom to the window. Always true.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CBaseChartView"; }

  CYarnlogDoc* GetDocument() const;
  // The chart's identifier; 0 without a chart.
  unsigned GetChartID();
  // Around an edit of the chart: the document's bracket; 0 and nothing without a document.
  int BeginChartChange();
  void EndChartChange();

  // Framework slots.
  BOOL OnScrollBy(CSize sizeScroll, BOOL doScroll = TRUE) override;
  void OnInitialUpdate() override;
  // The chart drawn into the back buffer, the part under the clip box copied to the paint context.
  void OnDraw(CDC* dc) override;

  // The view's own virtual operations, in slot order.
  // Answers the previous zoom; nothing changes for 0 or less, a change of 0.005 or less, or a client
  // area under 50 pixels either way.
  virtual double SetZoom(double zoom);
  virtual double GetZoom() { return m_dZoom; }
  virtual void SetOrigin(CTPoint<double> origin) { m_ptOrigin = origin; }
  virtual CTPoint<double>* GetOrigin() { return &m_ptOrigin; }
  virtual void ZoomToFit();
  // The groups belong to the selection handler; the base has none.
  virtual void GetSelectionGroups(std::vector<RectGroup*>& groups) { groups.clear(); }
  virtual int SelectInRect(CRect rect, BOOL add) { return 0; }
  // The chart's objects in the array, which is answered; null (the array empty) without a chart.
  virtual ARRAY<CChartObject*>* GetChartObjects(ARRAY<CChartObject*>& objects);
  // mode 1 a resize, 2 a move.
  virtual void ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before, const CTRect<double>& after) {}
  virtual void OnObjectsMoved(bool moved) {}
  virtual CReportEngine* GetChart() { return nullptr; }
  virtual int GetChartType() { return KcxTypes::KCX_NO_REPORT; }
  virtual bool CanShowEventPopup(int eventIndex) { return true; }
  virtual void OnChartChanged() {}

  // Drawing.
  // A new 32-bit DIB section of the client size in place of the old one (none for an empty client).
  void CreateBackBuffer();
  void DeleteBackBuffer();
  // The part of the back buffer a paint copies for its clip box: grown by the zoom's whole pixels on
  // every side above 100 %.
  static CRect CopiedArea(const CRect& clip, double zoom);

  // Zoom. The steps and their commands, smallest first.
  struct ZoomStep {
    double factor;
    UINT command;
  };
  static constexpr int kZoomSteps = 11;
  static const ZoomStep kZoomTable[kZoomSteps];
  static constexpr UINT kFitToWindowCommand = 12935, kZoomInCommand = 12870, kZoomOutCommand = 12871;

  // Zoom, origin and screen resolution as the DC's mapping; every window DC of the view is prepared so.
  void PrepareChartDC(CDC* dc);
  void FitSizeToWindow(double width, double height);
  // Back to 100 % at the chart's top-left corner.
  void ResetZoomAndScroll();
  // The index of the table entry nearest the zoom, moved by one toward zoom in (12870) or out; -1 when
  // it leaves the table.
  int FindZoomStep(UINT command) const;
  // The first table entry within 0.009 of the zoom; -1 when none.
  int FindZoomIndex() const;

  // Command handlers, bound by the derived views.
  void OnZoomCommand(UINT id);
  void OnZoomInOut(UINT id);
  void OnUpdateZoomInOut(CCmdUI* cmdUI);
  void OnUpdateZoomCommand(CCmdUI* cmdUI);

  // Scrolling. The range covers the pages across and down plus 10 pixels, zoomed, at most 32767 each.
  void UpdateScrollSizes(CSize pages);
  // The view's size handling run again for its client size.
  void RecalcScrollSizes();
  // Scrolls by the offset (device pixels) over the chart rectangle (inches); the origin follows the
  // scroll positions. Always true.
  BOOL ScrollChart(const CTRect<double>& chart, CSize offset, BOOL doScroll);
  // Whole pages of the size in the rectangle, across and down; a remainder of at least one screen pixel
  // takes one more page.
  static CSize CountPages(const CTSize<double>& page, const CTRect<double>& chart);

  // Conversions on a window DC prepared for the view. Logical points are unzoomed pixels of the chart.
  CPoint ClientToLogical(CPoint client);
  CTPoint<double> ClientToChartPoint(CPoint client);
  CTRect<double> ClientRectToChartRect(const CRect& client);
  CPoint ChartPointToClient(const CTPoint<double>& chart);
  CRect ChartRectToClient(const CTRect<double>& chart);
  CTRect<double> GetVisibleChartRect();
  // Zoomed pixels from the chart's origin.
  CPoint ClientToDocPixels(CPoint client) const;
  // The screen point at which the document's point (0, 0) lies.
  CPoint GetDocumentOriginOnScreen() const;
  // Scroll positions of a chart point and back, in proportion to the scroll range and the chart size.
  CPoint ChartPointToScrollPos(const CTPoint<double>& chart);
  CTPoint<double> ScrollPosToChartPoint(CPoint position);

  bool IsFitToWindow() const { return m_bFitToWindow; }
  CBitmap& GetBackBufferBitmap() { return m_BackBuffer; }

 protected:
  // The scroll position's upper limit in each direction (device pixels).
  CSize GetScrollLimits() const;
  // The page size of the document's printable area; 7.5 by 10 inches without a document.
  CTSize<double> DocumentPageSize() const;
  // A size in unzoomed pixels as zoomed device pixels of a prepared window DC.
  CSize ZoomedSize(CSize logical);
  // The scroll sizes recomputed for the current zoom and the whole window repainted.
  void ApplyZoomToWindow();

  double m_dZoom = 1.0;
  bool m_bFitToWindow = false;
  bool m_bZoomResizing = false;
  CTPoint<double> m_ptOrigin{0, 0};
  CBitmap m_BackBuffer;
  CPoint m_ptDocOnScreen{0, 0};
};
