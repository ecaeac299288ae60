// The open-file dialog as a wxWidgets dialog: the filter's "Text|*.a;*.b" pairs are wxWidgets' own
// wildcard form once a closing "||" is dropped.
#include "platform/wxui/file_dialogs.h"

#include <wx/filedlg.h>

#include "platform/text/encoding.h"

namespace wxui {
namespace {

wxString Wx(const std::wstring& s) { return wxString::FromUTF8(text::ToUtf8(s)); }

std::wstring Wildcard(std::wstring filter) {
  while (!filter.empty() && filter.back() == L'|') filter.pop_back();
  return filter.empty() ? L"*" : filter;
}

}  // namespace

std::optional<std::wstring> WxFileDialogs::GetOpenFileName(const ui::OpenFileRequest& request) {
  long style = wxFD_OPEN;
  if (request.flags & OFN_FILEMUSTEXIST) style |= wxFD_FILE_MUST_EXIST;
  if (!(request.flags & OFN_NOCHANGEDIR)) style |= wxFD_CHANGE_DIR;
  // A window handle is the wxWindow behind it, as the application model hands them out.
  wxFileDialog dialog(reinterpret_cast<wxWindow*>(request.parent), Wx(request.title), Wx(request.folder), wxString(), Wx(Wildcard(request.filter)), style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return text::FromUtf8(std::string(dialog.GetPath().utf8_str()));
}

}  // namespace wxui
