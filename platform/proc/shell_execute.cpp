// The shell's open and present verbs over xdg-open and the main program, with the ask before a program.
#include "platform/proc/shell_execute.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/io/path_finder.h"
#include "platform/proc/beside_program.h"
#include "platform/proc/start_program.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace proc {
namespace {

// Sorts a target into an address or a path and starts the program that shows it. An address goes
// straight to xdg-open; a path is first located and made absolute, then goes to the main program
// for the present verb, or to xdg-open after a question when opening it could run something. Each
// way ends in Start, which turns the start's error number into a shell result.
constexpr const char* kMainProgram = "Vuruzudo";

// A scheme of two or more letters (so "C:" stays a drive), as in "https://host" or "mailto:x".
std::optional<std::wstring> Scheme(const std::wstring& target) {
  size_t colon = target.find(L':');
  // In "C:\a.txt" the colon is at index 1, so the target stays a path; in "mailto:x" it is at 6.
  if (colon == std::wstring::npos || colon < 2) return std::nullopt;
  for (size_t i = 0; i < colon; ++i) {
    wchar_t c = target[i];
    bool letter = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    bool other = (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.';
    if (!letter && !(i > 0 && other)) return std::nullopt;
  }
  return text::FoldCase(std::wstring_view(target).substr(0, colon));
}

// A desktop entry counts by its extension alone, with no execute bit needed. For other files any
// one of the three execute bits is enough, and stat follows links, so a link to a program counts
// too.
bool MayRunSomething(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  if (text::EqualsNoCase(text::FromUtf8(extension), L".desktop")) return true;
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0111) != 0;
}

bool UserAllowsRunning(const std::string& path) {
  std::wstring message = L"\"" + text::FromUtf8(path) +
                         L"\" is a program or a desktop entry and can run commands on this computer.\n\n"
                         L"Open it only if you trust the document it comes from. Open it?";
  return ui::ShowMessageBox(message, L"Open File", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

INT_PTR Start(const std::vector<std::string>& argv) {
  int error = StartProgram(argv);
  if (error == 0) return kShellSuccess;
  return error == ENOMEM ? SE_ERR_OOM : SE_ERR_NOASSOC;
}

std::optional<std::string> Absolute(const std::string& native) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(native, error);
  if (error) return std::nullopt;
  // Folds "." and ".." by text alone, so "/a/../b" becomes "/b" without a look at the disk.
  return absolute.lexically_normal().string();
}

}  // namespace

INT_PTR ShellExecute(const std::wstring& verb, const std::wstring& target) {
  bool open = verb.empty() || text::EqualsNoCase(verb, L"open");
  bool present = text::EqualsNoCase(verb, L"Present");
  if (!open && !present) return SE_ERR_NOASSOC;

  if (std::optional<std::wstring> scheme = Scheme(target)) {
    // Present needs a document on disk, so an address with that verb is answered as not found.
    if (!open || *scheme == L"file") return SE_ERR_FNF;
    return Start({"xdg-open", text::ToUtf8(target)});
  }
  std::optional<std::string> found = io::FindPath(target);
  if (!found) return SE_ERR_FNF;
  std::optional<std::string> path = Absolute(*found);
  if (!path) return SE_ERR_FNF;
  if (present) {
    std::string program = BesideProgram(kMainProgram);
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) return SE_ERR_NOASSOC;
    return Start({program, "/present", *path});
  }
  // The question is asked only for a target that may run something; it names the absolute path
  // that is then opened.
  if (MayRunSomething(*path) && !UserAllowsRunning(*path)) return SE_ERR_ACCESSDENIED;
  // The absolute path starts with "/", so a file named "-x" cannot be read as an option.
  return Start({"xdg-open", *path});
}

}  // namespace proc
