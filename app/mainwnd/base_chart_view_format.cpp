// CBaseChartView's format commands: a bundle filled from the objects to format, the Format dialog on it,
// and a confirmed change written back in one chart change; and a new text box made through the dialog.
#include <functional>

#include "app/format/preferences_dlg.h"
#include "app/mainwnd/base_chart_view.h"
#include "app/shell/preferences_bundle.h"
#include "app/shell/yarnlog_doc.h"
#include "core/axis/device_axis.h"
#include "core/axis/screen_dc.h"
#include "core/devices/connector.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/placed_image.h"
#include "core/engine/report_engine.h"
#include "core/engine/time_line_event.h"
#include "core/styles/object_style.h"
#include "core/styles/theme.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"

namespace {

// What one format operation does at each step of the frame they share.
struct FormatSteps {
  CString caption;
  // Must leave the bundle holding the objects' present formatting, since the dialog's answer
  // counts as a change only when it differs from this.
  std::function<void(CPreferencesBundle&)> fill;
  // Marks (true) what is about to change for the journal, and clears (false) the marks that are not
  // the selection's.
  std::function<void(bool)> mark;
  std::function<void(const CPreferencesBundle&)> apply;
  // When set, RunFormat sends kBackgroundFormatted after kFormatted, though only if the caller
  // asked for a theme refresh too.
  bool background = false;
};

// Fills, asks, and on a confirmed change writes back inside the document's chart change.
bool RunFormat(CBaseChartView& view, const FormatSteps& steps, bool refreshTheme) {
  CYarnlogDoc* doc = view.GetDocument();
  CReportEngine* chart = view.GetChart();
  if (!doc || !chart) return false;
  CPreferencesBundle bundle;
  steps.fill(bundle);
  // False covers both Cancel and an OK that changed nothing, so past this line the bundle holds a
  // real change. Leaving here, RunFormat has marked nothing, opened no chart change and not
  // touched the document's modified flag.
  if (!view.ShowFormatDialog(bundle, steps.caption)) return false;
  // The marks are set before the chart change opens and before apply touches an object, and
  // cleared only after the change has closed and the notices have gone out.
  steps.mark(true);
  view.BeginChartChange();
  steps.apply(bundle);
  view.EndChartChange();
  view.OnChartChanged();
  if (refreshTheme) {
    chart->RefreshTheme();
    view.NotifyParent(CBaseChartView::kFormatted);
    if (steps.background) view.NotifyParent(CBaseChartView::kBackgroundFormatted);
  }
  steps.mark(false);
  doc->SetModifiedFlag();
  return true;
}

// The first object loads, every further one merges, so the dialog shows only what they share.
template <class Object, class Load, class Merge>
void FillFrom(CPreferencesBundle& bundle, ARRAY<Object*>& objects, Load load, Merge merge) {
  // Three objects give one load and two merges. An empty array leaves the bundle as it was, so the
  // callers that use this turn an empty array away first.
  for (int32_t i = 0; i < objects.Length(); ++i) i == 0 ? load(bundle, *objects[i]) : merge(bundle, *objects[i]);
}

// Writes the one confirmed bundle to each object in the array that FillFrom read. The steps hold
// that array by reference, so it must keep the same live objects while the dialog is open.
template <class Object, class Apply>
void ApplyToEach(const CPreferencesBundle& bundle, ARRAY<Object*>& objects, Apply apply) {
  for (int32_t i = 0; i < objects.Length(); ++i) apply(bundle, *objects[i]);
}

// A time line's second axis mirrors the first in everything but its place; it follows inside the same
// chart change, so undo and redo move both axes together.
bool FormatAxis(CBaseChartView& view, CDeviceAxis& axis, bool refreshTheme, bool mirrorSecond) {
  CReportEngine* chart = view.GetChart();
  if (!chart) return false;
  return RunFormat(view,
                   {L"Format Time Scale", [&](CPreferencesBundle& b) { b.LoadFromTimeScale(axis); },
                    [chart](bool dirty) { chart->DirtyAllChartObjects(dirty); },
                    [&](const CPreferencesBundle& b) {
                      b.ApplyToTimeScale(axis);
                      if (!mirrorSecond) return;
                      CDeviceAxis& second = chart->GetSecondAxis();
                      // The rectangle is saved first because the assignment from the first axis
                      // replaces the whole second axis, its place included; assigning the
                      // rectangle back then restores the place.
                      const CTRect<double> place = second;
                      second = chart->GetAxis();
                      second = place;
                    }},
                   refreshTheme);
}

constexpr const wchar_t* kNewTextBoxText = L"Type your text here...";

}  // namespace

// Edits a copy: the caller's bundle is overwritten only when the user confirms and the result
// differs from what went in. After false the bundle still holds what the caller put there.
bool CBaseChartView::ShowFormatDialog(CPreferencesBundle& bundle, const CString& caption) {
  CReportEngine* chart = GetChart();
  if (!GetDocument() || !chart) return false;
  cPreferencesDlg dialog(this);
  dialog.SetThemeColors(chart->GetThemeColors(), chart->GetDefaultThemeColors());
  dialog.m_Bundle = bundle;
  dialog.m_strCaption = caption;
  if (dialog.DoModal() != IDOK || dialog.m_Bundle == bundle) return false;
  bundle = dialog.m_Bundle;
  return true;
}

// Formats the given boxes as one: the dialog starts from what they share and the answer goes to
// each. BUNDLE_NONE asks for the kind to be worked out from the boxes, while any other kind is
// used as given. An empty array returns false without a dialog.
bool CBaseChartView::FormatTextBoxes(ARRAY<CGAnnotation*>& boxes, uint8_t textBoxFlag, bool refreshTheme,
                                     uint32_t kind) {
  CReportEngine* chart = GetChart();
  if (!chart || boxes.Length() == 0) return false;
  // Chosen from the boxes given, which need not be the selection: the title and footer commands hand
  // over their box alone.
  CString caption;
  if (kind == BUNDLE_NONE) {
    // Set only for a single box, so the title picked together with another box counts as a plain
    // annotation.
    const CGAnnotation* only = boxes.Length() == 1 ? boxes[0] : nullptr;
    if (only && chart->IsTitle(only)) {
      kind = BUNDLE_TITLE;
      caption = L"Format Title";
    } else if (only && chart->IsFooter(only)) {
      kind = BUNDLE_FOOTER;
      caption = L"Format Footer";
    } else {
      kind = BUNDLE_ANNOTATION;
      caption = L"Format Annotation";
    }
  }
  return RunFormat(*this,
                   {caption,
                    [&](CPreferencesBundle& b) {
                      b.m_nKind = kind;
                      FillFrom(b, boxes, [](CPreferencesBundle& x, CGAnnotation& o) { x.LoadFromTextBox(o); },
                               [](CPreferencesBundle& x, CGAnnotation& o) { x.MergeTextBox(o); });
                      // Set after the boxes have loaded, so the caller's flag stands whatever
                      // loading put in this field.
                      b.m_bTextBox = textBoxFlag;
                    },
                    [this](bool dirty) {
                      // Only the setting of marks is answered. The closing call with false does
                      // nothing here, so the selection's marks are not cleared by the format, and
                      // a box outside the selection has to be marked by the caller, as
                      // OnFormatTitle does.
                      if (dirty) MarkSelectionDirty();
                    },
                    [&](const CPreferencesBundle& b) {
                      ApplyToEach(b, boxes, [](const CPreferencesBundle& x, CGAnnotation& o) { x.ApplyToTextBox(o); });
                    }},
                   refreshTheme);
}

bool CBaseChartView::FormatTimeScale(CDeviceAxis& axis, bool refreshTheme) {
  return FormatAxis(*this, axis, refreshTheme, false);
}

bool CBaseChartView::FormatBackground(bool refreshTheme) {
  CReportEngine* chart = GetChart();
  if (!chart) return false;
  CGBackground& background = chart->GetBackground();
  FormatSteps steps{L"Format Background", [&](CPreferencesBundle& b) { b.LoadFromBackground(background); },
                    // The chart journals its background only when the background itself is marked.
                    [chart, &background](bool dirty) {
                      chart->SetDirty(dirty);
                      background.SetDirty(dirty);
                    },
                    [&](const CPreferencesBundle& b) { b.ApplyToBackground(background); }};
  steps.background = true;
  return RunFormat(*this, steps, refreshTheme);
}

bool CBaseChartView::FormatEvents(ARRAY<CGEVENT*>& events, bool refreshTheme) {
  if (events.Length() == 0) return false;
  return RunFormat(*this,
                   {L"Format Event",
                    [&](CPreferencesBundle& b) {
                      FillFrom(b, events, [](CPreferencesBundle& x, CGEVENT& o) { x.LoadFromEvent(o); },
                               [](CPreferencesBundle& x, CGEVENT& o) { x.MergeEvent(o); });
                    },
                    [this](bool dirty) {
                      if (dirty) MarkSelectionDirty();
                    },
                    [&](const CPreferencesBundle& b) {
                      ApplyToEach(b, events, [](const CPreferencesBundle& x, CGEVENT& o) { x.ApplyToEvent(o); });
                    }},
                   refreshTheme);
}

// The one connector serves as the pattern: it is loaded into the dialog, takes the answer, and its
// resulting style is then handed to the chart. The dirty marks go through the chart as well, not
// through this connector.
bool CBaseChartView::FormatConnectors(CConnector& connector, bool refreshTheme) {
  CReportEngine* chart = GetChart();
  if (!chart) return false;
  return RunFormat(*this,
                   {L"Format Connectors", [&](CPreferencesBundle& b) { b.LoadFromConnectors(connector); },
                    [chart](bool dirty) { chart->SetConnectorsDirty(dirty); },
                    [&](const CPreferencesBundle& b) {
                      b.ApplyToConnectors(connector);
                      // The style from GetStyle is owned here and freed at the end of this lambda,
                      // so the pointer passed on below is good only until then.
                      const std::unique_ptr<CGBaseObjectStyle> style(connector.GetStyle());
                      chart->SetConnectorStyle(style.get());
                    }},
                   refreshTheme);
}

bool CBaseChartView::FormatFlagEvents(ARRAY<CGFlagEvent*>& events, bool refreshTheme) {
  if (events.Length() == 0) return false;
  return RunFormat(*this,
                   {L"Format Event",
                    [&](CPreferencesBundle& b) {
                      FillFrom(b, events, [](CPreferencesBundle& x, CGFlagEvent& o) { x.LoadFromFlagEvent(o); },
                               [](CPreferencesBundle& x, CGFlagEvent& o) { x.MergeFlagEvent(o); });
                    },
                    [this](bool dirty) {
                      if (dirty) MarkSelectionDirty();
                    },
                    [&](const CPreferencesBundle& b) {
                      ApplyToEach(b, events,
                                  [](const CPreferencesBundle& x, CGFlagEvent& o) { x.ApplyToFlagEvent(o); });
                    }},
                   refreshTheme);
}

// Works as FormatTextBoxes does, but the bundle reads and writes each picture's node, not the
// picture object.
bool CBaseChartView::FormatPictures(ARRAY<CGImage*>& pictures, uint8_t textBoxFlag, bool refreshTheme) {
  if (pictures.Length() == 0) return false;
  return RunFormat(*this,
                   {L"Format Picture",
                    [&](CPreferencesBundle& b) {
                      FillFrom(b, pictures, [](CPreferencesBundle& x, CGImage& o) { x.LoadFromPicture(o.GetNode()); },
                               [](CPreferencesBundle& x, CGImage& o) { x.MergePicture(o.GetNode()); });
                      b.m_bTextBox = textBoxFlag;
                    },
                    [this](bool dirty) {
                      if (dirty) MarkSelectionDirty();
                    },
                    [&](const CPreferencesBundle& b) {
                      ApplyToEach(b, pictures,
                                  [](const CPreferencesBundle& x, CGImage& o) { x.ApplyToPicture(o.GetNode()); });
                    }},
                   refreshTheme);
}

// Needs no chart test of its own: RunFormat returns false without a chart or document before it
// runs a step. The mark goes on the legend itself, so the selection plays no part.
bool CBaseChartView::FormatLegend(CGLegend& legend, bool refreshTheme) {
  return RunFormat(*this,
                   {L"Format Legend", [&](CPreferencesBundle& b) { b.LoadFromLegend(legend); },
                    [&legend](bool dirty) { legend.SetDirty(dirty); },
                    [&](const CPreferencesBundle& b) { b.ApplyToLegend(legend); }},
                   refreshTheme);
}

void CBaseChartView::OnFormatTitle() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  ARRAY<CGAnnotation*> boxes;
  boxes.Insert(&chart->GetTitle());
  // The title is marked here because FormatTextBoxes marks only the selection. The mark must stand
  // before RunFormat opens the chart change, and it comes off below after Cancel too.
  chart->GetTitle().SetDirty(true);
  // RunFormat has already called OnChartChanged, but before the theme refresh; this call follows
  // the refresh.
  if (FormatTextBoxes(boxes, 0, true, BUNDLE_NONE)) OnChartChanged();
  chart->GetTitle().SetDirty(false);
}

void CBaseChartView::OnFormatFooter() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  ARRAY<CGAnnotation*> boxes;
  boxes.Insert(&chart->GetFooter());
  chart->GetFooter().SetDirty(true);
  if (FormatTextBoxes(boxes, 0, true, BUNDLE_NONE)) OnChartChanged();
  chart->GetFooter().SetDirty(false);
}

void CBaseChartView::OnFormatTimeScale() {
  CReportEngine* chart = GetChart();
  if (!chart) return;
  // Only a time line has its second axis follow the first; for other chart types just the first
  // axis is written.
  if (FormatAxis(*this, chart->GetAxis(), true, GetChartType() == KcxTypes::KCX_TIMELINE)) OnChartChanged();
}

void CBaseChartView::OnFormatSelectedTextBoxes() {
  if (FormatTextBoxes(m_Selection.m_Annotations, 0, true, BUNDLE_NONE)) OnChartChanged();
}

void CBaseChartView::OnFormatSelectedPictures() {
  if (FormatPictures(m_Selection.m_Pictures, 0, true)) OnChartChanged();
}

void CBaseChartView::OnFormatBackground() {
  if (FormatBackground(true)) OnChartChanged();
}

void CBaseChartView::OnFormatLegend() {
  CReportEngine* chart = GetChart();
  if (chart && FormatLegend(chart->GetLegend(), true)) OnChartChanged();
}

void CBaseChartView::OnUpdateFormatSelectedTextBoxes(CCmdUI* cmdUI) { cmdUI->Enable(m_Selection.m_Annotations.Length() > 0); }

void CBaseChartView::OnUpdateFormatSelectedPictures(CCmdUI* cmdUI) { cmdUI->Enable(m_Selection.m_Pictures.Length() > 0); }

// Builds the box as a local, lets the dialog edit it, attaches it to the chart and then journals
// the chart's annotation found by the index that AttachAnnotation returns. A null point means the
// client area's top left corner.
void CBaseChartView::InsertTextBox(const CPoint* point) {
  CYarnlogDoc* doc = GetDocument();
  CReportEngine* chart = GetChart();
  if (!doc || !chart) return;
  CGAnnotation box(true, KcxTypes::KCX_CGAnnotation);
  // The chart style defaults keep no font of the text boxes' own: they take the body text's.
  const CPools& pools = *GetPools();
  box.GetText().SetFont(pools.m_Fonts.Get(doc->m_chartOptions.m_BodyFont));
  box.GetText().SetText(kNewTextBoxText);
  box.GetNode().SetNodeType(NODE_RECTANGLE);
  const CFillStyle empty;
  box.SetFill(&empty);
  chart->SetDefault(box, chart->GetTheme().Pool(CTheme::kAnnotationStyles).GetDefaultStyle(nullptr));

  cPreferencesDlg dialog(chart->GetThemeColors(), chart->GetDefaultThemeColors(), this);
  dialog.m_Bundle.LoadFromTextBox(box);
  // Unlike in ShowFormatDialog, OK alone is enough: there is no comparison, since an unedited box
  // is still a new box. Cancel drops the local box before anything is attached.
  if (dialog.DoModal() != IDOK) return;
  dialog.m_Bundle.ApplyToTextBox(box);
  const CTPoint<double> at = ClientToChartPoint(point ? *point : CPoint(0, 0));
  long index = -1;
  {
    // The inner block ends the measuring context's life as soon as the box is attached, before the
    // chart rectangle is updated and the journal written.
    CMeasuringDC screen(nullptr);
    index = chart->AttachAnnotation(screen.get(), at, box);
  }
  // A negative index means that no box was attached, so nothing may be journaled or marked as
  // modified.
  if (index < 0) return;
  chart->UpdateChartRect();

  ARRAY<CChartObject*> annotations;
  chart->GetAnnotations(annotations);
  auto* inserted = dynamic_cast<CGAnnotation*>(annotations[static_cast<int32_t>(index)]);
  chart->jstartTransaction();
  if (inserted) {
    // The new box needs its journal and its dirty mark before annotation_jwrite runs. The mark
    // comes off right after, so it stands for this one write only.
    inserted->setJournal(chart->getJournal());
    inserted->SetDirty(true);
  }
  chart->annotation_jwrite(JOURNAL_INSERT);
  if (inserted) inserted->SetDirty(false);

  doc->SetModifiedFlag();
  chart->RefreshTheme();
  NotifyParent(kFormatted);
  Invalidate();
  RecalcScrollSizes();
}

// From the context menu the box goes to m_ptContext; otherwise the null pointer lets InsertTextBox
// use the corner.
void CBaseChartView::OnInsertTextBox() { InsertTextBox(m_bContextMenu ? &m_ptContext : nullptr); }

std::vector<MessageMapEntry> CBaseChartView::FormatCommandEntries() {
  return {
      msgmap::Command(12826, &CBaseChartView::OnFormatTitle),
      msgmap::Command(12951, &CBaseChartView::OnFormatFooter),
      msgmap::Command(12942, &CBaseChartView::OnFormatTimeScale),
      msgmap::Command(13187, &CBaseChartView::OnFormatSelectedTextBoxes),
      msgmap::Update(13187, &CBaseChartView::OnUpdateFormatSelectedTextBoxes),
      msgmap::Command(13186, &CBaseChartView::OnFormatSelectedPictures),
      msgmap::Update(13186, &CBaseChartView::OnUpdateFormatSelectedPictures),
      msgmap::Command(13188, &CBaseChartView::OnFormatBackground),
      msgmap::Command(13190, &CBaseChartView::OnFormatLegend),
  };
}
