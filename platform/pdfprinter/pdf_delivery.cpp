// The output rules of a PDF job.
#include "platform/pdfprinter/pdf_delivery.h"

#include <cstdio>
#include <optional>

#include "platform/io/atomic_file.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/proc/shell_execute.h"
#include "platform/ui/file_dialog.h"

namespace pdfprinter {
namespace {

// Saves a finished PDF according to the active profile. The target is the profile's own file when
// silent saving is set up, otherwise the user's choice in a dialog; the bytes are then written
// and, if the profile wants it, the file is opened. A missing profile or option reads as 0 or
// empty text, which leads to the dialog and no viewer.
long NumberOf(const std::optional<Profile>& profile, int option) {
  if (!profile) return 0;
  const auto found = profile->numbers.find(option);
  return found == profile->numbers.end() ? 0 : found->second;
}

std::wstring TextOf(const std::optional<Profile>& profile, int option) {
  if (!profile) return {};
  const auto found = profile->texts.find(option);
  return found == profile->texts.end() ? std::wstring() : found->second;
}

// The folder text is a drive and folder as a path is split ("C:\out\"), maybe without its separator.
std::wstring Joined(const std::wstring& folder, const std::wstring& file) {
  // An empty folder leaves the file name alone, without a slash that would move it to the root.
  if (folder.empty() || folder.back() == L'/' || folder.back() == L'\\') return folder + file;
  return folder + L"/" + file;
}

// The dot must come after the first character of the last path part: in "a.b/report" the dot at 1
// lies before the slash at 3, so there is no extension.
bool HasExtension(const std::wstring& path) {
  const size_t name = path.find_last_of(L"/\\");
  const size_t dot = path.rfind(L'.');
  return dot != std::wstring::npos && (name == std::wstring::npos || dot > name + 1);
}

std::optional<std::wstring> AskForPath(const std::wstring& documentName) {
  ui::OpenFileRequest request;
  request.title = L"Save PDF File As";
  request.filter = L"PDF Files (*.pdf)|*.pdf||";
  request.flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY;
  request.fileName = documentName.empty() ? std::wstring(L"Document") : documentName;
  request.defaultExtension = L"pdf";
  request.save = true;
  std::optional<std::wstring> path = ui::GetSaveFileName(request);
  if (path && !HasExtension(*path)) *path += L".pdf";
  return path;
}

std::optional<std::wstring> TargetPath(const std::optional<Profile>& profile, const std::wstring& documentName) {
  // Silent saving also needs a file name; without one the user is asked after all.
  if (NumberOf(profile, kOptionSaveSilently) == 1) {
    const std::wstring file = TextOf(profile, kOptionSaveFile);
    if (!file.empty()) return Joined(TextOf(profile, kOptionSaveFolder), file);
  }
  return AskForPath(documentName);
}

bool WriteFile(const std::wstring& path, const std::string& bytes) {
  io::AtomicFile file(path.c_str());
  // A short write returns before Commit, so incomplete bytes are not committed.
  if (!file.file() || std::fwrite(bytes.data(), 1, bytes.size(), file.file()) != bytes.size()) return false;
  return file.Commit();
}

}  // namespace

// False covers a cancelled dialog as well as a failed write. The viewer's outcome does not affect
// the result.
bool DeliverPdf(const std::string& bytes, const std::wstring& documentName, const ProfileStore& store) {
  const std::optional<Profile> profile = store.Load(store.ActiveId());
  const std::optional<std::wstring> path = TargetPath(profile, documentName);
  if (!path || path->empty() || !WriteFile(*path, bytes)) return false;
  // The user printed this document and the profile asks for it to be shown.
  if (NumberOf(profile, kOptionOpenViewer) == 1) proc::ShellExecute(L"open", *path);
  return true;
}

}  // namespace pdfprinter
