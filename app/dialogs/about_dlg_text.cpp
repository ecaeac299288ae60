// The About box's version line, built apart from any window.
#include "app/dialogs/about_dlg.h"

CString CAboutDlg::FormatVersionText(const CString& name, bool versionKnown, DWORD major, DWORD minor,
                                     const SYSTEMTIME* date) {
  CString text;
  if (versionKnown) {
    text.Format(L"%s Version %d.%d.%d.%d", name.GetString(), static_cast<int>(major), static_cast<int>(minor), 0, 8);
    // The toolkit's static breaks lines at "\n" alone and would show a carriage return.
    text += L" (64-bit)\n";
  }
  // A date that could not be read is left out rather than shown from an empty record.
  if (date) text.AppendFormat(L"%d-%02d-%02d  %02d:%02d", date->wYear, date->wMonth, date->wDay, date->wHour, date->wMinute);
  return text;
}
