// The masked editor's messages: focus, keys, characters, Alt+Return and the multi-line resize request.
#include "app/grid/masked_edit.h"

#include <algorithm>

#include "core/styles/app_style.h"
#include "platform/gdi/dc.h"
#include "platform/gridkit/ug_ctrl.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/key_state.h"
#include "platform/mfc/message_map.h"

// Routes the edit field's window messages so that the grid gets the first say on keys and
// characters. Gaining the focus starts an edit and prepares text, mask and caret; losing it
// finishes the edit. Key-down messages go through SteerKey and typed characters through the checks
// in OnChar, and what neither consumes reaches the field's default handling. In the multi-line
// editor each change of text is measured and may resize the editor and its row.
const CMessageMap* CUGTLMaskedEdit::GetThisMessageMap() {
  using T = CUGTLMaskedEdit;
  static const CMessageMap map{
      CRichEditWithPopup::GetThisMessageMap(),
      {msgmap::Create(&T::OnCreate), msgmap::Message(WM_SETFOCUS, &T::OnSetFocus),
       msgmap::Message(WM_KILLFOCUS, &T::OnKillFocus), msgmap::KeyDown(&T::OnKeyDown),
       msgmap::Message(WM_CHAR, &T::OnChar), msgmap::Message(WM_SYSKEYDOWN, &T::OnSysKeyDown),
       msgmap::Message(OCM_COMMAND, &T::OnReflectedCommand),
       msgmap::Message(kUGRetakeFocusMessage, &T::OnRetakeFocus)}};
  return &map;
}

namespace {

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

int CUGTLMaskedEdit::OnCreate(LPCREATESTRUCT create) {
  CRichEditWithPopup::OnCreate(create);
  TakeGrid();
  return 0;
}

LRESULT CUGTLMaskedEdit::OnSetFocus(WPARAM wParam, LPARAM lParam) {
  CRect client;
  GetClientRect(&client);
  BeginEdit(client.Height());
  GrowHook();
  // The grid's texts break their lines as "\r\n"; the field keeps "\n".
  const CString text = GetWindowTextString();
  if (text.Find(L'\r') >= 0) {
    // Setting the text can raise EN_CHANGE, and the flag keeps OnReflectedCommand from taking this
    // conversion for typing and resizing the editor.
    m_bInserting = true;
    SetWindowText(UGWithLineFeeds(text).GetString());
    m_bInserting = false;
  }
  SetMaskFromCell();
  CPoint pointer;
  GetCursorPos(&pointer);
  ScreenToClient(&pointer);
  // The caret starts at the character nearest the mouse pointer, with nothing selected. This comes
  // after the line breaks are converted, since that replaces the text and shifts its positions.
  const long at = CharFromPos(pointer);
  SetSel(at, at);
  return CRichEditWithPopup::OnSetFocus(wParam, lParam);
}

LRESULT CUGTLMaskedEdit::OnKillFocus(WPARAM gaining, LPARAM) {
  // The hook must run before Finish, while the edit is still open, so that an override can act on
  // the text or on the window taking the focus.
  BeforeFinish(CWnd::FromHandle(reinterpret_cast<HWND>(gaining)));
  Finish();
  return 0;
}

LRESULT CUGTLMaskedEdit::OnRetakeFocus(WPARAM, LPARAM) {
  RetakeFocus();
  return 0;
}

UGCellEditor::KeyAnswer CUGTLMaskedEdit::SteerKey(UINT key) {
  // Shift+Insert is swallowed here and so never reaches the field; Insert without Shift does.
  if (key == VK_INSERT) return Held(VK_SHIFT) ? KeyAnswer::kHandled : KeyAnswer::kDefault;
  const KeyAnswer answer = SteerCommonKey(key, IsMultiLine());
  if (key != VK_RETURN || answer == KeyAnswer::kHandled) return answer;
  // A line break in the multi-line editor goes in without the field showing each step; then the whole
  // editor is redrawn.
  SetRedraw(FALSE);
  // The field is given the key here, so the answer below is kHandled; kDefault would make
  // OnKeyDown pass the same Return on a second time.
  CRichEditWithPopup::OnKeyDown(key, 1, 0);
  AfterDefault([this] {
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  });
  return KeyAnswer::kHandled;
}

void CUGTLMaskedEdit::OnKeyDown(UINT key, UINT repeats, UINT flags) {
  if (SteerKey(key) == KeyAnswer::kDefault) CRichEditWithPopup::OnKeyDown(key, repeats, flags);
}

void CUGTLMaskedEdit::InsertCharacter(wchar_t ch) {
  // The spelling check runs before the separator goes in, while the caret is still at the end of
  // the word just typed.
  if (IsWordSeparator(ch)) CheckSpelling();
  const wchar_t text[2] = {ch == L'\r' ? L'\n' : ch, 0};
  ReplaceSel(text, TRUE);
}

LRESULT CUGTLMaskedEdit::OnChar(WPARAM wParam, LPARAM) {
  UINT ch = static_cast<UINT>(wParam);
  // Backspace is the field's own editing key and deletes whatever the checks would say.
  if (ch == VK_BACK) {
    RunDefault();
    return 0;
  }
  if (!CheckTyped(ch, CharVerify())) return 0;
  if (ch == VK_ESCAPE) return 0;
  const bool ctrl = Held(VK_CONTROL);
  // A key press sends WM_KEYDOWN before WM_CHAR, so SteerKey has already seen Tab and plain
  // Return, and their characters must add nothing. Shift+Return passes, as does Ctrl+Return, which
  // arrives as a line feed.
  if (!ctrl && (ch == VK_TAB || (ch == VK_RETURN && !Held(VK_SHIFT)))) return 0;
  if (ch == VK_RETURN || ch == L'\n') {
    // Only the multi-line field takes a line break.
    if (IsMultiLine()) InsertCharacter(L'\n');
    return 0;
  }
  // Other control characters (Ctrl+C, Ctrl+V, ...) are the field's own.
  if (ch < 0x20) {
    RunDefault();
    return 0;
  }
  InsertCharacter(static_cast<wchar_t>(ch));
  return 0;
}

LRESULT CUGTLMaskedEdit::OnSysKeyDown(WPARAM key, LPARAM) {
  // Other Alt combinations need the default handling, or system keys such as Alt+F4 would stop
  // working while the editor has the focus.
  if (key != VK_RETURN) {
    RunDefault();
    return 0;
  }
  if (IsMultiLine()) ReplaceSel(L"\n", TRUE);
  return 0;
}

LRESULT CUGTLMaskedEdit::OnReflectedCommand(WPARAM wParam, LPARAM lParam) {
  CRichEditWithPopup::OnReflectedCommand(wParam, lParam);
  // The toolkit's field asks for no height of its own: the multi-line editor works its request out.
  if (HIWORD(static_cast<UINT_PTR>(wParam)) == EN_CHANGE && IsMultiLine() && !m_bInserting && Grid() &&
      Grid()->IsEditing())
    OnRequestResize(TextHeightAtWidth());
  return 0;
}

int CUGTLMaskedEdit::TextHeightAtWidth() {
  CRect client;
  GetClientRect(&client);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CFont* old = GetFont() ? dc.SelectObject(GetFont()) : nullptr;
  // An empty last line still takes a line's height.
  CString text = GetWindowTextString();
  if (text.IsEmpty() || text[text.GetLength() - 1] == L'\n') text += L" ";
  // With DT_CALCRECT and DT_WORDBREAK the width is given and DrawText extends the bottom; the
  // minimum of 1 keeps that width positive when the client area is empty.
  CRect bounds(0, 0, std::max(1, client.Width()), 0);
  dc.DrawText(text.GetString(), text.GetLength(), &bounds, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  if (old) dc.SelectObject(old);
  return bounds.Height();
}

void CUGTLMaskedEdit::OnRequestResize(int requestedHeight) {
  CUGCtrl* grid = Grid();
  if (!grid || !IsMultiLine()) return;
  const int col = EditedCol();
  const long row = EditedRow();
  CRect cell;
  grid->GetCellRect(col, row, &cell);
  CRect editor;
  GetWindowRect(&editor);
  CPoint top = editor.TopLeft();
  // The top is converted to the grid window's client coordinates because the data area's bottom is
  // measured in them.
  grid->GetGridWnd()->ScreenToClient(&top);
  CRect area;
  grid->GetGridWnd()->GetClientRect(&area);
  auto* host = dynamic_cast<UGEditorHost*>(grid);
  const Style& style = *GetAppStyle();
  const int dataBottom = host ? host->DataAreaBottom() : area.bottom;
  const int content = host ? host->ContentRowHeight(col, row) : grid->GetDefRowHeight();
  // The limits apply in order, so the minimums win over the space left. If a request of 50 plus an
  // extra of 6 meets 40 pixels of space, the height is 40; with only 10 left, a least height of 24
  // still gives 24.
  int height = std::min(requestedHeight + style.getInt(9), dataBottom - top.y);
  height = std::max({height, content, static_cast<int>(style.getInt(11))});
  // Stopping at an unchanged height avoids a resize and a grid redraw for each typed character.
  if (height == editor.Height()) return;
  const int fitting = host ? host->FittingRowHeight(height) : grid->GetDefRowHeight();
  if (fitting != grid->GetRowHeight(row)) {
    grid->SetRowHeight(row, fitting);
    grid->RedrawAll();
  }
  // SWP_NOMOVE makes the zero position ignored, so the editor keeps its top left corner and takes
  // the cell's width.
  SetWindowPos(nullptr, 0, 0, cell.Width(), height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
