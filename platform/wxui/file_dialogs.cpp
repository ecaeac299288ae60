// The file dialogs as wxWidgets dialogs: the filter's "Text|*.a;*.b" pairs are wxWidgets' own wildcard
// form once a closing "||" is dropped.
#include "platform/wxui/file_dialogs.h"

#include <wx/arrstr.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "platform/text/encoding.h"

namespace wxui {
namespace {

// Runs each request as a modal wxWidgets dialog and returns the chosen paths, or nullopt when the
// user cancels. Titles, folders and filters cross to the toolkit through UTF-8, and the paths come
// back the same way. The request's flags are translated to the toolkit's style bits before the
// dialog is built.
wxString Wx(const std::wstring& s) { return wxString::FromUTF8(text::ToUtf8(s)); }
std::wstring Wide(const wxString& s) { return text::FromUtf8(std::string(s.utf8_str())); }

// Strips every bar at the end: "Text|*.a||" becomes "Text|*.a". A filter that is empty, or nothing
// but bars, becomes "*", which shows all files.
std::wstring Wildcard(std::wstring filter) {
  while (!filter.empty() && filter.back() == L'|') filter.pop_back();
  return filter.empty() ? L"*" : filter;
}

long OpenStyle(const ui::OpenFileRequest& request) {
  long style = wxFD_OPEN;
  if (request.flags & OFN_FILEMUSTEXIST) style |= wxFD_FILE_MUST_EXIST;
  // The two flags have opposite senses: the request asks to keep the working directory, the
  // toolkit's style asks to change it. An absent flag therefore sets the style.
  if (!(request.flags & OFN_NOCHANGEDIR)) style |= wxFD_CHANGE_DIR;
  return style;
}

// A window handle is the wxWindow behind it, as the application model hands them out.
wxWindow* Parent(const ui::OpenFileRequest& request) { return reinterpret_cast<wxWindow*>(request.parent); }

}  // namespace

std::optional<std::wstring> WxFileDialogs::GetOpenFileName(const ui::OpenFileRequest& request) {
  wxFileDialog dialog(Parent(request), Wx(request.title), Wx(request.folder), Wx(request.fileName),
                      Wx(Wildcard(request.filter)), OpenStyle(request));
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // Reports the zero-based position of the filter in use, written into the request only after OK.
  request.chosenFilter = dialog.GetFilterIndex();
  return Wide(dialog.GetPath());
}

std::optional<std::vector<std::wstring>> WxFileDialogs::GetOpenFileNames(const ui::OpenFileRequest& request) {
  // The same style as for a single file plus multiple selection, so the paths must be fetched with
  // GetPaths below, not GetPath.
  wxFileDialog dialog(Parent(request), Wx(request.title), Wx(request.folder), Wx(request.fileName),
                      Wx(Wildcard(request.filter)), OpenStyle(request) | wxFD_MULTIPLE);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  wxArrayString paths;
  dialog.GetPaths(paths);
  std::vector<std::wstring> chosen;
  for (const wxString& path : paths) chosen.push_back(Wide(path));
  return chosen;
}

std::optional<std::wstring> WxFileDialogs::GetSaveFileName(const ui::OpenFileRequest& request) {
  // Built here and not by OpenStyle, because the open styles do not suit a save dialog; the
  // overwrite question is asked by the dialog itself.
  long style = wxFD_SAVE;
  if (request.flags & OFN_OVERWRITEPROMPT) style |= wxFD_OVERWRITE_PROMPT;
  if (!(request.flags & OFN_NOCHANGEDIR)) style |= wxFD_CHANGE_DIR;
  wxFileDialog dialog(Parent(request), Wx(request.title), Wx(request.folder), Wx(request.fileName),
                      Wx(Wildcard(request.filter)), style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return Wide(dialog.GetPath());
}

std::optional<std::wstring> WxFileDialogs::BrowseForFolder(const ui::FolderRequest& request) {
  // Refers to a string inside the request, which outlives the modal dialog, so no copy is made.
  const std::wstring& text = request.caption.empty() ? request.title : request.caption;
  wxDirDialog dialog(reinterpret_cast<wxWindow*>(request.parent), Wx(text), Wx(request.folder), wxDD_DEFAULT_STYLE);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return Wide(dialog.GetPath());
}

}  // namespace wxui
