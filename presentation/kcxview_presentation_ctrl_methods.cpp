// The control's automation methods: the bookmark list of a tested file, the shown chart, the show
// modes, the focus and the file dialog.
#include <algorithm>

#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"
#include "platform/ui/file_dialog.h"
#include "platform/wxui/window_id32.h"
#include "presentation/kcxview_presentation_ctrl.h"
#include "presentation/kcxview_presentation_ids.h"
#include "presentation/presentation_view.h"

namespace {

// Compares everything from the last dot on, so the extension is passed with its dot and must match
// whole: "a.KCX" matches ".kcx", "a.kcxp" does not. A name without a dot never matches.
bool HasExtension(const CString& path, const wchar_t* extension) {
  const std::wstring_view text(path.GetString());
  const size_t dot = text.rfind(L'.');
  return dot != std::wstring_view::npos && text::EqualsNoCase(text.substr(dot), extension);
}

// Null when the document has no view yet or its first view is of another class, so callers test
// the result. The document itself must not be null.
showdeck::CPresentationView* FirstViewOf(CYarnlogDoc* doc) {
  POSITION position = doc->GetFirstViewPosition();
  return position ? dynamic_cast<showdeck::CPresentationView*>(doc->GetNextView(position)) : nullptr;
}

}  // namespace

// The current file goes together with the list, so after a failed test OpenDocument returns at
// once and OnDraw paints nothing until a file is set again.
void CKCXViewPresentationCtrl::ClearBookmarks() {
  m_bookmarks.clear();
  m_strCurrentFile.Empty();
}

// Clearing the pointer is what makes the next OpenDocument go through OpenShownDocument again. The
// bookmarks and the current file stay.
void CKCXViewPresentationCtrl::CloseDocument() {
  if (!m_pCurrentDocument) return;
  // A presentation never saves, and the host is not asked. The template's single document and its
  // frame stay inside the control's window, to be read afresh by the next opening: closing it would
  // take the frame the control keeps filling its window with.
  m_pCurrentDocument->SetModifiedFlag(FALSE);
  m_pCurrentDocument = nullptr;
  m_strShownFile.Empty();
}

// This mode and the play list mode exclude each other, so each setter clears the other's flag.
// While neither is set, OpenDocument starts the show without handing the view a start slide or
// effects.
void CKCXViewPresentationCtrl::SetDrawBookmark() {
  m_bBookmarkMode = true;
  m_bPlayListMode = false;
}

void CKCXViewPresentationCtrl::SetDrawPlayList() {
  m_bPlayListMode = true;
  m_bBookmarkMode = false;
}

// Rebuilds the bookmark list from the file's slides, reading the document through the cache. The
// entries hold all that the queries by index need, so those never go back to the document. A file
// that cannot be read, or has no chart stack, clears the list and the current file; the refusal by
// extension returns before either is touched.
BOOL CKCXViewPresentationCtrl::TestKCXFile(const CString& path) {
  // The older single-file format is never shown.
  if (HasExtension(path, L".kcx")) return FALSE;
  CYarnlogDoc* doc = GetCachedDocument(path);
  if (!doc || !doc->m_events.m_ChartStack) {
    ClearBookmarks();
    return FALSE;
  }
  CChartStack& stack = *doc->m_events.m_ChartStack;
  m_bookmarks.clear();
  for (int n = 0; n < stack.GetSlideCount(false); ++n) {
    const CChartSlide* slide = stack.GetSlide(n);
    const CChartView* view = slide ? slide->GetChartView() : nullptr;
    // Stopping here, rather than skipping the slide, keeps list position n equal to slide n.
    if (!view) break;
    m_bookmarks.push_back({view->GetName(), BYTE{slide->m_bInPresentation}, static_cast<int32_t>(view->GetUniqueId())});
  }
  return TRUE;
}

// An index outside the list is answered, not treated as an error: an empty name here, false from
// IsBookmarkInPlayList and -1 from GetChartID.
CString CKCXViewPresentationCtrl::GetBookmarkName(long index) const {
  return IsBookmarkIndex(index) ? m_bookmarks[static_cast<size_t>(index)].name : CString();
}

BOOL CKCXViewPresentationCtrl::IsBookmarkInPlayList(long index) const {
  return IsBookmarkIndex(index) && m_bookmarks[static_cast<size_t>(index)].inPlayList;
}

// The -1 for a bad index is also the id that OpenDocument takes as no chart chosen.
long CKCXViewPresentationCtrl::GetChartID(long index) const {
  return IsBookmarkIndex(index) ? m_bookmarks[static_cast<size_t>(index)].chartId : -1;
}

// Full chart mode has no steps, so it overrides the stored step text without erasing it.
CString CKCXViewPresentationCtrl::GetStepMode() const {
  return m_bFullChart ? CString(L"None") : m_strStepMode;
}

// The counterpart of GetStepMode: "None", spelled exactly so, turns full chart on and puts the
// stored step back to the loaded default. Any other text turns full chart off and is stored
// unchecked.
void CKCXViewPresentationCtrl::SetStepMode(const CString& text) {
  if (text == CString(L"None")) {
    SetFullChart(TRUE);
    SetStepModeProperty(LoadedDefaults().stepMode);
  } else {
    SetFullChart(FALSE);
    SetStepModeProperty(text);
  }
}

// Only zero or nonzero matters to OnDraw. The value is stored before the repaint is asked for, so
// that repaint already follows it.
void CKCXViewPresentationCtrl::DrawStaticImage(long drawImage) {
  m_nDrawStaticImage = static_cast<int32_t>(drawImage);
  InvalidateControl();
}

// The host passes its window as a 32-bit number, which WindowOfId32 turns back into a handle.
// Nothing is remembered while no document is shown, so the call has an effect only after the
// document is open.
void CKCXViewPresentationCtrl::SetParentWnd(long window) {
  if (!m_pCurrentDocument) return;
  if (showdeck::CPresentationView* view = FirstViewOf(m_pCurrentDocument))
    view->SetHostWindow(wxui::WindowOfId32(static_cast<uint32_t>(window)));
}

void CKCXViewPresentationCtrl::SetFocus(long window) {
  if (CWnd* target = CWnd::FromHandle(wxui::WindowOfId32(static_cast<uint32_t>(window)))) target->SetFocus();
}

CString CKCXViewPresentationCtrl::SelectFileDlg() {
  ui::OpenFileRequest request;
  CWnd* owner = AfxGetMainWnd();
  request.parent = owner ? owner->GetSafeHwnd() : nullptr;
  request.title = L"Insert Vuruzudo file";
  request.filter = L"Kestrane Files (*.kcxp, *.kcxz)|*.kcxp;*.kcxz||";
  request.flags = OFN_EXPLORER | OFN_HIDEREADONLY;
  const std::optional<std::wstring> chosen = ui::GetOpenFileName(request);
  // Without a choice the host gets an empty string.
  return chosen ? CString(*chosen) : CString();
}

// Only a failure has side effects: it drops the bookmarks and the current file, as a failed
// TestKCXFile does. Success leaves the list as it was.
BOOL CKCXViewPresentationCtrl::TestChart(const CString& path, long chartId) {
  CYarnlogDoc* doc = GetCachedDocument(path);
  if (doc && doc->m_events.m_ChartStack && doc->m_events.m_ChartStack->Find(chartId)) return TRUE;
  ClearBookmarks();
  return FALSE;
}

// Starts the show for the current file and chart, both of which must be set first. A document
// already shown is used again; otherwise the file is opened. If the chart is not in the stack the
// method returns without a show, but the document stays open.
void CKCXViewPresentationCtrl::OpenDocument() {
  if (m_strCurrentFile.IsEmpty() || m_nCurrentChartId == -1) return;
  if (!m_pCurrentDocument && !OpenShownDocument(m_strCurrentFile)) return;
  showdeck::CPresentationView* view = FirstViewOf(m_pCurrentDocument);
  CChartStack* stack = m_pCurrentDocument->m_events.m_ChartStack.get();
  CChartView* chart = stack ? stack->Find(m_nCurrentChartId) : nullptr;
  if (!view || !chart) return;
  // All settings reach the view before StartShow. The step comes from GetStepMode, not from the
  // member, so that full chart mode arrives as "None".
  if (m_bPlayListMode || m_bBookmarkMode) {
    if (m_bPlayListMode) view->SetPlayListStart();
    else view->SetSingleSlideStart();
    view->SetSlideIndex(stack->GetSlideIndex(chart));
    view->SetFocusEffectText(m_strFocusEffect);
    view->SetStepModeText(GetStepMode());
  }
  view->StartShow();
}

void CKCXViewPresentationCtrl::AboutBox() {
  CDialog about(showdeck::IDD_ABOUTBOX_KCXVIEWPRESENTATION);
  about.DoModal();
}
