// The toolbar and status bar on wxWidgets' own bars, placed by the frame rather than by wxFrame.
#include "platform/mfc/control_bar.h"

#include <wx/bitmap.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "platform/mfc/frame_wnd.h"
#include "platform/text/encoding.h"

// Each bar creates its wxWidgets window, attaches it and then joins the frame, which it leaves in
// its destructor. SetButtons and SetIndicators fill m_ids, where the position of an id is also the
// position of its button or pane. OnUpdateCmdUI walks those ids and sends each nonzero one through
// DoUpdate, with a CCmdUI whose overrides write the handler's answers into the toolkit's bar. The
// layout methods tell only a height, since the width is left at 0.
VZ_IMPLEMENT_DYNAMIC(CControlBar, CWnd)
VZ_IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
VZ_IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

wxString Wx(const CString& s) { return wxString::FromUTF8(text::ToUtf8(s.str())); }

// The update question for a bar item: the answers change the bar, and the item says it is no menu.
class BarCmdUI : public CCmdUI {
 public:
  // m_pMenu stays null, so the inherited Enable, SetCheck and SetText would do nothing; the
  // derived classes replace them to reach the bar.
  explicit BarCmdUI(CControlBar* bar) { m_pOther = bar; }
};

class ToolCmdUI : public BarCmdUI {
 public:
  ToolCmdUI(CToolBar* bar, wxToolBar* tools) : BarCmdUI(bar), m_tools(tools) {}
  void Enable(BOOL on) override {
    // DoUpdate reads this flag afterwards, and does not apply its own default once Enable has been
    // called.
    m_bEnableChanged = TRUE;
    m_tools->EnableTool(WxId(m_nID), on != FALSE);
  }
  // A toggle has two states, so the indeterminate 2 shows as pressed, just like 1.
  void SetCheck(int check) override { m_tools->ToggleTool(WxId(m_nID), check != 0); }
  void SetText(const wchar_t*) override {}

 private:
  wxToolBar* m_tools;
};

class PaneCmdUI : public BarCmdUI {
 public:
  PaneCmdUI(CStatusBar* bar, wxStatusBar* panes) : BarCmdUI(bar), m_panes(panes) {}
  void Enable(BOOL) override { m_bEnableChanged = TRUE; }
  void SetCheck(int) override {}
  void SetText(const wchar_t* text) override {
    // The pane is found by m_nIndex, not by the command id, so the index must be set before
    // DoUpdate runs. A null text clears the pane.
    m_panes->SetStatusText(wxString::FromUTF8(text::ToUtf8(text ? text : L"")), static_cast<int>(m_nIndex));
  }

 private:
  wxStatusBar* m_panes;
};

}  // namespace

CControlBar::~CControlBar() {
  if (m_pFrame) m_pFrame->RemoveControlBar(this);
}

void CControlBar::JoinFrame(CWnd* parent) {
  // A parent that is no CFrameWnd leaves m_pFrame null; the bar then exists without being joined
  // to a frame, and the destructor has nothing to undo.
  m_pFrame = dynamic_cast<CFrameWnd*>(parent);
  if (m_pFrame) m_pFrame->AddControlBar(this);
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) {
  // A positive height from SetHeight wins over the toolkit's best size: SetHeight(30) answers {0,
  // 30}. Without a window there is no best size to ask for, so the height stays 0.
  if (m_nHeight > 0 || !m_hWnd) return {0, m_nHeight};
  return {0, GetWx()->GetBestSize().y};
}

CSize CControlBar::CalcDynamicLayout(int, DWORD mode) {
  // The length is ignored, and only two mode bits are passed on: LM_STRETCH | LM_HORZ, 0x03, gives
  // TRUE for both.
  return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id) {
  if (!parent || !parent->m_hWnd) return FALSE;
  auto* tools = new wxToolBar(parent->GetWx(), WxId(id), wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_TEXT | wxTB_NOICONS | wxTB_FLAT);
  m_dwBarStyle = style & (CBRS_TOP | CBRS_BOTTOM);
  Attach(HandleOf(tools));
  BindEvents(false);
  tools->Show((style & WS_VISIBLE) != 0);
  JoinFrame(parent);
  return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* ids, int count, const std::vector<CString>& labels) {
  auto* tools = static_cast<wxToolBar*>(GetWx());
  if (!tools) return FALSE;
  tools->ClearTools();
  // The zeros of separators are kept too, so that an index in m_ids remains the button's position.
  m_ids.assign(ids, ids + count);
  const wxBitmap blank(16, 16);
  for (int i = 0; i < count; ++i) {
    if (ids[i] == 0) {
      tools->AddSeparator();
      continue;
    }
    const CString label = static_cast<size_t>(i) < labels.size() ? labels[static_cast<size_t>(i)] : CString();
    // Every button is made checkable, because ToggleTool in SetCheck works only on tools of a
    // toggle kind.
    tools->AddTool(WxId(ids[i]), Wx(label), blank, wxString(), wxITEM_CHECK);
  }
  // wxToolBar shows added tools properly only after Realize, so it comes after the whole loop.
  tools->Realize();
  return TRUE;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
  auto* tools = static_cast<wxToolBar*>(GetWx());
  // One object serves all buttons; DoUpdate clears its flags before each question, so no answer
  // carries over to the next.
  ToolCmdUI state(this, tools);
  for (size_t i = 0; i < m_ids.size(); ++i) {
    if (!m_ids[i]) continue;
    state.m_nID = m_ids[i];
    state.m_nIndex = static_cast<UINT>(i);
    state.DoUpdate(target, disableIfNoHandler);
  }
}

BOOL CToolBar::IsButtonEnabled(UINT id) const {
  return m_hWnd && static_cast<wxToolBar*>(GetWx())->GetToolEnabled(WxId(id));
}

BOOL CToolBar::IsButtonChecked(UINT id) const {
  return m_hWnd && static_cast<wxToolBar*>(GetWx())->GetToolState(WxId(id));
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  if (!parent || !parent->m_hWnd) return FALSE;
  auto* panes = new wxStatusBar(parent->GetWx(), WxId(id), 0);
  m_dwBarStyle = CBRS_BOTTOM;
  Attach(HandleOf(panes));
  BindEvents(false);
  panes->Show((style & WS_VISIBLE) != 0);
  JoinFrame(parent);
  return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  auto* panes = static_cast<wxStatusBar*>(GetWx());
  if (!panes || count <= 0) return FALSE;
  m_ids.assign(ids, ids + count);
  std::vector<int> widths(static_cast<size_t>(count), 100);
  // A negative width is a share of the space the fixed panes leave. Three ids give -1, 100, 100,
  // so pane 0 stretches with the frame.
  widths[0] = -1;
  panes->SetFieldsCount(count, widths.data());
  return TRUE;
}

BOOL CStatusBar::SetPaneText(int index, const wchar_t* text, BOOL) {
  auto* panes = static_cast<wxStatusBar*>(GetWx());
  if (!panes || index < 0 || index >= panes->GetFieldsCount()) return FALSE;
  panes->SetStatusText(wxString::FromUTF8(text::ToUtf8(text ? text : L"")), index);
  return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
  auto* panes = static_cast<wxStatusBar*>(GetWx());
  if (!panes || index < 0 || index >= panes->GetFieldsCount()) return CString();
  return CString(text::FromUtf8(panes->GetStatusText(index).utf8_string()));
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL) {
  PaneCmdUI state(this, static_cast<wxStatusBar*>(GetWx()));
  for (size_t i = 0; i < m_ids.size(); ++i) {
    // A pane with id 0 has no command to ask about, so this pass leaves whatever text SetPaneText
    // gave it.
    if (!m_ids[i]) continue;
    state.m_nID = m_ids[i];
    state.m_nIndex = static_cast<UINT>(i);
    // Panes keep their text when nobody answers; they are never disabled.
    state.DoUpdate(target, FALSE);
  }
}
