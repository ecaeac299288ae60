// The spelling field's context menu: the word under the mouse, the engine's suggestions for it, the
// spelling and edit commands, and what the choice does.
#include <memory>

#include "app/controls/rich_edit_with_popup.h"
#include "app/dialogs/app_options_dlg.h"
#include "app/shell/yarnlog_app.h"
#include "platform/mfc/menu.h"
#include "platform/mfc/message_ids.h"
#include "platform/spelling/ssce.h"
#include "platform/text/encoding.h"
#include "platform/ui/clipboard.h"

namespace {

constexpr SSCE_S16 kSuggestDepth = 20, kScoreCount = 30;
constexpr SSCE_S32 kSuggestionsSize = 2431;
constexpr size_t kMostSuggestions = 29;
constexpr UINT kOptionsSpellingPage = 8;

// The one menu of every spelling field of the process, made on the first right click.
CMenu& ContextMenu() {
  static const std::unique_ptr<CMenu> menu = std::make_unique<CMenu>();
  return *menu;
}

void AppendSeparator(CMenu& menu) { menu.AppendMenu(MF_SEPARATOR); }

}  // namespace

std::vector<std::string> CRichEditWithPopup::SuggestionsForWord() const {
  char replacement[kLongestWord + 1] = {};
  const SSCE_S16 sid = SSCE_GetSid();
  const SSCE_S16 result = SSCE_CheckWord(sid, m_szWord, replacement, sizeof replacement);
  if (result < 0 || !(result & (1 | SSCE_MISSPELLED_WORD_RSLT | SSCE_DOUBLED_WORD_RSLT))) return {};
  std::vector<char> buffer(kSuggestionsSize, '\0');
  SSCE_S16 scores[kScoreCount] = {};
  SSCE_Suggest(sid, m_szWord, kSuggestDepth, buffer.data(), kSuggestionsSize, scores, kScoreCount);
  std::vector<std::string> suggestions;
  for (size_t at = 0; at < buffer.size() && buffer[at] && suggestions.size() < kMostSuggestions;) {
    suggestions.emplace_back(&buffer[at]);
    at += suggestions.back().size() + 1;
  }
  return suggestions;
}

void CRichEditWithPopup::OnRButtonDown(UINT, CPoint point) {
  CRect field, parent;
  GetWindowRect(&field);
  if (CWnd* owner = GetParent()) owner->GetWindowRect(&parent);
  else parent = field;
  // Below the field in the upper half of its parent, above it in the lower half.
  const CPoint at(field.left, field.top < (parent.top + parent.bottom) / 2 ? field.bottom : field.top);

  long selStart = 0, selEnd = 0;
  GetSel(selStart, selEnd);
  const long p = CharFromPos(point);
  const std::string text = text::ToAnsi(GetWindowTextString().GetString());
  const SpellingSettings& settings = GetAppSpellingSettings();
  long start = 0, end = 0;
  const bool hasWord = !settings.m_disabled && settings.m_anyDictionary &&
                       FindSpellingWord(text, p, selStart, selEnd, start, end);
  std::vector<std::string> suggestions;
  if (hasWord) {
    m_nWordStart = start;
    m_nWordEnd = end;
    m_nWordLength = static_cast<int>(end - start + 1);
    const size_t copied = std::min(static_cast<size_t>(m_nWordLength), kLongestWord);
    text.copy(m_szWord, copied, static_cast<size_t>(start));
    m_szWord[copied] = '\0';
    suggestions = SuggestionsForWord();
  }

  const UINT command = ShowContextMenu(at, suggestions);
  if (hasWord) {
    // The word's mark goes whatever was chosen; the next check puts it back when still due.
    SetSel(start, end + 1);
    CHARFORMAT2 cleared;
    cleared.dwMask = CFM_COLOR | CFM_UNDERLINE;
    cleared.dwEffects = CFE_AUTOCOLOR;
    SetSelectionCharFormat(cleared);
  }
  if (command >= ID_SPELL_FIRST_SUGGESTION && command < ID_SPELL_FIRST_SUGGESTION + suggestions.size()) {
    ReplaceSel(text::FromAnsi(suggestions[command - ID_SPELL_FIRST_SUGGESTION]).c_str(), TRUE);
  } else if (command == ID_SPELL_OPTIONS) {
    CAppOptionsDlg(kOptionsSpellingPage).DoModal();
  } else {
    SendMessage(WM_COMMAND, command, 0);
  }
}

UINT CRichEditWithPopup::ShowContextMenu(CPoint at, const std::vector<std::string>& suggestions) {
  CMenu& menu = ContextMenu();
  menu.CreatePopupMenu();
  for (size_t i = 0; i < suggestions.size() && ID_SPELL_FIRST_SUGGESTION + i <= ID_SPELL_LAST_SUGGESTION; ++i) {
    // A suggestion holding the typographic apostrophe is left out; its number stays its own.
    if (suggestions[i].find('\x92') != std::string::npos) continue;
    menu.AppendMenu(MF_STRING, ID_SPELL_FIRST_SUGGESTION + i, text::FromAnsi(suggestions[i]).c_str());
  }
  if (!suggestions.empty()) {
    AppendSeparator(menu);
    menu.AppendMenu(MF_STRING, ID_SPELL_IGNORE_ALL, L"Ignore All");
    menu.AppendMenu(MF_STRING, ID_SPELL_ADD_TO_DICTIONARY, L"Add to Dictionary");
    AppendSeparator(menu);
  }
  long selStart = 0, selEnd = 0;
  GetSel(selStart, selEnd);
  const UINT selected = selStart != selEnd ? MF_ENABLED : MF_GRAYED;
  const UINT pastable = ui::Clipboard().IsFormatAvailable(ui::kClipboardUnicodeText) ? MF_ENABLED : MF_GRAYED;
  menu.AppendMenu(MF_STRING, ID_SPELL_UNDO, L"Undo");
  menu.AppendMenu(MF_STRING | selected, ID_SPELL_CUT, L"Cut");
  menu.AppendMenu(MF_STRING | selected, ID_SPELL_COPY, L"Copy");
  menu.AppendMenu(MF_STRING | pastable, ID_SPELL_PASTE, L"Paste");
  menu.AppendMenu(MF_STRING | selected, ID_SPELL_DELETE, L"Delete");
  AppendSeparator(menu);
  menu.AppendMenu(MF_STRING, ID_SPELL_SELECT_ALL, L"Select &All");
  if (!suggestions.empty()) {
    AppendSeparator(menu);
    menu.AppendMenu(MF_STRING, ID_SPELL_OPTIONS, L"Spelling...");
  }
  const UINT command = TrackContextMenu(menu, at);
  menu.DestroyMenu();
  return command;
}

UINT CRichEditWithPopup::TrackContextMenu(CMenu& menu, CPoint at) {
  // Without notifications: the grey items stay grey, whatever the field's command handlers say.
  return static_cast<UINT>(menu.TrackPopupMenu(TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, this));
}
