// CBaseChartView: the common base of the views that show a chart: zoom, scrolling, the conversions
// between client pixels and chart inches, drawing through a back buffer, printing in tiles and publishing
// as PDF, selecting, moving and resizing chart objects with the mouse, and the virtual operations through
// which a derived view supplies its chart.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/icon_menu.h"
#include "app/mainwnd/selection_collection.h"
#include "app/mainwnd/selection_handler.h"
#include "app/mainwnd/selection_view.h"
#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "core/engine/event_hit_index.h"
#include "core/engine/report_types.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/print_info.h"
#include "platform/mfc/scroll_view.h"
#include "platform/win/rect.h"

class CCmdUI;
class CChartObject;
class CConnector;
class CDeviceAxis;
class CDeviceImage;
class CGBaseObjectStyle;
struct StyleDropNotify;
class CGAnnotation;
class CGEVENT;
class CGFlagEvent;
class CGImage;
class CGLegend;
class CPreferencesBundle;
class CReportEngine;
class CTilePrintPreview;
class CAttachment;
class CChartSlide;
class CBaseChartView;
class CEventInfoPopup;
class CGBaseEvent;
class CYarnlogDoc;
class cEVENT;

// The record a chart view sends its parent with WM_NOTIFY; made for one send and freed after it.
struct ChartViewNotify {
  NMHDR hdr;  // the view's window, its control id, the code
  CBaseChartView* pView;
  CSelectionCollection* pSelection;
  ARRAY<CChartObject*> objects;  // every chart object of the chart; the slots are the record's
  POINT ptCursor;                // screen coordinates at the send
};

class CBaseChartView : public CScrollView, public cKCXobject, public SelectionView {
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
  // Printing. The job's dialog is the tiled preview library's; a PDF request points the job at the PDF
  // printer first. FALSE: nothing is printed.
  BOOL OnPreparePrinting(CPrintInfo* info) override;
  // A preview page's range is kept for the next print job.
  void OnPrint(CDC* dc, CPrintInfo* info) override;
  // The hidden preview, the PDF request and its printer set-up end with the job; the main window lays
  // itself out again.
  void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

  // The view's own virtual operations, in slot order.
  // A job's page range (a preview's image size), and its PDF profile; the size is the chart's in screen
  // pixels.
  virtual void BeginChartPrinting(CDC* dc, CPrintInfo* info, CSize chartPixels);
  // One tile of the chart on the page, with its crop marks and number on paper; 0 without a chart.
  virtual int PrintTilePage(CDC* dc, CPrintInfo* info);
  // The mouse and the auto-scroll timer, called by the derived views' handlers; points are client pixels.
  virtual void OnChartMouseMove(UINT flags, CPoint point);
  virtual void OnChartLButtonDown(UINT flags, CPoint point);
  virtual void OnChartLButtonUp(UINT flags, CPoint point);
  virtual void OnChartTimer(UINT_PTR id);
  // Answers the previous zoom; nothing changes for 0 or less, a change of 0.005 or less, or a client
  // area under 50 pixels either way.
  virtual double SetZoom(double zoom);
  double GetZoom() override { return m_dZoom; }
  virtual void SetOrigin(CTPoint<double> origin) { m_ptOrigin = origin; }
  virtual CTPoint<double>* GetOrigin() { return &m_ptOrigin; }
  virtual void ZoomToFit();
  // The tiled print preview, without a watermark; 0 (after the failure message) when it cannot start.
  virtual int DoTiledPrintPreview();
  // The first Print starts a hidden tiled preview of the chart's size (screen pixels), which counts the
  // tiles and sends Print again; that second one runs the job. The hidden preview, or null.
  virtual CTilePrintPreview* DoTiledPrint(CSize chartPixels);
  // One group per selected object, for the selection handler; the base has none.
  virtual void GetSelectionGroups(ARRAY<RectGroup>& groups) { groups.Clear(); }
  // The objects in the rectangle (the chart's logical pixels) selected, added to the selection with
  // add; answers the number selected.
  virtual int SelectInRect(CRect rect, BOOL add) { return 0; }
  // The chart's objects in the array, which is answered; null (the array empty) without a chart.
  virtual ARRAY<CChartObject*>* GetChartObjects(ARRAY<CChartObject*>& objects);
  // mode 1 a resize, 2 a move.
  virtual void ApplyTrackedRect(RectGroup* group, int mode, const CTRect<double>& before, const CTRect<double>& after) {}
  virtual void OnObjectsMoved(bool moved) {}
  virtual CReportEngine* GetChart() { return nullptr; }
  virtual int GetChartType() { return KcxTypes::KCX_NO_REPORT; }
  // Puts a new object's top-left at the client point ((10, 10) without one), not left of or above the
  // chart's innermost rectangle; its size stays.
  virtual void PlaceNewObject(CChartObject* object, const CPoint* point);
  virtual bool CanShowEventPopup(int eventIndex) { return true; }
  virtual void OnChartChanged() {}

  // The axis break highlight: the span a break covers (or would cover) under the cursor while an axis is
  // selected, inverted across the axis (and a time line's second axis). Spans are chart inches along the
  // axis; from = to is no highlight.
  virtual void ClearBreakHighlight();
  // The highlight follows the client point.
  virtual void TrackBreakHighlight(UINT flags, CPoint point);
  // The span a new break at the chart point would take, or the existing break there: the two ends along
  // the axis with the point's other coordinate. False when there is none.
  virtual bool FindNewBreakSpan(const CTPoint<double>& at, CTPoint<double>& start, CTPoint<double>& end);
  virtual bool FindExistingBreakSpan(const CTPoint<double>& at, CTPoint<double>& start, CTPoint<double>& end);
  // The stored span across the first and the second axis (inches); false without a chart.
  virtual bool GetBreakHighlightRects(CTRect<double>& first, CTRect<double>& second);
  // The highlighted area repainted (the second axis's only on a time line); false without a chart.
  virtual bool InvalidateBreakHighlight();
  // The break outline over the span in exclusive-or on a context whose viewport origin is (0, 0).
  void DrawBreakHighlight(CDC* dc);

  // Pictures. The path names a folder (the user picks a file there) or a file; the picture goes to the
  // client point ((10, 10) without one). Answers the chart's new picture, or null when nothing was
  // inserted; one undoable insertion.
  virtual CGImage* InsertPictureFromFile(const wchar_t* path, const CPoint* point);
  // The picture submenu's two items; false when the menu cannot be made.
  virtual bool BuildPictureMenu(CMenu& menu);
  // The device's previous file closed, then the file loaded (a folder: the user's pick there); false
  // when nothing was loaded (a picture error is shown to the user).
  bool LoadPictureFile(CWnd* owner, const wchar_t* path, CDeviceImage& device);
  // A new picture at its top-left: its natural size when it fits half the screen, else half the screen
  // across its longer side, its proportions kept.
  void SizeNewPicture(CGImage& picture);
  // The box (inches, its top-left placed) for a picture of its own size on a screen of that size.
  static void FitNewPicture(CTRect<double>& box, const CTSize<double>& own, const CTSize<double>& screen);
  // Waits up to 2.5 seconds for the file to appear and 2.5 more for its writer to finish (its size no
  // longer changing and the file readable); whether it exists then.
  static bool WaitForFileReady(const wchar_t* path);
  // The clipboard's picture saved as a 24-bit BMP under a new registered temporary name, returned in
  // path; false when there is no picture, no free name, or the save fails.
  static bool SaveClipboardPictureToFile(CWnd* owner, CString& path);
  // A picture from the folder (the user's pick there) at the context menu's point while its command runs;
  // the inserted picture's file name, empty when none was inserted.
  CString InsertPictureFromFolder(const wchar_t* folder);
  // Each file that is ready inserted at the point.
  void InsertReadyFiles(const std::vector<std::wstring>& files, const CPoint* point);
  // Clip Art: the clip-art folder's dialog. From File: the last picture folder's.
  void OnClipArt();
  void OnPictureFromFile();
  // The clipboard's files, else its picture, at the context menu's point while its command runs, else
  // at (0, 0).
  void OnPaste();
  void OnUpdatePaste(CCmdUI* cmdUI);
  static std::vector<MessageMapEntry> PictureCommandEntries();

  // Printing and tiled printing.
  // The window that answers the tile messages: the hidden preview of a direct print, else the active
  // view of the main window (the tiled preview on screen).
  CWnd* GetTilePreview();
  // The page boundaries over the chart (inches) within the drawing rectangle (logical pixels of a DC
  // prepared for the view), and the workspace colour beyond the last page; nothing without a document.
  void DrawPageGrid(CDC* dc, const CTRect<double>& chart, const CRect& drawing);
  // Print and Print Preview are enabled exactly when the document can print.
  void OnUpdatePrint(CCmdUI* cmdUI);
  void OnUpdatePrintPreview(CCmdUI* cmdUI);
  // Print Setup: the application's printer chosen in the framework's dialog.
  void OnFilePrintSetup();
  // Print (the chart's size in screen pixels to DoTiledPrint), Print Setup, Print Preview and Publish
  // As as every chart view binds them, for its message map.
  static std::vector<MessageMapEntry> PrintCommandEntries();
  static constexpr UINT kPublishChartCommand = 61449;
  // The chart's rectangle in screen pixels; 0 x 0 without a chart.
  CSize GetChartPixelSize();
  void OnPrintChart();
  void OnPrintPreviewChart();

  // PDF publishing.
  // Publish As: a PDF goes through a print job to the PDF printer, any other file to the document's
  // publishing.
  void OnPublishChart();
  // Points the job at the PDF printer without a dialog; false when the printer has no context.
  bool PreparePdfPrinting(CPrintInfo* info);
  // A DEVNAMES block of the three names; null when it cannot be allocated.
  static HGLOBAL BuildDevNames(const wchar_t* driver, const wchar_t* device, const wchar_t* output);
  // Whether the block names the PDF printer (case ignored); false for a null or unlockable block.
  static bool IsPdfPrinterDevNames(HGLOBAL devNames);
  // The kit's profile for one job: it saves the PDF at the path without asking, opening it afterwards
  // when asked, and is the active profile until RestorePdfProfile.
  static void SetUpPdfProfile(const wchar_t* path, bool openAfterwards);
  // The profile active before the job active again, the job's profile gone.
  static void RestorePdfProfile();
  // Profiles of the program's name left by earlier jobs, deleted.
  static void DeleteOldPdfProfiles();
  // The spooler's helper process named to the kit, which prints for it.
  static void RegisterSpoolerProcess();
  static void RegisterSpoolerProcessIfReady();

  // Export: the chart on the clipboard, published as a PDF and sent to the PDF viewer.
  static constexpr UINT kCopyChartShownCommand = 13206, kCopyEntireChartCommand = 13178, kPublishPdfCommand = 13200,
                        kSendToPdfViewerCommand = 13203;
  static std::vector<MessageMapEntry> ExportCommandEntries();
  // The part of the chart in the rectangle (inches; all zero for the whole chart) on the clipboard as a
  // picture, the view's window its owner: the image layer's result (1 copied), the painter's when no
  // picture could be made (kNoDrawingBitmap or kOutOfMemory: too big for one), -1 without a chart.
  int CopyChartToClipboard(const CTRect<double>& rect);
  // The chart's part in the window (held to the chart's right and bottom edges), or the whole chart.
  void OnCopyChartShown();
  void OnCopyEntireChart();
  // "Publish As" a PDF file, printed to the PDF printer; Cancel leaves the request cleared.
  void OnPublishPdf();
  // The chart printed to a temporary PDF file that the desktop's viewer then opens.
  void OnSendToPdfViewer();
  // Both PDF commands need the PDF printer.
  void OnUpdatePdfCommands(CCmdUI* cmdUI);
  // The publishing request cleared: both flags off and the path zeroed.
  void ClearPdfRequest();
  // Asks the next print for the PDF at the path, and prints.
  void RequestPdf(const wchar_t* path, bool openAfterwards);
  // A copy, with the message when the chart is too big for one picture; other failures are silent.
  void CopyChartPart(const CTRect<double>& rect);

  // Selection, moving and resizing. Points are client pixels.
  static constexpr UINT_PTR kAutoScrollTimer = 1025;
  static constexpr UINT kAutoScrollFirstDelay = 500, kAutoScrollRepeat = 50;
  static constexpr int kDragThreshold = 10, kAutoScrollMargin = 20;
  // Notification codes to the parent.
  static constexpr int kSelectionChanged = 1102, kObjectsResized = 1103, kObjectsMoved = 1104;
  enum AutoScrollEdge : int { kEdgeTop = 1, kEdgeBottom = 2, kEdgeLeft = 4, kEdgeRight = 8 };

  // The objects at the point, or inside the rubber band while one runs, selected (added with Ctrl).
  // With invalidate the window repaints, and a selection that is not empty is told to the parent.
  void SelectInRubberBand(UINT flags, CPoint point, bool invalidate);
  // The band's frame in exclusive-or: drawing it again erases it.
  void DrawRubberBand(CPoint from, CPoint to);
  // The sides of the selection handle under the point; 0 when none.
  int HitTestSelectionHandles(CPoint point);
  bool IsPointInSelection(CPoint point);
  void BeginTrackAt(CPoint point, int mode);
  // The drag's marks follow the point; without redraw the last ones are only erased.
  void TrackTo(CPoint point, bool redraw);
  // The drag applied to the selected objects (resize or move), the parent told, the chart changed.
  void ApplyTrack(CPoint point);
  void ReloadSelectionHandles();
  // The handler's mode (CSelectionHandler::Mode) from the client point, or from the view's top-left
  // without one.
  void SetHandleMode(const CPoint* point, int mode);
  // Every selected object marked dirty, so that the next chart change journals exactly those.
  void MarkSelectionDirty();
  void ClearSelection();
  // The objects become the selection; answers how many are selected.
  int SelectChartObjects(ARRAY<CChartObject*>& objects);
  // The chart's objects at the indexes become the selection; indexes outside are skipped. Empties the
  // indexes.
  void ReselectByIndex(ARRAY<int32_t>& indexes);
  // Which edges of the client area the point lies within the margin of (kEdge... bits).
  int GetAutoScrollEdges(CPoint point, CSize margin);
  // Sends the notification record with the code to the parent window: the parent's answer, 0 without
  // a parent.
  LRESULT NotifyParent(int code);

  // The style gallery's notifications (StyleDropNotify); every code of the gallery is answered TRUE,
  // and without a document or chart nothing at all happens.
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  // A dragged style's target: the topmost object at its screen point when the style is of the object's
  // kind; the parent hears of a new target.
  void TrackStyleDrag(const StyleDropNotify& record);
  // The style to the selection, the background and the connectors (the axes too for an axis style): a
  // drop is one journaled chart change that marks the document modified; a replay after undo journals
  // nothing.
  void ApplyDroppedStyle(const CGBaseObjectStyle& style, bool journal);
  // Every chart object of the replaced style takes the replacement, journaled in the theme's
  // transaction, when at least one uses it.
  void ReplaceStyle(const CGBaseObjectStyle& replaced, const CGBaseObjectStyle& replacement);
  bool IsScreenPointInWindow(POINT screen) const;

  // Context menus. An item list: id 0 is a separator.
  struct ContextItem {
    UINT id;
    const wchar_t* text;
  };
  static void AppendContextItems(CMenu& menu, std::initializer_list<ContextItem> items);
  static constexpr UINT kClipArtCommand = 12974, kFromFileCommand = 12952, kPasteCommand = 57637;
  // A right click's selection: the topmost object at the client point alone, unless the point lies on
  // the selection; the break highlight follows a selected axis, and an unpinned event popup hides.
  void SelectForContextMenu(CPoint point);
  // A double click's: the topmost object at the point alone.
  void SelectForDoubleClick(CPoint point);
  bool IsInsideChartRect(CPoint point);
  // The cursor's place relative to the view's window rectangle, where the menu's commands act.
  void NoteContextPoint();
  // The menu tracked at the cursor; a chosen command goes through the main window's routing at once,
  // with the context flag set while it runs.
  void RunContextMenu(CMenu& menu);
  // The context menus a chart view builds on creation; the event menu is the view's own.
  struct ContextMenus {
    CMenu event;
    CMenu chart;
    CMenu title;
    CMenu footer;
    CMenu picture;
    CMenu annotation;
    CMenu insertPicture;
    CMenu category;
    CMenu legend;
  };
  // The menu for a selection without events: one annotation's (the title's, the footer's or a text
  // box's), the pictures', the time scale's (built in timeScale at the context point), the legend's,
  // else the chart's, prepared with its categories at the position.
  CMenu* ChooseObjectMenu(ContextMenus& menus, CMenu& timeScale, int categoryPosition);
  // The chart background's menu and its two submenus; a flag chart's has Connectors, a time line's
  // Gridlines.
  void BuildChartMenu(CMenu& chart, CMenu& insertPicture, CMenu& category, bool connectors, bool gridlines);
  // Before it opens: Border checked by the chart, Paste only with a picture on the clipboard, the
  // categories at the position filled again.
  void PrepareChartMenu(CMenu& chart, int categoryPosition);
  // The time scale's menu at the client point: formatting, expanding and compressing,
  // then Delete Break over a break or Insert Break (greyed where none can start). Changes nothing.
  void BuildTimeScaleMenu(CMenu& menu, CPoint point);
  // Whether a break can be (testOnly) or was deleted or inserted at the client point; a change marks the
  // document modified.
  bool DeleteBreakAt(CPoint point, bool testOnly);
  bool InsertBreakAt(CPoint point, bool testOnly);
  // Insert Break and Delete Break at the context menu's point; the chart laid out again after a change.
  void OnInsertBreak();
  void OnDeleteBreak();
  static constexpr UINT kInsertBreakCommand = 13289, kDeleteBreakCommand = 13290;
  // The document's categories from the second on as commands 13207 + index, a separator when there are
  // several, then "Unassigned" (13207); empty without a document. The main window's Edit menu shares it.
  static void FillCategoryMenu(CMenu& menu, const CYarnlogDoc* doc);
  static constexpr UINT kFirstCategoryCommand = 13207, kLastCategoryCommand = 13257;

  // Keyboard and view commands. Arrows and page keys move the selection (one chart change on release)
  // or scroll; with a time scale selected Left compresses and Right expands it.
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnKeyUp(UINT key, UINT repeat, UINT flags);
  // With Ctrl the wheel zooms; else it scrolls.
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  // The selected events hidden from the chart (asking first whether a recurring one takes its series
  // along), the selected pictures and text boxes deleted: one chart change.
  void HideSelectedEvents();
  void OnDeleteSelection();
  // Enabled with text boxes, pictures or events selected.
  void OnUpdateDeleteSelection(CCmdUI* cmdUI);
  // The chart's events of the category selected.
  void OnSelectCategory(UINT id);
  // The document's search over the chart's events; what it finds replaces the selection or joins it.
  void OnSearchEvents();
  // The chart's event as the selection of the chart's type holds it: a flag event on a flag chart, a
  // bar event on a time line.
  void SelectChartEvent(CGBaseEvent& event);
  // After a change of the selected events: marks only, the handles rebuilt and the view repainted.
  void ShowSelectedEvents();
  static constexpr UINT kSearchCommand = 13205;
  // The main window switches to event entry and adds an event there.
  void OnAddEvent();
  void OnEditSelectedEvents();
  // The chart stretched (expand) or shrunk by a page step, a quarter page (an eighth with Shift).
  void StretchTimeScale(bool expand);
  // The change of the chart's far edge (inches) a stretch makes: steps of a quarter (fine: an eighth)
  // page from the last page boundary, held between minimum and 240 inches. edge and page run along the
  // time axis; pages is the number of pages the chart spans that way.
  static double PageStep(double edge, double page, int pages, bool expand, bool fine, double minimum);
  static constexpr double kLongestChart = 240.0, kShortestChart = 5.0;
  static constexpr UINT kExpandCommand = 12943, kCompressCommand = 12944, kDeleteCommand = 13204;
  // The key, wheel, category, event, hiding and break entries every chart view binds alike.
  static std::vector<MessageMapEntry> ViewCommandEntries();

  // Drawing.
  // A new 32-bit DIB section of the client size in place of the old one (none for an empty client).
  void CreateBackBuffer();
  void DeleteBackBuffer();
  // The part of the back buffer a paint copies for its clip box: grown by the zoom's whole pixels on
  // every side above 100 %.
  static CRect CopiedArea(const CRect& clip, double zoom);
  // Blends the source (a DIB section of 16, 24 or 32 bits) onto the destination's with its top-left corner at
  // (x, y): every source pixel inside the destination that is not the key colour moves each channel by
  // opacity (0 to 255) 256ths of the way from the destination's value to its own, the signed product
  // shifted right by 8: a negative difference rounds down, so a source one below the destination lowers
  // it by one at any opacity above 0.
  static void BlendBitmap(CBitmap* destination, CBitmap* source, int x, int y, int opacity, COLORREF key);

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
  // Checked when the chart's border flag is set and true; the command is the derived views'.
  void OnUpdateBorder(CCmdUI* cmdUI);

  // Formatting through the Format dialog. Each operation fills a bundle from its objects (the first
  // loads, the others merge), shows the dialog, and answers true only when the user confirmed a change,
  // which it then writes to every object in one chart change. With refreshTheme the chart's theme
  // follows the new look and the parent hears kFormatted.
  static constexpr int kFormatted = 1106, kBackgroundFormatted = 1107;
  // The dialog on a copy of the bundle; true, with the edits copied back, only after OK with a change.
  bool ShowFormatDialog(CPreferencesBundle& bundle, const CString& caption);
  // Kind 0 chooses from the boxes given: one title, one footer, or annotations.
  bool FormatTextBoxes(ARRAY<CGAnnotation*>& boxes, uint8_t textBoxFlag, bool refreshTheme, uint32_t kind);
  bool FormatTimeScale(CDeviceAxis& axis, bool refreshTheme);
  bool FormatBackground(bool refreshTheme);
  bool FormatEvents(ARRAY<CGEVENT*>& events, bool refreshTheme);
  // The connectors of every flag event of the chart take the look, which becomes the chart's connector
  // style.
  bool FormatConnectors(CConnector& connector, bool refreshTheme);
  bool FormatFlagEvents(ARRAY<CGFlagEvent*>& events, bool refreshTheme);
  bool FormatPictures(ARRAY<CGImage*>& pictures, uint8_t textBoxFlag, bool refreshTheme);
  bool FormatLegend(CGLegend& legend, bool refreshTheme);
  // A new text box made through the dialog and attached at the client point, or at the client area's
  // top-left without one; one undoable insertion. Cancel leaves chart and journal alone.
  void InsertTextBox(const CPoint* point);
  // At the context menu's point while its command runs, else at the client area's top-left.
  void OnInsertTextBox();
  // The format commands every chart view binds alike, for its message map.
  static std::vector<MessageMapEntry> FormatCommandEntries();
  void OnFormatTitle();
  void OnFormatFooter();
  // A time line's second axis takes every setting of the first, keeping its own place.
  void OnFormatTimeScale();
  void OnFormatSelectedTextBoxes();
  void OnFormatSelectedPictures();
  void OnFormatBackground();
  void OnFormatLegend();
  void OnUpdateFormatSelectedTextBoxes(CCmdUI* cmdUI);
  void OnUpdateFormatSelectedPictures(CCmdUI* cmdUI);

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

  // Hover popups and document-icon menus. Indexes count in the chart's object order, -1 for none; icon
  // rectangles are in screen pixels.
  static constexpr UINT_PTR kDocIconTimer = 1026, kHoverMenuTimer = 1027, kPopupDelayTimer = 1028,
                            kHoverMoveTimer = 1029;
  static constexpr UINT kDocIconDelay = 500, kHoverMenuPeriod = 250, kPopupDelay = 300, kHoverMoveDelay = 300;
  static constexpr int kHoverIconGap = 4, kHoverIconIntensity = 150, kHoverMenuSlack = 10;
  static constexpr int kNoDocType = 7;
  // The hovered event follows the point; true when the cursor rests on the icon of the event it shows.
  // Nothing during a rubber band or a drag.
  bool TrackEventHover(UINT flags, CPoint point, CReportEngine* chart, int first, int last);
  // The last visible object whose rectangle holds the point (left and top inclusive); -1 for none.
  int HitTestEvent(CPoint point, CReportEngine* chart);
  // The hit tests' index of the chart's events, built on first use after the chart changed.
  const EventHitIndex& HitIndex(const CReportEngine& chart);
  // The document-icon type under the point; true when a new type came under it (its menu opens after
  // a rest).
  bool TrackDocIconHover(UINT flags, CPoint point, CReportEngine* chart, int first, int last);
  // The popup of the hovered event beside its icon; unpinned only while the popup shows another event.
  // True when it was shown.
  bool ShowEventPopup(bool pinned);
  CRect GetHoverIconRect(int index);
  // The pinned and the hovered event's icons, painted into the back buffer over the chart.
  // dc's viewport origin places client pixels in the back buffer.
  void DrawHoverIcons(CDC* dc, CBitmap* backBuffer, const CRect& drawing);
  void BeginEventHighlight();
  void CancelEventHover();
  // Empties and hides the popup.
  void HideEventPopup();
  void PinEventPopup(bool pin);
  void SetPopupTimer(bool on);
  // The menu of the event's attachments of the document type at the screen point.
  void ShowAttachmentMenu(CPoint screen, CGBaseEvent* event, int docType);
  // A right-button release on a document icon opens that icon's menu; false when no icon is there.
  bool OnDocIconRightClick(UINT flags, CPoint point, CReportEngine* chart);
  bool IsHoverMenuOpen();
  void CloseHoverMenu();
  // The screen rectangle around the menu's first and last items.
  static CRect GetMenuBoundingRect(CMenu& menu);
  // Which hover timer fired: true when it was one of them.
  bool OnHoverTimer(UINT_PTR id);
  // The columns the popup lists: name and dates, then the slide's shown columns; none for a slide
  // that shows no popups.
  void BuildPopupColumns();
  // Whether the slide whose popup columns are used (GetPopupSlide) shows event popups.
  bool SlideShowsEventPopups() const;
  CEventInfoPopup* GetEventPopup() const { return m_pEventPopup.get(); }
  // The popup (its window first) and the copy of the hovered event go with the window, while the
  // document they came from is still there.
  void ReleaseHover();

  // The size handling the chart views share, their WM_SIZE after the framework's: without a document, a
  // chart or a window nothing more. Fitting keeps the chart fitted; the printable page becomes the
  // chart's page size; the pages the chart spans give the scroll sizes; the main window refreshes its
  // status texts; the back buffer follows the client size.
  void OnChartSize(UINT type, int cx, int cy);
  // The document's hints the chart views take: a new (4), opened (5) or saved (6) document empties the
  // selection and has the main window measure its page again; a new or opened one also shows the chart
  // at 100 % from its top-left. Other hints change nothing.
  void OnDocumentUpdate(LPARAM hint);
  // The chart views' scrolling over their shown chart: without one nothing scrolls and the answer is
  // FALSE.
  BOOL ScrollShownChart(CSize offset, BOOL doScroll);
  // The chart views' WM_DESTROY: the framework's, then the back buffer goes.
  void OnChartDestroy();
  // The zoom commands and their updates as every chart view binds them, for its message map.
  static std::vector<MessageMapEntry> ZoomCommandEntries();
  // Every command of the base that the chart views bind alike: zoom, print, format, export, the view's
  // keys and commands, and pictures.
  static std::vector<MessageMapEntry> ChartCommandEntries();
  // A chart view's own record (type 0xFFFF) around the base's zoom and fit flag; false when the record
  // cannot be started or completed.
  bool WriteViewRecord(JOURNAL_OPERATIONS op);
  bool ReadViewRecord(JOURNAL_OPERATIONS& op);

 protected:
  // The slide whose popup columns and switch apply: the chart list's selected one.
  virtual const CChartSlide* GetPopupSlide() const;
  // The page the chart is laid out for, given to it as its page size; the base's chart takes none.
  virtual void SetChartPageSize(const CTSize<double>& page) {}
  // A chart with layout options (time line, flag chart) takes the page size as a change of its options.
  template <class Chart>
  static void QueuePageSize(Chart& chart, const CTSize<double>& page);
  // The main window the view's private messages go to: the frame it lies in; null outside one.
  CWnd* GetMainWindow() const;

  // The scroll position's upper limit in each direction (device pixels).
  CSize GetScrollLimits() const;
  // The page whose multiples the scroll range covers: the document's printable area, 7.5 by 10 inches
  // without a document.
  virtual CTSize<double> DocumentPageSize() const;
  // A size in unzoomed pixels as zoomed device pixels of a prepared window DC.
  CSize ZoomedSize(CSize logical);
  // The scroll sizes recomputed for the current zoom and the whole window repainted.
  void ApplyZoomToWindow();

  double m_dZoom = 1.0;
  bool m_bFitToWindow = false;
  bool m_bZoomResizing = false;
  CTPoint<double> m_ptOrigin{0, 0};
  double m_dBreakFromX = 0, m_dBreakToX = 0;
  double m_dBreakFromY = 0, m_dBreakToY = 0;
  // A keyboard move of the selection: running, and its offset so far (device pixels).
  bool m_bNudging = false;
  POINT m_ptNudge{0, 0};
  CBitmap m_BackBuffer;
  // The memory context the back buffer stays selected into, and the bitmap it held before.
  CDC m_BackBufferDC;
  CBitmap* m_pBufferDCBitmap = nullptr;
  CPoint m_ptDocOnScreen{0, 0};
  // Dropped wherever the chart may have changed: a document update, a change of the chart made here, a
  // drawing that resized the chart.
  std::unique_ptr<EventHitIndex> m_pHitIndex;

 public:
  // The hover's state: never journaled.
  int m_nHoverIndex = -1;
  CGBaseEvent* m_pHoverEvent = nullptr;
  std::shared_ptr<cEVENT> m_spHoverEvent;
  int m_nPopupIndex = -1;
  CGBaseEvent* m_pPopupEvent = nullptr;
  CRect m_rcHoverIcon{-1, -1, -1, -1};
  int m_nPinnedIndex = -1;
  CRect m_rcPinned{-1, -1, -1, -1};
  UINT_PTR m_nPopupTimer = 0;
  std::unique_ptr<CEventInfoPopup> m_pEventPopup;
  CFont m_PopupFont;
  CBitmap m_bmHoverIcon;
  std::vector<int32_t> m_PopupColumns;
  int m_nHoverDocType = kNoDocType;
  CGBaseEvent* m_pHoverDocEvent = nullptr;
  bool m_bHoverMenu = false;
  CIconMenu m_IconMenu;

  CSelectionCollection m_Selection;
  CSelectionHandler m_SelectionHandler;
  CPoint m_ptDown;
  bool m_bTracking = false;
  bool m_bRubberBand = false;
  int m_nAutoScrollEdges = 0;
  // Set by the main window around the relayout it asks for while it applies a theme again.
  bool m_bThemeRefresh = false;

  // The print job's state: the publishing request (a PDF at the path, opened afterwards), the hidden
  // preview of a direct print, the last preview's page range, and the PDF printer's DEVNAMES block with
  // the dialog's own one it stands in for.
  bool m_bPublishPdf = false;
  bool m_bOpenPdfAfter = false;
  wchar_t m_szPdfPath[261] = {};
  CTilePrintPreview* m_pDirectPrint = nullptr;
  CPrintInfo m_PrintInfo;
  bool m_bPageRangeReady = false;
  HGLOBAL m_hPdfDevNames = nullptr;
  HGLOBAL m_hSavedDevNames = nullptr;

  // Editing the shown chart, as the time-line and flag chart views share it.
  // Set from the moment a context menu returns a command until that command has run; the point is the
  // cursor's when the menu opened, relative to the view's window rectangle.
  bool m_bContextMenu = false;
  CPoint m_ptContext{0, 0};
  // The hit test of clicks and rubber bands, topmost first: free annotations, the view's events (events
  // selects those the band touches, answering whether it selected any), pictures, the legend, footer,
  // title, then the axes given. An empty rectangle (a click) takes the first hit only. With add each
  // hit toggles; without, the selection is replaced. Answers the number of selected objects.
  using EventHitTest = std::function<bool(const CTRect<double>& band, bool toggle, bool firstOnly)>;
  int SelectTopmostInRect(CRect rect, BOOL add, const EventHitTest& events, std::initializer_list<CDeviceAxis*> axes);
  // Selected events the chart no longer shows, and hidden or removed annotations and removed pictures,
  // leave the selection.
  void PruneSelection();
  // Init and a layout of the chart on a screen context (tic units down to the second on both axes),
  // OnChartLaidOut, then the selection narrowed to what is left and its handles rebuilt.
  void RebuildChart();
  // The parts of writing a tracked rectangle back that every chart view does alike: a resized annotation
  // wraps its text again on dc, a resized legend flows its items again, any other resized object's first
  // rectangle takes the new one; a move shifts every rectangle of the group; every rectangle anchors
  // itself again in the chart rectangle.
  static void ResizeGroupObject(RectGroup& group, const CTRect<double>& after, CDC* dc);
  static void OffsetGroup(RectGroup& group, const CTRect<double>& before, const CTRect<double>& after);
  static void AnchorGroup(RectGroup& group, const CTRect<double>& chartRect);
  // Commands the chart views bind alike.
  // The chart's border shown or hidden; the document is modified.
  void OnBorder();
  // The selected annotations removed as one undoable step (the document modified when one was removed).
  void OnDeleteAnnotation();
  // The records of the selected bar events, then of the selected flag events: copies, which survive a
  // relayout that narrows the selection.
  std::vector<cEVENT*> SelectedEvents() const;
  // The linked files dialog for each selected event.
  void OnLinkedFiles();
  void OnUpdateLinkedFiles(CCmdUI* cmdUI);

 protected:
  // After each layout of RebuildChart, before the selection is narrowed; the base does nothing.
  virtual void OnChartLaidOut() {}

 protected:
  // The handler's marks over a chart freshly drawn into the context.
  void DrawSelectionMarks(CDC* dc);

 private:
  // Applies the handler's drag offset (inches) to one group.
  void ApplyTrackToGroup(RectGroup& group, int mode, int edges, const CTPoint<double>& offset);
  // The end of the rubber band as last drawn; only one band runs at a time, so each view keeps its own.
  CPoint m_ptBandEnd;
  bool m_bBandShown = false;
};

template <class Chart>
void CBaseChartView::QueuePageSize(Chart& chart, const CTSize<double>& page) {
  // Only the page size travels: the options' other values are the chart's own already.
  auto options = chart.GetOptions();
  options.ClearFlags();
  options.SetPageSize(page.cx, page.cy, false);
  chart.QueueOptions(options);
  chart.ApplyOptions();
}
