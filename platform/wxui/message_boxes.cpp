// Message boxes as wxWidgets dialogs. Box types without a native button set (abort/retry/ignore,
// retry/cancel) are shown with relabelled buttons of the nearest set.
#include "platform/wxui/message_boxes.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>

#include "platform/wxui/wx_text.h"

namespace wxui {
namespace {

// Turns a Win32 box type into a wxMessageDialog and the dialog's result back into a Win32 button
// id. Show splits the type by its bit fields: the icon bits go through IconStyle, which adds no
// style for an icon it does not list, and the button and default bits choose the wx styles.
// MessageBoxOwner supplies the parent window.
long IconStyle(UINT type) {
  switch (type & 0xF0) {
    case MB_ICONERROR: return wxICON_ERROR;
    case MB_ICONQUESTION: return wxICON_QUESTION;
    case MB_ICONWARNING: return wxICON_WARNING;
    case MB_ICONINFORMATION: return wxICON_INFORMATION;
    default: return 0;
  }
}

}  // namespace

wxWindow* MessageBoxOwner() {
  wxWindow* active = wxGetActiveWindow();
  wxWindow* owner = active ? wxGetTopLevelParent(active) : nullptr;
  if (!owner && wxTheApp) owner = wxTheApp->GetTopWindow();
  return owner && owner->IsShown() ? owner : nullptr;
}

int WxMessageBoxes::Show(const std::wstring& text, const std::wstring& caption, UINT type) {
  const UINT buttons = type & MB_TYPEMASK;
  // Set for any default button but the first; it moves the default to Cancel or No, and the plain
  // OK box ignores it.
  const bool noDefault = (type & MB_DEFMASK) != 0;
  long style = IconStyle(type);
  switch (buttons) {
    case MB_OKCANCEL: case MB_RETRYCANCEL: style |= wxOK | wxCANCEL | (noDefault ? wxCANCEL_DEFAULT : 0); break;
    case MB_YESNOCANCEL: case MB_ABORTRETRYIGNORE: style |= wxYES_NO | wxCANCEL | (noDefault ? wxNO_DEFAULT : 0); break;
    case MB_YESNO: style |= wxYES_NO | (noDefault ? wxNO_DEFAULT : 0); break;
    default: style |= wxOK; break;
  }
  wxMessageDialog box(MessageBoxOwner(), ToWx(text), ToWx(caption), style | wxCENTRE);
  if (buttons == MB_RETRYCANCEL) box.SetOKCancelLabels("&Retry", "Cancel");
  if (buttons == MB_ABORTRETRYIGNORE) box.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
  const int result = box.ShowModal();
  // Relabelled buttons keep their wx ids, so these two types are answered first: "&Retry" is the
  // OK button in one and the No button in the other, which the general mapping below would report
  // as IDOK or IDNO.
  switch (buttons) {
    case MB_RETRYCANCEL: return result == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return result == wxID_YES ? IDABORT : result == wxID_NO ? IDRETRY : IDIGNORE;
    default: break;
  }
  switch (result) {
    case wxID_YES: return IDYES;
    case wxID_NO: return IDNO;
    case wxID_CANCEL: return IDCANCEL;
    default: return IDOK;
  }
}

}  // namespace wxui
