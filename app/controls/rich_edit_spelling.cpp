// Marking the words the spelling engine does not accept, and the messages of its failures.
#include <string>
#include <vector>

#include "app/controls/rich_edit_with_popup.h"
#include "app/shell/yarnlog_app.h"
#include "platform/mfc/win_app.h"
#include "platform/spelling/ssce.h"
#include "platform/text/encoding.h"

namespace {

// The format of a word that is not accepted, and of every other character.
CHARFORMAT2 MarkFormat() {
  CHARFORMAT2 format;
  format.dwMask = CFM_COLOR | CFM_UNDERLINE;
  format.dwEffects = CFE_UNDERLINE;
  format.crTextColor = RGB(255, 0, 0);
  return format;
}

CHARFORMAT2 PlainFormat() {
  CHARFORMAT2 format;
  format.dwMask = CFM_COLOR | CFM_UNDERLINE;
  format.dwEffects = CFE_AUTOCOLOR;
  return format;
}

// Stops the field repainting while it lives; the field then repaints whole, its border too.
class FrozenField {
 public:
  explicit FrozenField(CRichEditCtrl& field) : m_field(field) { m_field.SetRedraw(FALSE); }
  ~FrozenField() {
    m_field.SetRedraw(TRUE);
    m_field.RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
  FrozenField(const FrozenField&) = delete;
  FrozenField& operator=(const FrozenField&) = delete;

 private:
  CRichEditCtrl& m_field;
};

struct EngineMessage {
  int code;
  const wchar_t* text;
};

constexpr EngineMessage kEngineMessages[] = {
    {-2, L"Spell Check: BAD_SESSION_ID"},      {-3, L"Spell Check: WORD_NOT_FOUND"},
    {-4, L"Spell Check: FILE_NOT_FOUND"},      {-6, L"Spell Check: UNKNOWN_ACTION"},
    {-7, L"Spell Check: BAD_LEXICON_ID"},      {-8, L"Spell Check: BUFFER_TOO_SMALL"},
    {-9, L"Spell Check: READ_ONLY_LEXICON"},   {-12, L"Spell Check: OUT_OF_MEMORY"},
    {-13, L"Spell Check: UNSUPPORTED_ACTION"}, {-14, L"Spell Check: LEXICON_EXISTS"},
    {-16, L"Spell Check: BAD_BLOCK_ID"},       {-17, L"Spell Check: CANCEL_ERR"},
    {-19, L"Spell Check: INVALID_WORD"},       {-20, L"Spell Check: WORD_OUT_OF_SEQUENCE"},
    {-22, L"Spell Check: FILE_READ"},          {-23, L"Spell Check: FILE_WRITE"},
    {-24, L"Spell Check: FILE_OPEN"},          {-25, L"Spell Check: BUSY_ERR"},
    {-26, L"Spell Check: UNKNOWN_LEX_FORMAT"},
};

}  // namespace

void ReportSpellingError(int code) {
  if (code >= 0) return;
  for (const EngineMessage& message : kEngineMessages) {
    if (message.code == code) {
      AfxMessageBox(message.text);
      return;
    }
  }
  CString text;
  text.Format(L"Unknown SSCE error %d", code);
  AfxMessageBox(text);
}

void CRichEditWithPopup::CheckSpelling() {
  FrozenField frozen(*this);
  const long firstVisible = GetFirstVisiblePosition();
  const SpellingSettings& settings = GetAppSpellingSettings();
  if (settings.m_disabled || !settings.m_anyDictionary) return;
  long selStart = 0, selEnd = 0;
  GetSel(selStart, selEnd);
  const CHARFORMAT2 plain = PlainFormat();
  // The engine reads one byte a character, so its offsets are the field's positions.
  std::string text = text::ToAnsi(GetWindowTextString().GetString());
  const auto n = static_cast<SSCE_S32>(text.size());
  if (n == 0) {
    SetDefaultCharFormat(plain);
    return;
  }
  const SSCE_S16 sid = SSCE_GetSid();
  const SSCE_S16 block = SSCE_OpenBlock(sid, text.data(), n, n + 1, 1);
  if (block < 0) {
    ReportSpellingError(block);
    return;
  }
  SSCE_S32 count = 0;
  SSCE_GetBlockInfo(sid, block, nullptr, nullptr, nullptr, &count);
  std::vector<long> starts;
  starts.reserve(static_cast<size_t>(count) + 2);
  while (starts.size() < static_cast<size_t>(count) + 1) {
    SSCE_S32 cursor = 0;
    SSCE_GetBlockInfo(sid, block, nullptr, nullptr, &cursor, nullptr);
    starts.push_back(cursor);
    if (SSCE_NextBlockWord(sid, block) == SSCE_WORD_NOT_FOUND_ERR) break;
  }
  starts.push_back(n);  // the end mark
  const size_t words = starts.size() - 1;
  size_t next = 0;  // the first word not yet formatted
  if (SSCE_SetBlockCursor(sid, block, 0) >= 0) {
    const CHARFORMAT2 mark = MarkFormat();
    char word[kLongestWord + 1] = {}, other[kLongestWord + 1] = {};
    for (;;) {
      const SSCE_S16 result = SSCE_CheckBlock(sid, block, word, sizeof word, other, sizeof other);
      if (result < 0) {
        ReportSpellingError(result);
        break;
      }
      if (result & SSCE_END_OF_BLOCK_RSLT) break;
      SSCE_S32 c = 0;
      SSCE_GetBlockInfo(sid, block, nullptr, nullptr, &c, nullptr);
      for (; next < words && starts[next] < c; ++next) SetRangeCharFormat(starts[next], starts[next + 1], plain);
      // The mark covers the word alone; what follows it up to the next word stays plain.
      const long markEnd = c + static_cast<long>(std::char_traits<char>::length(word));
      SetRangeCharFormat(c, markEnd, mark);
      if (next < words && starts[next] == c) {
        SetRangeCharFormat(markEnd, starts[next + 1], plain);
        ++next;
      }
      if (SSCE_NextBlockWord(sid, block) < 0) break;
    }
  }
  if (next < words) SetRangeCharFormat(starts[next], n, plain);
  SSCE_CloseBlock(sid, block);
  // Typing goes on in plain text; the selection and the view stay where they were.
  long nowStart = 0, nowEnd = 0;
  GetSel(nowStart, nowEnd);
  if (nowStart != selStart || nowEnd != selEnd) SetSel(selStart, selEnd);
  SetTypingCharFormat(plain);
  if (GetFirstVisiblePosition() != firstVisible) SetFirstVisiblePosition(firstVisible);
}
