// CRichEditWithPopup: the text field event texts are typed in. It marks the words the spelling engine
// does not accept in red with an underline as the user types, offers the engine's suggestions, "Ignore
// All", "Add to Dictionary", the edit commands and "Spelling..." on a right click, and draws its own
// thin border.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/rich_edit_ctrl.h"

class CMenu;

// Its context menu's commands.
inline constexpr UINT ID_SPELL_IGNORE_ALL = 13034, ID_SPELL_ADD_TO_DICTIONARY = 13035, ID_SPELL_UNDO = 13036,
                      ID_SPELL_CUT = 13037, ID_SPELL_COPY = 13038, ID_SPELL_PASTE = 13039, ID_SPELL_DELETE = 13040,
                      ID_SPELL_SELECT_ALL = 13041, ID_SPELL_OPTIONS = 13042, ID_SPELL_FIRST_SUGGESTION = 13043,
                      ID_SPELL_LAST_SUGGESTION = 13092;

// A word character is an ASCII letter, an ASCII digit or 8, judged on the character's code-page byte;
// everything else separates words.
bool IsWordSeparator(wchar_t ch);

// The word at position p of the code-page text: its first and last character (inclusive). False when p
// lies outside the text or on a separator, or when the selection [selStart, selEnd), trimmed of
// spaces, reaches outside the word; selStart == selEnd is no selection.
bool FindSpellingWord(const std::string& text, long p, long selStart, long selEnd, long& start, long& end);

// The message of a failing engine call; nothing for a result of 0 or more.
void ReportSpellingError(int code);

class CRichEditWithPopup : public CRichEditCtrl {
  VZ_DECLARE_DYNAMIC(CRichEditWithPopup)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr size_t kLongestWord = 80;

  CRichEditWithPopup() = default;

  // Marks the words of the whole text: the ones not accepted red and underlined, the others plain.
  virtual void CheckSpelling();

  COLORREF m_clrBackground = static_cast<COLORREF>(-1);  // -1: the system window colour
  long m_nWordStart = 0;
  long m_nWordEnd = 0;
  int m_nLastCommand = 0;  // the last context-menu command, -1 after an edit command
  char m_szWord[kLongestWord + 1] = {};
  int m_nWordLength = 0;

 protected:
  bool DrawsOwnBorder() const override { return true; }
  // Builds the context menu in the process's menu, tracks it and answers the command chosen (0: none).
  UINT ShowContextMenu(CPoint at, const std::vector<std::string>& suggestions);
  // Tracks the built menu with the right button; the command chosen, 0 for none.
  virtual UINT TrackContextMenu(CMenu& menu, CPoint at);

  // The handlers a derived field runs as its default handling.
  int OnCreate(LPCREATESTRUCT create);
  LRESULT OnSetFocus(WPARAM, LPARAM);
  LRESULT OnChar(WPARAM ch, LPARAM);
  void OnKeyDown(UINT key, UINT repeats, UINT flags);
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  void OnRButtonDown(UINT flags, CPoint point);

 private:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnContextMenu(CWnd* window, CPoint point);
  LRESULT OnSetBackgroundColor(WPARAM systemColor, LPARAM color);
  void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes);
  void OnNcPaint();

  // The context menu's commands; the edit ones are also the program's own Cut, Copy, Paste, Delete and
  // Select All.
  void OnIgnoreAll();
  void OnAddToDictionary();
  void OnEditCommand(UINT id);
  void OnStoredCommand(UINT id);
  // The keys after the field moved the caret: which of them start a check.
  void CheckAfterKey(UINT key);
  // The engine's suggestions for the word member, none when the engine accepts it.
  std::vector<std::string> SuggestionsForWord() const;
  bool HasBorder() const;
};
