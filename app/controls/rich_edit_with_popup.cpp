// The spelling field's messages: creation, the moments that start a check, the background colour, its
// border, and the commands of its context menu.
#include "app/controls/rich_edit_with_popup.h"

#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/window_dc.h"
#include "platform/spelling/ssce.h"
#include "platform/win/system_metrics.h"

// Decides when the field is spell-checked, carries out its menu commands and draws its border,
// leaving the editing to the rich edit control. The order against the control's default handling
// matters: a check follows a click or a key press, but precedes the insertion of a separator.
// Ignoring or adding a word relies on m_szWord and m_nWordLength, which OnRButtonDown fills before
// it shows the menu and sends the chosen command back here.
VZ_IMPLEMENT_DYNAMIC(CRichEditWithPopup, CRichEditCtrl)

const CMessageMap* CRichEditWithPopup::GetThisMessageMap() {
  using T = CRichEditWithPopup;
  static const CMessageMap map{
      CRichEditCtrl::GetThisMessageMap(),
      {msgmap::Create(&T::OnCreate), msgmap::Message(WM_SETFOCUS, &T::OnSetFocus),
       msgmap::Mouse(WM_LBUTTONDOWN, &T::OnLButtonDown), msgmap::Message(WM_CHAR, &T::OnChar),
       msgmap::KeyDown(&T::OnKeyDown), msgmap::Message(OCM_COMMAND, &T::OnReflectedCommand),
       msgmap::Mouse(WM_RBUTTONDOWN, &T::OnRButtonDown), msgmap::ContextMenu(&T::OnContextMenu),
       msgmap::Message(EM_SETBKGNDCOLOR, &T::OnSetBackgroundColor), msgmap::NcCalcSize(&T::OnNcCalcSize),
       msgmap::NcPaint(&T::OnNcPaint), msgmap::Command(ID_SPELL_IGNORE_ALL, &T::OnIgnoreAll),
       msgmap::Command(ID_SPELL_ADD_TO_DICTIONARY, &T::OnAddToDictionary),
       msgmap::CommandRange(ID_SPELL_UNDO, ID_SPELL_SELECT_ALL, &T::OnEditCommand),
       msgmap::CommandRange(ID_EDIT_COPY, ID_EDIT_CUT, &T::OnEditCommand),
       msgmap::CommandRange(ID_EDIT_PASTE, ID_EDIT_PASTE, &T::OnEditCommand),
       msgmap::CommandRange(ID_DELETE_EVENT, ID_DELETE_EVENT, &T::OnEditCommand),
       msgmap::CommandRange(ID_SELECT_ALL, ID_SELECT_ALL, &T::OnEditCommand),
       msgmap::CommandRange(ID_SPELL_OPTIONS, ID_SPELL_LAST_SUGGESTION, &T::OnStoredCommand)}};
  return &map;
}

namespace {

// The border's frame on each side, inside which the toolkit's field lies.
constexpr int kBorderWidth = 2;

void SayWordTooLong() { AfxMessageBox(L"The length of the word should not exceed 80 characters."); }

}  // namespace

int CRichEditWithPopup::OnCreate(LPCREATESTRUCT) {
  // Without ENM_CHANGE the control sends no EN_CHANGE, and OnReflectedCommand would never start a
  // check.
  SetEventMask(GetEventMask() | ENM_CHANGE | ENM_REQUESTRESIZE);
  // The border is the control's own: its frame is asked for once the window exists.
  if (HasBorder()) SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return 0;
}

LRESULT CRichEditWithPopup::OnSetFocus(WPARAM, LPARAM) {
  AfterDefault([this] { CheckSpelling(); });
  return 0;
}

void CRichEditWithPopup::OnLButtonDown(UINT, CPoint) {
  // The check comes after the default handling because CheckSpelling saves and restores the
  // selection, which has to be the one the click made.
  AfterDefault([this] { CheckSpelling(); });
}

LRESULT CRichEditWithPopup::OnChar(WPARAM ch, LPARAM) {
  // The word before a separator is complete: it is checked before the separator goes in.
  if (IsWordSeparator(static_cast<wchar_t>(ch))) CheckSpelling();
  // The character goes in whether or not a check ran; the change it makes can start one in
  // OnReflectedCommand.
  RunDefault();
  return 0;
}

void CRichEditWithPopup::OnKeyDown(UINT key, UINT, UINT) {
  // Shift or Control alone neither moves the caret nor changes the text, so a check would be
  // wasted.
  if (key == VK_SHIFT || key == VK_CONTROL) {
    RunDefault();
    return;
  }
  AfterDefault([this, key] { CheckAfterKey(key); });
}

// Checks when the caret has reached the edge of a word. In "red wool", Left arriving at 4 finds
// the space at 3 and checks, while arriving at 6 finds a letter and does not. An empty text counts
// as wholly selected.
void CRichEditWithPopup::CheckAfterKey(UINT key) {
  const std::wstring text = GetWindowTextString().GetString();
  const long length = static_cast<long>(text.size());
  long s = 0, e = 0;
  GetSel(s, e);
  const bool wholeText = e - s >= length;
  bool check = wholeText;
  if (key == VK_HOME || key == VK_END) check = true;
  // The tests for the ends of the text come first and keep the index in range, here and for
  // VK_RIGHT.
  if (key == VK_LEFT) check = wholeText || s <= 0 || IsWordSeparator(text[static_cast<size_t>(s - 1)]);
  if (key == VK_RIGHT) check = wholeText || e >= length || IsWordSeparator(text[static_cast<size_t>(e)]);
  if (check) CheckSpelling();
}

LRESULT CRichEditWithPopup::OnReflectedCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(static_cast<UINT_PTR>(wParam)) != EN_CHANGE) return 0;
  long s = 0, e = 0;
  GetSel(s, e);
  const std::wstring text = GetWindowTextString().GetString();
  // Only a change with a letter right after the caret is checked at once; a word typed at the end
  // of the text waits for its separator.
  if (s == e && s >= 0 && static_cast<size_t>(s) < text.size() && !IsWordSeparator(text[static_cast<size_t>(s)]))
    CheckSpelling();
  return 0;
}

// The menu is opened by the right button press in OnRButtonDown, so the default is enough here.
void CRichEditWithPopup::OnContextMenu(CWnd*, CPoint) { RunDefault(); }

LRESULT CRichEditWithPopup::OnSetBackgroundColor(WPARAM systemColor, LPARAM color) {
  const LRESULT before = CRichEditCtrl::DefWindowProc(EM_SETBKGNDCOLOR, systemColor, color);
  // The value -1 stands for the system colour, which OnNcPaint looks up at each painting. No RGB
  // value equals it, as their top byte is zero.
  m_clrBackground = systemColor ? static_cast<COLORREF>(-1) : static_cast<COLORREF>(color);
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);  // the border shows the colour too
  return before;
}

bool CRichEditWithPopup::HasBorder() const { return (GetStyle() & WS_BORDER) != 0; }

void CRichEditWithPopup::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* sizes) {
  if (!HasBorder()) return;
  // The rectangle comes in as the window's and goes out as the client area: a window of 100 by 24
  // leaves 96 by 20 for the text.
  RECT& r = sizes->rgrc[0];
  r.left += kBorderWidth;
  r.top += kBorderWidth;
  r.right -= kBorderWidth;
  r.bottom -= kBorderWidth;
}

void CRichEditWithPopup::OnNcPaint() {
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  CWindowDC dc(this);
  // A window DC has its origin at the window's corner, so the ring starts at 0, 0 rather than at
  // screen coordinates.
  CRect ring(0, 0, window.Width(), window.Height());
  // One-pixel rings from the outer edge inwards: the frame colour, then the field's background.
  auto drawRing = [&](COLORREF colour) {
    dc.FillSolidRect(ring.left, ring.top, ring.Width(), 1, colour);
    dc.FillSolidRect(ring.left, ring.bottom - 1, ring.Width(), 1, colour);
    dc.FillSolidRect(ring.left, ring.top, 1, ring.Height(), colour);
    dc.FillSolidRect(ring.right - 1, ring.top, 1, ring.Height(), colour);
    ring.DeflateRect(1, 1);
  };
  drawRing(GetSysColor(COLOR_WINDOWFRAME));
  const COLORREF background = m_clrBackground == static_cast<COLORREF>(-1) ? GetSysColor(COLOR_WINDOW) : m_clrBackground;
  // One ring is already drawn: for heights of 24 and 20 the border is 2 wide, which leaves one
  // ring of background.
  for (int i = 0; i < (window.Height() - client.Height()) / 2 - 1; ++i) drawRing(background);
}

void CRichEditWithPopup::OnIgnoreAll() {
  m_nLastCommand = static_cast<int>(ID_SPELL_IGNORE_ALL);
  // m_szWord holds at most kLongestWord characters, so a longer word was cut and the wrong one
  // would be stored.
  if (m_nWordLength > static_cast<int>(kLongestWord)) {
    SayWordTooLong();
    return;
  }
  SpellingSettings& settings = GetAppSpellingSettings();
  if (settings.m_ignoreAllLexicon < 0) {
    // The words ignored live in a lexicon of the session's own until the program ends.
    const SSCE_S16 lexicon = SSCE_CreateLex(SSCE_GetSid(), "", 0);
    // The setting stays negative after a failure, so the next use tries to create the lexicon
    // again.
    if (lexicon < 0) return;
    settings.m_ignoreAllLexicon = lexicon;
  }
  if (SSCE_AddToLex(SSCE_GetSid(), settings.m_ignoreAllLexicon, m_szWord, SSCE_AUTO_IGNORE_ACTION, nullptr) < 0)
    AfxMessageBox(L"Unable to perform this action!");
}

void CRichEditWithPopup::OnAddToDictionary() {
  m_nLastCommand = static_cast<int>(ID_SPELL_ADD_TO_DICTIONARY);
  if (m_nWordLength > static_cast<int>(kLongestWord)) {
    SayWordTooLong();
    return;
  }
  // The scope object lives to the end of the method, so its lexicon is still held during the add;
  // -1 means there is none, and the add is skipped.
  UserLexiconScope dictionary(GetAppSpellingSettings());
  if (dictionary.lexicon() == -1 ||
      SSCE_AddToLex(SSCE_GetSid(), dictionary.lexicon(), m_szWord, SSCE_AUTO_IGNORE_ACTION, nullptr) < 0)
    AfxMessageBox(L"Unable to add word to custom dictionary!");
}

// The context menu and the application's own commands use different ids for the same edits. Each
// edit is sent to the field as a message for the control to perform, and no id is kept as the last
// command.
void CRichEditWithPopup::OnEditCommand(UINT id) {
  m_nLastCommand = -1;
  switch (id) {
    case ID_SPELL_UNDO: SendMessage(EM_UNDO); break;
    case ID_SPELL_CUT:
    case ID_EDIT_CUT: SendMessage(WM_CUT); break;
    case ID_SPELL_COPY:
    case ID_EDIT_COPY: SendMessage(WM_COPY); break;
    case ID_SPELL_PASTE:
    case ID_EDIT_PASTE: SendMessage(WM_PASTE); break;
    case ID_SPELL_DELETE:
    case ID_DELETE_EVENT: SendMessage(WM_CLEAR); break;
    case ID_SPELL_SELECT_ALL:
    case ID_SELECT_ALL: SetSel(0, -1); break;
    default: break;
  }
}

// Only records the number: OnRButtonDown itself replaces the word or opens the options when one of
// these is picked from its menu.
void CRichEditWithPopup::OnStoredCommand(UINT id) { m_nLastCommand = static_cast<int>(id); }
