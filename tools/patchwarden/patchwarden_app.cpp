// The update checker's start: its command line read into the job, the installed version, the run.
#include "tools/patchwarden/patchwarden_app.h"

#include <cstdlib>

#include "platform/io/private_profile.h"
#include "platform/proc/beside_program.h"
#include "platform/text/encoding.h"
#include "tools/patchwarden/patchwarden_dialogs.h"
#include "tools/patchwarden/patchwarden_templates.h"
#include "tools/patchwarden/update_mgr.h"
#include "utility/folders.h"
#include "utility/version_info.h"

namespace {

std::string Utf8(const CString& text) { return text::ToUtf8(text.str()); }

// The signing key's file from the main program's settings, beside this program unless absolute.
std::string PublicKeyPath() {
  wchar_t ini[MAX_PATH] = L"Vuruzudo.INI";
  MapToUserDataFolder(ini, ini);
  wchar_t value[MAX_PATH] = {};
  GetPrivateProfileStringW(L"UPDATE", L"PUBLIC_KEY_FILE", L"update_signing.pub", value, MAX_PATH, ini);
  const std::string key = text::ToUtf8(value);
  return key.starts_with('/') ? key : proc::BesideProgram(key);
}

}  // namespace

CPatchwardenApp::CPatchwardenApp() : CWinApp(L"patchwarden") {}

BOOL CPatchwardenApp::InitInstance() {
  RegisterPatchwardenTemplates();
  myCommandLine commandLine;
  ParseCommandLine(commandLine);
  PatchwardenDialogs dialogs(Utf8(commandLine.m_product), Utf8(commandLine.m_whatsnew));
  AfxPostQuitMessage(Start(commandLine, dialogs));
  return FALSE;
}

int CPatchwardenApp::Start(const myCommandLine& commandLine, PatchwardenUi& ui) {
  if (commandLine.MissesRequired()) return kUpdateMissingSwitch;
  CUpdateMgr job;
  job.m_whatsNew = Utf8(commandLine.m_whatsnew);
  job.m_processId = static_cast<uint32_t>(std::wcstoul(commandLine.m_procid, nullptr, 16));
  // The caller's thread id is read and not used: there is no thread input to attach to here.
  job.m_product = Utf8(commandLine.m_product);
  job.m_flipper = Utf8(commandLine.m_flipper);
  job.m_revisions = Utf8(commandLine.m_revs);
  job.m_serverPath = Utf8(commandLine.m_serverpath);
  job.m_server = Utf8(commandLine.m_server);
  job.m_temp = Utf8(commandLine.m_temp);
  job.m_programFolder = proc::BesideProgram("");
  job.m_publicKeyPath = PublicKeyPath();
  DWORD major = 0, minor = 0, build = 0, revision = 0;
  if (GetProductVersion(commandLine.m_app, &major, &minor, &build, &revision) != 1) return kUpdateVersionUnreadable;
  job.m_installed = {major, minor, build};
  return job.RunUpdate(ui);
}
