// CEventMERLdlg: the "Linked Files" dialog of one event.
#pragma once

#include "app/dialogs/stand_in_dialog.h"
#include "platform/win/cstring.h"

class cEVENT;

class CEventMERLdlg : public CStandInDialog {
 public:
  static constexpr UINT IDD = 275;
  // The document's path, against which the event's linked files are found.
  explicit CEventMERLdlg(const wchar_t* documentPath) : CStandInDialog(IDD), m_strDocumentPath(documentPath) {}

  CString m_strDocumentPath;
  cEVENT* m_pEvent = nullptr;  // set before the dialog runs; not owned
  bool m_bChanged = false;
};
