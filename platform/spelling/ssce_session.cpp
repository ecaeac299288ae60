// The spelling engine's session calls: opening and closing, its files, options and folders.
#include <cstdio>
#include <sys/stat.h>

#include "platform/io/native_path.h"
#include "platform/io/path_finder.h"
#include "platform/spelling/ssce_session_private.h"
#include "platform/text/encoding.h"

namespace ssce {

// One static session, built on first use, holds all settings; its id is constant, and its open
// flag decides whether SessionFor gives it out. Folders, the ini file and the help file can be set
// while it is closed, and opening keeps them, whereas closing replaces the whole session and so
// drops settings, lexicons and blocks together. Paths arrive as ANSI text and are widened before
// they are looked up.
Session& TheSession() {
  static Session session;
  return session;
}

Session* SessionFor(SSCE_S16 sid) {
  Session& session = TheSession();
  return session.open && sid == kSessionId ? &session : nullptr;
}

std::string Utf8FromAnsi(std::string_view ansi) {
  // One byte of 0x80 or above sends the whole text through the wide form: é is E9 going in and C3
  // A9 coming out.
  for (char c : ansi)
    if (static_cast<unsigned char>(c) >= 0x80) return text::ToUtf8(text::FromAnsi(ansi));
  return std::string(ansi);
}
std::string AnsiFromUtf8(std::string_view utf8) { return text::ToAnsi(text::FromUtf8(utf8)); }

std::string PathInFolder(const std::string& folder, const SSCE_CHAR* name) {
  const std::wstring wide = text::FromUtf8(folder) + L"/" + text::FromAnsi(name ? name : "");
  if (auto found = io::FindPath(wide)) return *found;
  return io::NativePath(wide);
}

namespace {

// A folder the engine is given: native, and there.
SSCE_S16 SetFolder(const SSCE_CHAR* folder, std::string& kept) {
  if (!folder) return SSCE_FILE_NOT_FOUND_ERR;
  const std::wstring wide = text::FromAnsi(folder);
  auto found = io::FindPath(wide);
  struct stat info {};
  // The kept folder is written only after all three tests pass, so a refused one leaves the
  // previous folder in force.
  if (!found || ::stat(found->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return SSCE_FILE_NOT_FOUND_ERR;
  kept = *found;
  return 0;
}

}  // namespace
}  // namespace ssce

using ssce::TheSession;

SSCE_S16 SSCE_SetIniFile(const SSCE_CHAR* path) {
  if (!path || !*path) return SSCE_FILE_OPEN_ERR;
  const std::string native = io::NativePath(text::FromAnsi(path));
  // Append mode creates a missing file and leaves an existing one's contents alone, which makes
  // this a test that the path can be opened for writing.
  FILE* file = std::fopen(native.c_str(), "ab");
  if (!file) return SSCE_FILE_OPEN_ERR;
  std::fclose(file);
  TheSession().iniFile = native;
  return 0;
}

SSCE_S16 SSCE_GetSid() { return TheSession().open ? ssce::kSessionId : SSCE_BAD_SESSION_ID_ERR; }

SSCE_S16 SSCE_OpenSession() {
  TheSession().open = true;
  return ssce::kSessionId;
}

SSCE_S16 SSCE_CloseSession(SSCE_S16 sid) {
  ssce::Session* session = ssce::SessionFor(sid);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  *session = ssce::Session{};
  return 0;
}

SSCE_S16 SSCE_SetAutoCorrect(SSCE_S16) { return 0; }

SSCE_S16 SSCE_SetHelpFile(const SSCE_CHAR* path) {
  if (!path || !io::FindPath(text::FromAnsi(path))) return SSCE_FILE_NOT_FOUND_ERR;
  TheSession().helpFile = path;
  return 0;
}

SSCE_U32 SSCE_SetOption(SSCE_S16 sid, SSCE_U32 option, SSCE_U32 value) {
  ssce::Session* session = ssce::SessionFor(sid);
  if (!session) return 0;
  // An option not set before is inserted as 0, so setting it to 5 and then to 7 answers 0 and then
  // 5. An unknown session answers 0 as well.
  SSCE_U32& kept = session->options[option];
  const SSCE_U32 before = kept;
  kept = value;
  return before;
}

SSCE_S16 SSCE_SetMinSuggestDepth(SSCE_S16) { return 0; }

SSCE_S16 SSCE_SetMainLexPath(const SSCE_CHAR* folder) { return ssce::SetFolder(folder, TheSession().mainFolder); }
SSCE_S16 SSCE_SetUserLexPath(const SSCE_CHAR* folder) { return ssce::SetFolder(folder, TheSession().userFolder); }

SSCE_S16 SSCE_CheckCtrlBackground(HWND, SSCE_S16, SSCE_S16) { return 0; }
