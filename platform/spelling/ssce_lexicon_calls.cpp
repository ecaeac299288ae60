// The spelling engine's lexicon calls: opening the main and user lexicons, listing, adding and closing.
#include <cstring>
#include <sstream>

#include "platform/spelling/ssce_session_private.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace ssce {
namespace {

// Each call reaches the process-wide session, works on its number-keyed map of lexicons and turns
// the outcome into 0, a byte count, a lexicon number or an SSCE error code. Loading a file list
// and looking up a name go straight to the session, so they work before it is opened; the calls
// that take a sid go through SessionFor and need it open. A folder must be set before the file
// list that is read from it. A number stays good until its lexicon is closed, its kind is reloaded
// or the session closes.
SSCE_S16 CodeOf(LexiconError error) {
  switch (error) {
    case LexiconError::kNone: return 0;
    case LexiconError::kNotFound: return SSCE_FILE_NOT_FOUND_ERR;
    case LexiconError::kRead: return SSCE_FILE_READ_ERR;
    case LexiconError::kFormat: return SSCE_UNKNOWN_LEX_FORMAT_ERR;
  }
  return SSCE_FILE_READ_ERR;
}

// Replaces the session's lexicons of one kind by the files of a comma-separated list; answers the
// first failure, keeping the files that opened.
SSCE_S16 OpenLexiconList(const SSCE_CHAR* list, const std::string& folder, LexiconKind kind) {
  Session& session = TheSession();
  // Only lexicons of this kind go, and their numbers become free at once. With main lexicons at 0
  // and 1 and a user one at 2, loading three main files gives them 0, 1 and 3.
  for (auto it = session.lexicons.begin(); it != session.lexicons.end();)
    it = it->second->kind() == kind ? session.lexicons.erase(it) : std::next(it);
  SSCE_S16 result = 0;
  // A null list reads as an empty one: the lexicons of this kind are closed, none is opened and
  // the answer is 0.
  std::istringstream names(list ? list : "");
  std::string name;
  while (std::getline(names, name, ',')) {
    const size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
    // An empty or all-space entry, as between two commas, is skipped without counting as a
    // failure.
    if (first == std::string::npos) continue;
    name = name.substr(first, last - first + 1);
    LexiconError error;
    auto lexicon = Lexicon::Open(PathInFolder(folder, name.c_str()), name, kind, error);
    const SSCE_S16 number = Session::FreeNumber(session.lexicons);
    if (!lexicon || number < 0) {
      // The error is read only when no lexicon came back; a lexicon that finds no free number is
      // dropped here and reported as out of memory.
      if (result == 0) result = lexicon ? SSCE_OUT_OF_MEMORY_ERR : CodeOf(error);
      continue;
    }
    session.lexicons[number] = std::move(lexicon);
  }
  return result;
}

}  // namespace
}  // namespace ssce

using ssce::Session;
using ssce::SessionFor;
using ssce::TheSession;

SSCE_S16 SSCE_SetMainLexFiles(const SSCE_CHAR* fileList) {
  return ssce::OpenLexiconList(fileList, TheSession().mainFolder, ssce::LexiconKind::kMain);
}

SSCE_S16 SSCE_SetUserLexFiles(const SSCE_CHAR* fileList) {
  return ssce::OpenLexiconList(fileList, TheSession().userFolder, ssce::LexiconKind::kUser);
}

// Numbers are tried in ascending order, so of two lexicons with the same name the lower number is
// answered. Temporary ones are passed over.
SSCE_S16 SSCE_GetLexId(const SSCE_CHAR* fileName) {
  if (!fileName) return SSCE_BAD_LEXICON_ID_ERR;
  const std::wstring wanted = text::FromAnsi(fileName);
  for (const auto& [number, lexicon] : TheSession().lexicons)
    if (lexicon->kind() != ssce::LexiconKind::kTemporary && text::EqualsNoCase(text::FromAnsi(lexicon->name()), wanted))
      return number;
  return SSCE_BAD_LEXICON_ID_ERR;
}

SSCE_S32 SSCE_GetLexInfo(SSCE_S16 sid, SSCE_S16 lexId, SSCE_S32* size, SSCE_S16* format, SSCE_S16* language) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  const ssce::Lexicon* lexicon = session->FindLexicon(lexId);
  if (!lexicon) return SSCE_BAD_LEXICON_ID_ERR;
  // Counted in ANSI bytes with the closing zero, the same measure SSCE_GetLex checks its buffer
  // by: a 10-byte listing needs 11.
  if (size) *size = static_cast<SSCE_S32>(ssce::AnsiFromUtf8(lexicon->Listing()).size() + 1);
  if (format) *format = lexicon->IsBound() ? 1 : 0;
  if (language) *language = 24941;
  return 0;
}

SSCE_S32 SSCE_GetLex(SSCE_S16 sid, SSCE_S16 lexId, SSCE_CHAR* buffer, SSCE_S32 size) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  const ssce::Lexicon* lexicon = session->FindLexicon(lexId);
  if (!lexicon) return SSCE_BAD_LEXICON_ID_ERR;
  const std::string listing = ssce::AnsiFromUtf8(lexicon->Listing());
  if (!buffer || size < 0 || listing.size() + 1 > static_cast<size_t>(size)) return SSCE_BUFFER_TOO_SMALL_ERR;
  std::memcpy(buffer, listing.data(), listing.size());
  buffer[listing.size()] = '\0';
  return static_cast<SSCE_S32>(listing.size() + 1);
}

SSCE_S16 SSCE_ClearLex(SSCE_S16 sid, SSCE_S16 lexId) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  ssce::Lexicon* lexicon = session->FindLexicon(lexId);
  if (!lexicon) return SSCE_BAD_LEXICON_ID_ERR;
  if (!lexicon->IsWritable()) return SSCE_READ_ONLY_LEXICON_ERR;
  return lexicon->Clear() ? SSCE_S16{0} : SSCE_FILE_WRITE_ERR;
}

// Erasing destroys the lexicon and frees its number, which a later load or SSCE_CreateLex may hand
// out again for another one.
SSCE_S16 SSCE_CloseLex(SSCE_S16 sid, SSCE_S16 lexId) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  return session->lexicons.erase(lexId) ? SSCE_S16{0} : SSCE_BAD_LEXICON_ID_ERR;
}

SSCE_S16 SSCE_AddToLex(SSCE_S16 sid, SSCE_S16 lexId, const SSCE_CHAR* word, SSCE_S16 action, const SSCE_CHAR*) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  ssce::Lexicon* lexicon = session->FindLexicon(lexId);
  if (!lexicon) return SSCE_BAD_LEXICON_ID_ERR;
  if (!lexicon->IsWritable()) return SSCE_READ_ONLY_LEXICON_ERR;
  // The limit counts ANSI bytes, before conversion: 80 letters é pass and become 160 bytes of
  // UTF-8.
  if (!word || !*word || std::strlen(word) > 80 || std::strpbrk(word, "\t\r\n")) return SSCE_INVALID_WORD_ERR;
  if (action < 1 || action > 127) return SSCE_UNKNOWN_ACTION_ERR;
  return lexicon->Add(ssce::Utf8FromAnsi(word), static_cast<char>(action)) ? SSCE_S16{0} : SSCE_FILE_WRITE_ERR;
}

SSCE_S16 SSCE_CreateLex(SSCE_S16 sid, const SSCE_CHAR*, SSCE_S16) {
  Session* session = SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  const SSCE_S16 number = Session::FreeNumber(session->lexicons);
  if (number < 0) return SSCE_OUT_OF_MEMORY_ERR;
  session->lexicons[number] = std::make_unique<ssce::Lexicon>();
  return number;
}
