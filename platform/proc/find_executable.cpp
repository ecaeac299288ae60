// The default program of a file's type, from xdg-mime and the desktop entry it names.
#include "platform/proc/find_executable.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/native_path.h"
#include "platform/proc/find_in_path.h"
#include "platform/proc/program_output.h"
#include "platform/proc/shell_execute.h"
#include "platform/text/encoding.h"

namespace {

// Finds a file's default program in steps: xdg-mime names the file's type and then that type's
// desktop entry, the entry's Exec line gives a word, and the PATH search turns the word into a
// program path. A step that comes up empty ends the search with SE_ERR_NOASSOC. No state is kept,
// so the environment is read anew at each call. Entry lines longer than this limit are skipped.
constexpr size_t kMaxLine = 4096;

std::string FirstLine(const std::string& text) {
  // Without a newline, find gives npos and substr keeps the whole text.
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line;
}

std::vector<std::string> ApplicationFolders() {
  std::vector<std::string> folders;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // The user's folder comes first because EntryProgram stops at the first folder that holds the
  // entry.
  if (dataHome && *dataHome == '/') folders.push_back(std::string(dataHome) + "/applications");
  else if (home && *home) folders.push_back(std::string(home) + "/.local/share/applications");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  // The last piece leaves start at size() + 1, which ends the loop: "/a:/b" gives 0 to 2, then 3
  // to 5, then start is 6.
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(':', start), list.size());
    if (end > start && list[start] == '/') folders.push_back(list.substr(start, end - start) + "/applications");
    start = end + 1;
  }
  return folders;
}

// The first word of an Exec line: quoted words lose their quotes and backslash escapes.
std::string FirstWord(const std::string& exec) {
  std::string word;
  size_t i = exec.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  if (exec[i] != '"') return exec.substr(i, exec.find(' ', i) - i);
  for (++i; i < exec.size() && exec[i] != '"'; ++i) {
    // The character after a backslash is taken as it is, so an escaped quote does not end the
    // word.
    if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
    word += exec[i];
  }
  return word;
}

// The Exec line's program of the desktop entry of that id in the first folder that holds one.
std::optional<std::string> EntryProgram(const std::string& id) {
  if (id.empty() || id.find('/') != std::string::npos || id == "." || id == "..") return std::nullopt;
  for (const std::string& folder : ApplicationFolders()) {
    std::ifstream in(folder + "/" + id);
    if (!in) continue;
    bool inEntry = false;
    std::string line;
    for (int lines = 0; lines < 10000 && std::getline(in, line); ++lines) {
      if (line.size() > kMaxLine) continue;
      // Exec lines of other groups do not count, so each group heading switches the search on or
      // off.
      if (!line.empty() && line.front() == '[') inEntry = line == "[Desktop Entry]";
      else if (inEntry && line.starts_with("Exec=")) return FirstWord(line.substr(5));
    }
    // An entry without an Exec line still hides those of the same id in later folders.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

INT_PTR FindExecutableW(const wchar_t* file, const wchar_t*, wchar_t* result) {
  if (!file || !result) return SE_ERR_FNF;
  const std::string path = io::NativePath(file);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return SE_ERR_FNF;
  const std::optional<std::string> type = proc::ProgramOutput({"xdg-mime", "query", "filetype", path});
  if (!type || FirstLine(*type).empty()) return SE_ERR_NOASSOC;
  const std::optional<std::string> entry = proc::ProgramOutput({"xdg-mime", "query", "default", FirstLine(*type)});
  if (!entry) return SE_ERR_NOASSOC;
  const std::optional<std::string> program = EntryProgram(FirstLine(*entry));
  const std::optional<std::string> found = program ? proc::FindInSearchPath(*program) : std::nullopt;
  if (!found) return SE_ERR_NOASSOC;
  const std::wstring wide = text::FromUtf8(*found);
  // The terminator needs a place too, so at most MAX_PATH - 1 characters fit.
  if (wide.size() >= MAX_PATH) return SE_ERR_NOASSOC;
  std::wmemcpy(result, wide.c_str(), wide.size() + 1);
  return kShellSuccess;
}
