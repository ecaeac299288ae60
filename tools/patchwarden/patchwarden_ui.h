// What the update run asks of its user: the two questions, message boxes and the progress dialog.
// The program shows its dialogs; tests script the answers.
#pragma once

#include <string>

#include "platform/ui/message_box.h"
#include "tools/updatelists/update_session.h"

class PatchwardenUi : public UpdateDialogs {
 public:
  // The Check for Updates dialog: in check mode with the current version and the instruction, in update
  // mode with the new version, its button then "Update Now". IDOK or IDCANCEL.
  virtual int CheckForUpdates(bool updateMode, const std::string& versionText, const std::string& instruction) = 0;
  // The download confirmation with the size text. IDOK or IDCANCEL.
  virtual int ConfirmDownload(const std::string& sizeText) = 0;
  // An empty caption stands for the program's own.
  virtual int Message(const std::string& text, const std::string& caption, UINT type) = 0;

  void ShowError(const std::string& text) override { Message(text, "", MB_OK); }
};
