// The update run in its steps, from the first question to the swapper's start.
#include "tools/patchwarden/update_mgr.h"

#include <unistd.h>

#include <cstdio>

#include "platform/mfc/win_app.h"
#include "platform/proc/start_program.h"
#include "tools/patchwarden/kcx_session.h"
#include "tools/patchwarden/update_signature.h"
#include "tools/updatelists/revisions_file.h"
#include "tools/updatelists/update_paths.h"
#include "tools/updatelists/update_text.h"

namespace {

// Runs one update in a fixed order: ask, connect, fetch the revisions file, check its signature,
// decide, ask twice more, download, start the swapper. One session carries the requests and the
// log, and its status and error kind tell a real lack of updates from a failure. The stored
// revisions file is parsed twice, first to decide and then to download. Only a started swapper
// returns kUpdateStarted; the other exits return a code for the step that ended the run.
constexpr const char* kConnectText =
    "You need to be connected to the Internet to complete the update process.\n\nPlease connect to the Internet "
    "and click OK.";

void ShowNoUpdates(PatchwardenUi& ui, const std::string& product) {
  ui.Message("You have the newest version of " + product + ".\nThere are no updates available at this time.",
             "Check for Updates", MB_OK);
}

// The swapper is a program beside the checker, named by a bare file name.
bool IsBareName(const std::string& name) {
  // The name is joined to the program folder, so a separator or dot name could lead out of it:
  // "../tool" is refused, "tool" passes.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         !HasControlCharacter(name);
}

}  // namespace

int CUpdateMgr::RunUpdate(PatchwardenUi& ui) {
  // Without an installed version there is nothing to compare an update with, so the run ends
  // before the first dialog.
  if (m_installed.IsZero()) return kUpdateNoVersion;
  const std::string current = FormattedText("Your current version of %s is %d.%d.%d", m_product.c_str(), m_installed.major,
                                          m_installed.minor, m_installed.build);
  if (ui.CheckForUpdates(false, current,
                         "To see if a new update is available, make sure you are connected to the Internet, then click "
                         "the button below.") != IDOK) {
    return kUpdateCancelled;
  }
  CKCXsession session(JoinPath(m_temp, kSessionLogName));
  session.SetPump(AfxPumpWaitingMessages);
  // Tries again after each OK; only Cancel leaves this loop without a connection.
  while (!session.OpenConnection(m_server)) {
    if (ui.Message(kConnectText, "", MB_OKCANCEL) != IDOK) return kUpdateCancelled;
  }
  while (!session.OpenRequest(m_serverPath + "/" + m_revisions)) {
    // A 404 is told as "no updates" and ends the run, since asking again would not help; other
    // failures offer a retry.
    if (session.StatusCode() == 404) {
      ShowNoUpdates(ui, m_product);
      return kUpdateNoRevisions;
    }
    if (ui.Message(kConnectText, "", MB_OKCANCEL) != IDOK) return kUpdateCancelled;
  }
  const std::string revisionsPath = JoinPath(m_temp, kRevisionsCopyName);
  ResetToNormal(revisionsPath);
  if (!session.ReadBody(revisionsPath, 0, nullptr)) {
    ui.Message("Failed to copy update information file", "", MB_OK);
    return kUpdateRevisionsNotStored;
  }
  session.CloseRequest();

  // Nothing the revisions file names is asked for before its signature holds.
  const std::string signaturePath = revisionsPath + ".sig";
  // The chain stops at its first failure, so the signature is checked only once both files are
  // stored. The request is closed either way.
  const bool verified = session.OpenRequest(m_serverPath + "/" + m_revisions + ".sig") &&
                        session.ReadBody(signaturePath, 0, nullptr) &&
                        VerifyUpdateSignature(revisionsPath, signaturePath, m_publicKeyPath);
  session.CloseRequest();
  if (!verified) {
    ui.Message("The update information could not be verified.\nNo changes have been made to " + m_product + ".", "",
               MB_OK);
    return kUpdateNothingDone;
  }

  const DownloadRecord record{m_product, m_serverPath, m_flipper, m_temp, m_programFolder};
  std::string flipListPath;
  UpdateVersion newVersion;
  uint64_t totalSize = 0;
  // First pass, with the download flag false: it supplies the new version and the total size that
  // the next two questions show.
  const RevisionsResult checked =
      ParseRevisionsFile(record, revisionsPath, flipListPath, session, ui, false, m_installed, newVersion, totalSize);
  if (checked != RevisionsResult::kUpdate) {
    // "No updates" is claimed only when the session saw no error and its last status is below 300;
    // otherwise the run ends without that message.
    if (checked == RevisionsResult::kNothingToDo && session.ErrorKind() == kUpdateErrorNone && session.StatusCode() < 300) {
      ShowNoUpdates(ui, m_product);
    }
    return kUpdateNothingDone;
  }
  const std::string available = FormattedText("An update for %s is available. Version: %d.%d.%d", m_product.c_str(),
                                            newVersion.major, newVersion.minor, newVersion.build);
  if (ui.CheckForUpdates(true, available, "Click Update Now button to begin the update.") != IDOK) return kUpdateCancelled;
  // Megabytes are decimal here: 2500000 bytes are shown as "2.50 MB".
  if (ui.ConfirmDownload(FormattedText("The size of the download is %.2f MB", static_cast<double>(totalSize) / 1000000.0)) !=
      IDOK) {
    return kUpdateCancelled;
  }
  // Second pass over the same stored file, now with the flag true; it is reached only after both
  // questions were answered with OK.
  if (ParseRevisionsFile(record, revisionsPath, flipListPath, session, ui, true, m_installed, newVersion, totalSize) !=
      RevisionsResult::kUpdate) {
    return kUpdateNothingDone;
  }

  const std::string swapper = JoinPath(m_programFolder, m_flipper);
  // The swapper reads this switch back as hexadecimal: process id 4660 becomes "/H00001234".
  const std::string waitFor = FormattedText("/H%08X", m_processId != 0 ? m_processId : static_cast<uint32_t>(::getpid()));
  session.Log("Launching " + swapper + " \"" + flipListPath + "\" " + waitFor);
  // A name that is not bare starts nothing and takes error 2, reported below like a failed start.
  const int started = IsBareName(m_flipper) ? proc::StartProgram({swapper, flipListPath, waitFor}) : 2;
  if (started != 0) {
    ui.Message(FormattedText("Error %d launching %s", started, swapper.c_str()), "", MB_OK);
    return kUpdateSwapperNotStarted;
  }
  session.CloseConnection();
  // Logged before CloseLog, which has to come last.
  session.Log("Done");
  session.CloseLog();
  return kUpdateStarted;
}
