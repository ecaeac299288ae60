// The update run's questions as the program shows them: its dialogs and message boxes.
#pragma once

#include <memory>

#include "tools/patchwarden/patchwarden_ui.h"

class CProgressDialog;

class PatchwardenDialogs : public PatchwardenUi {
 public:
  PatchwardenDialogs(std::string product, std::string whatsNew);
  ~PatchwardenDialogs() override;

  int CheckForUpdates(bool updateMode, const std::string& versionText, const std::string& instruction) override;
  int ConfirmDownload(const std::string& sizeText) override;
  int Message(const std::string& text, const std::string& caption, UINT type) override;
  UpdateProgress& OpenProgress(const std::string& title) override;
  void CloseProgress() override;

 private:
  std::string m_product;
  std::string m_whatsNew;
  std::string m_currentVersion;  // shown again in update mode
  std::unique_ptr<CProgressDialog> m_progress;
};
