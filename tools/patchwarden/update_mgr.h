// CUpdateMgr: one update run of the checker: ask, fetch and verify the revisions file, decide, ask
// again, download, and start the file swapper. Its result is the program's exit code.
#pragma once

#include <cstdint>
#include <string>

#include "tools/patchwarden/patchwarden_ui.h"
#include "tools/updatelists/update_versions.h"

// The exit codes of the checker.
inline constexpr int kUpdateStarted = 0, kUpdateCancelled = 1, kUpdateNoVersion = 2, kUpdateNoRevisions = 3,
                     kUpdateRevisionsNotStored = 4, kUpdateNothingDone = 5, kUpdateVersionUnreadable = 6,
                     kUpdateMissingSwitch = 7, kUpdateSwapperNotStarted = 8;

class CUpdateMgr {
 public:
  int RunUpdate(PatchwardenUi& ui);

  std::string m_whatsNew;
  uint32_t m_processId = 0;  // the process the swapper waits for; 0: this one
  UpdateVersion m_installed;
  std::string m_product;
  std::string m_flipper;
  std::string m_revisions;
  std::string m_serverPath;
  std::string m_server;         // host, or host:port
  std::string m_temp;           // native
  std::string m_programFolder;  // where the swapper lies and RENAME values lead
  std::string m_publicKeyPath;  // of the key the revisions file's signature is checked with
};
