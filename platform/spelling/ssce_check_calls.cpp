// The spelling engine's checking calls: one word, its suggestions, and blocks of text.
#include <algorithm>
#include <cstring>

#include "platform/spelling/ssce_session_private.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace ssce {
namespace {

// The options that leave a word unchecked because of its digits or letter case.
bool IgnoredByShape(const Session& session, std::string_view ansi) {
  const WordShape shape = ShapeOf(ansi);
  // Each test pairs one trait of the word with its own option, and a single match is enough. An
  // all-capitals word is kept out of the mixed-case test, so that option alone does not excuse it.
  return (shape.hasDigit && session.Option(SSCE_IGNORE_MIXED_DIGITS_OPT)) ||
         (shape.allCaps && session.Option(SSCE_IGNORE_ALL_CAPS_WORD_OPT)) ||
         (shape.mixedCase && !shape.allCaps && session.Option(SSCE_IGNORE_MIXED_CASE_OPT)) ||
         (shape.capitalised && session.Option(SSCE_IGNORE_CAPPED_WORD_OPT));
}

// Shape is tested first, so an ignored word never reaches a lexicon or causes a dictionary load.
// After that one accepting lexicon is enough: an entry with another action in one list does not
// overrule a second list. With no lexicon open, every word not excused by its shape counts as
// misspelled.
bool Accepted(const Session& session, std::string_view ansi) {
  if (IgnoredByShape(session, ansi)) return true;
  const std::string utf8 = Utf8FromAnsi(ansi);
  for (const auto& entry : session.lexicons)
    if (entry.second->Accepts(utf8)) return true;
  return false;
}

// Either option is enough. The answer is used when a block is opened and its words are split, so
// changing the options later does not re-split an open block.
bool IgnoresAddresses(const Session& session) {
  return session.Option(SSCE_IGNORE_NON_ALPHA_WORD_OPT) || session.Option(SSCE_IGNORE_DOMAIN_NAMES_OPT);
}

// Copies a word into a caller's buffer of `size` bytes, cut to fit and NUL-ended.
void CopyWord(std::string_view word, SSCE_CHAR* buffer, SSCE_S16 size) {
  if (!buffer || size <= 0) return;
  // One byte is held back for the NUL: with a size of 5, "colour" becomes "colo". The check above
  // keeps size - 1 from going negative before the cast.
  const size_t n = std::min(word.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, word.data(), n);
  buffer[n] = '\0';
}

// The view points into the block's own text, so it must not outlive the block. The index must be
// below the number of words.
std::string_view WordText(const Block& block, size_t index) {
  const BlockWord& word = block.words[index];
  return std::string_view(block.text).substr(static_cast<size_t>(word.start), static_cast<size_t>(word.length));
}

// The word repeats the one before it, with nothing but blanks between them.
bool IsDoubled(const Block& block, size_t index) {
  if (index == 0) return false;
  const BlockWord& before = block.words[index - 1];
  const BlockWord& word = block.words[index];
  // In "the the" the first word starts at 0 with length 3, so the gap runs from 3 to the second
  // word's start at 4 and holds one blank.
  const size_t gapStart = static_cast<size_t>(before.start + before.length);
  const std::string_view gap = std::string_view(block.text).substr(gapStart, static_cast<size_t>(word.start) - gapStart);
  // Only spaces and tabs count as blanks here. A line break, a comma or no gap at all means the
  // words are not a doubled pair.
  if (gap.empty() || gap.find_first_not_of(" \t") != std::string_view::npos) return false;
  // Case is ignored, so "The the" is doubled too.
  return text::EqualsNoCase(text::FromAnsi(WordText(block, index - 1)), text::FromAnsi(WordText(block, index)));
}

}  // namespace
}  // namespace ssce

using ssce::Block;
using ssce::Session;
using ssce::SessionFor;

SSCE_S16 SSCE_CheckWord(SSCE_S16 sid, const SSCE_CHAR* word, SSCE_CHAR* replacement, SSCE_S16 replacementSize) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  // Emptied before the word is looked at, so the caller finds no stale replacement even when the
  // word is null.
  ssce::CopyWord("", replacement, replacementSize);
  if (!word) return SSCE_INVALID_WORD_ERR;
  return ssce::Accepted(*session, word) ? SSCE_S16{0} : SSCE_MISSPELLED_WORD_RSLT;
}

SSCE_S16 SSCE_Suggest(SSCE_S16 sid, const SSCE_CHAR* word, SSCE_S16 depth, SSCE_CHAR* suggestions,
                      SSCE_S32 suggestionsSize, SSCE_S16* scores, SSCE_S16 scoreCount) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  if (!word || !suggestions || suggestionsSize < 1) return SSCE_BUFFER_TOO_SMALL_ERR;
  // A negative depth counts as 0 and gives an empty list, not an error. The score count limits the
  // list only when a scores array is passed.
  int wanted = std::max<int>(depth, 0);
  if (scores) wanted = std::min<int>(wanted, std::max<int>(scoreCount, 0));
  std::vector<std::string> found;
  const std::string utf8 = ssce::Utf8FromAnsi(word);
  for (const auto& entry : session->lexicons)
    for (const std::string& s : entry.second->Suggest(utf8)) {
      bool lossy = false;
      std::string ansi = text::ToAnsi(text::FromUtf8(s), &lossy);
      // A suggestion that the ANSI code page cannot hold is dropped, as its converted form would
      // be a different word. Several lexicons may suggest the same word; the first one keeps its
      // place.
      if (!lossy && !ansi.empty() && std::find(found.begin(), found.end(), ansi) == found.end()) found.push_back(ansi);
    }
  size_t used = 0;
  SSCE_S16 count = 0;
  for (const std::string& s : found) {
    // The 2 covers this word's NUL and the NUL of the final empty entry. With 10 bytes, "cat"
    // needs 0+3+2 and leaves used at 4, then "cart" needs 4+4+2 and just fits. The first word that
    // does not fit ends the list, even if a later one is shorter.
    if (count >= wanted || used + s.size() + 2 > static_cast<size_t>(suggestionsSize)) break;
    std::memcpy(suggestions + used, s.c_str(), s.size() + 1);
    used += s.size() + 1;
    // Scores show rank only: 100, 99, 98 and so on, never below 1.
    if (scores) scores[count] = static_cast<SSCE_S16>(std::max(1, 100 - count));
    ++count;
  }
  // There is room for this byte even when nothing was copied, since the size is at least 1 and the
  // loop reserves it after each word.
  suggestions[used] = '\0';
  return count;
}

SSCE_S16 SSCE_OpenBlock(SSCE_S16 sid, SSCE_CHAR* text, SSCE_S32 length, SSCE_S32 size, SSCE_S16) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  // The size is used only for this check; the block keeps exactly `length` bytes and needs no NUL
  // after them.
  if (!text || length < 0 || size < length) return SSCE_BUFFER_TOO_SMALL_ERR;
  const SSCE_S16 number = Session::FreeNumber(session->blocks);
  if (number < 0) return SSCE_OUT_OF_MEMORY_ERR;
  Block block;
  block.text.assign(text, static_cast<size_t>(length));
  // Words are kept as offsets into the text, not as pointers, so they stay right when the block is
  // moved into the session below.
  block.words = ssce::SplitWords(block.text, ssce::IgnoresAddresses(*session));
  session->blocks[number] = std::move(block);
  return number;
}

SSCE_S32 SSCE_GetBlockInfo(SSCE_S16 sid, SSCE_S16 blockId, SSCE_S32* length, SSCE_S32* size, SSCE_S32* cursor,
                           SSCE_S32* wordCount) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  const Block* block = session->FindBlock(blockId);
  if (!block) return SSCE_BAD_BLOCK_ID_ERR;
  const auto textLength = static_cast<SSCE_S32>(block->text.size());
  if (length) *length = textLength;
  // This is the kept text plus one byte, not the size the caller gave when opening the block.
  if (size) *size = textLength + 1;
  // The cursor is kept as a word index but answered as a byte offset. Past the last word it is the
  // text's length.
  if (cursor) *cursor = block->cursor < block->words.size() ? block->words[block->cursor].start : textLength;
  if (wordCount) *wordCount = static_cast<SSCE_S32>(block->words.size());
  return 0;
}

SSCE_S16 SSCE_NextBlockWord(SSCE_S16 sid, SSCE_S16 blockId) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  Block* block = session->FindBlock(blockId);
  if (!block) return SSCE_BAD_BLOCK_ID_ERR;
  // The index stops at the word count, so further calls at the end repeat the same error and do no
  // harm to the cursor.
  if (block->cursor < block->words.size()) ++block->cursor;
  return block->cursor < block->words.size() ? SSCE_S16{0} : SSCE_WORD_NOT_FOUND_ERR;
}

SSCE_S16 SSCE_SetBlockCursor(SSCE_S16 sid, SSCE_S16 blockId, SSCE_S32 cursor) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  Block* block = session->FindBlock(blockId);
  if (!block) return SSCE_BAD_BLOCK_ID_ERR;
  // Takes the first word that ends after the offset, which relies on the words being in text
  // order. In "one two", offset 1 gives "one", while offset 3 is already past its end and gives
  // "two". An offset after the last word puts the cursor at the end and still answers 0.
  const auto under = std::find_if(block->words.begin(), block->words.end(),
                                  [cursor](const ssce::BlockWord& w) { return w.start + w.length > cursor; });
  block->cursor = static_cast<size_t>(under - block->words.begin());
  return 0;
}

SSCE_S16 SSCE_CheckBlock(SSCE_S16 sid, SSCE_S16 blockId, SSCE_CHAR* word, SSCE_S16 wordSize, SSCE_CHAR* other,
                         SSCE_S16 otherSize) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  Block* block = session->FindBlock(blockId);
  if (!block) return SSCE_BAD_BLOCK_ID_ERR;
  ssce::CopyWord("", other, otherSize);
  const bool reportDoubled = session->Option(SSCE_REPORT_DOUBLED_WORD_OPT);
  // The block's own cursor drives the loop, so it rests on the word being reported. The caller
  // must move it on, or the next call reports the same word again.
  for (; block->cursor < block->words.size(); ++block->cursor) {
    const size_t i = block->cursor;
    if (block->words[i].isAddress) continue;  // kept whole only while addresses are ignored
    const std::string_view text = ssce::WordText(*block, i);
    SSCE_S16 result = 0;
    // Doubling is tested before acceptance because a repeated word is usually spelled correctly. A
    // word that is both doubled and misspelled is reported as doubled only.
    if (reportDoubled && ssce::IsDoubled(*block, i))
      result = SSCE_DOUBLED_WORD_RSLT;
    else if (!ssce::Accepted(*session, text))
      result = SSCE_MISSPELLED_WORD_RSLT;
    if (result == 0) continue;
    ssce::CopyWord(text, word, wordSize);
    return result;
  }
  // No word is left to report, so the buffer is emptied and does not keep the previous call's
  // word.
  ssce::CopyWord("", word, wordSize);
  return SSCE_END_OF_BLOCK_RSLT;
}

SSCE_S16 SSCE_CloseBlock(SSCE_S16 sid, SSCE_S16 blockId) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  // erase answers how many blocks it removed, so an unknown or already closed number gives the
  // error.
  return session->blocks.erase(blockId) ? SSCE_S16{0} : SSCE_BAD_BLOCK_ID_ERR;
}
