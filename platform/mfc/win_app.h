// CWinApp: the one application object; start-up and shut-down (exit work runs even when start-up
// fails), the command line, the profile, the recent-file list, the documents and the message boxes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/cmd_target.h"
#include "platform/win/cstring.h"
#include "platform/win/global_memory.h"

class CWnd;
class CDC;
struct PRINTDLG;
struct gdi_device;
using HDC = gdi_device*;
class CDocument;
class CDocManager;
class CDocTemplate;
class CCommandLineInfo;
class CRecentFileList;

class CWinApp : public CCmdTarget {
  VZ_DECLARE_DYNAMIC(CWinApp)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // There is one application object; it registers itself as the running one.
  explicit CWinApp(const wchar_t* appName = nullptr);
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance() { return TRUE; }
  // Writes the profile data back; answers the exit code.
  virtual int ExitInstance();
  // The idle pass of the message pump: the main window's bars are brought up to date. TRUE asks for more.
  virtual BOOL OnIdle(LONG count);
  // InitInstance, the message loop and ExitInstance, as the program's entry runs them.
  int RunInstance();
  // Asked before the interface toolkit starts, the arguments already set: TRUE when this run shows no
  // window, so it starts without the toolkit and needs no display. Such a run draws on memory contexts
  // only, answers its message boxes unattended and asks no printer.
  virtual BOOL RunsWithoutWindow() { return FALSE; }
  // TRUE when the process was given no display to show windows on.
  static BOOL HasNoDisplay();

  // The words of the command line, after the program name.
  void SetArguments(std::vector<std::wstring> words) { m_arguments = std::move(words); }
  void ParseCommandLine(CCommandLineInfo& info);
  BOOL ProcessShellCommand(CCommandLineInfo& info);

  // Profile.
  void LoadStdProfileSettings(UINT maxRecentFiles = 4);
  void SaveStdProfileSettings();
  CString GetProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* fallback = nullptr);
  BOOL WriteProfileString(const wchar_t* section, const wchar_t* entry, const wchar_t* value);
  UINT GetProfileInt(const wchar_t* section, const wchar_t* entry, int fallback);
  BOOL WriteProfileInt(const wchar_t* section, const wchar_t* entry, int value);

  // Documents.
  void AddDocTemplate(CDocTemplate* docTemplate);
  virtual CDocument* OpenDocumentFile(const wchar_t* path);
  virtual void AddToRecentFileList(const wchar_t* path);
  virtual BOOL DoPromptFileName(CString& fileName, UINT titleId, DWORD flags, BOOL open, CDocTemplate* docTemplate);
  BOOL SaveAllModified();
  void OnFileNew();
  void OnFileOpen();

  // Every framework message box goes through here (caption the application's name).
  virtual int DoMessageBox(const wchar_t* text, UINT type, UINT helpId);

  // Runs without a user: every message box answers its default at once and is logged on standard error.
  void EnableUnattended();
  BOOL IsUnattended() const { return m_bUnattended; }

  // The application's printer: the device mode and names blocks it owns, null until a printer is
  // chosen or the system's default is asked for. Replacing one frees the old block.
  HGLOBAL m_hDevMode = nullptr;
  HGLOBAL m_hDevNames = nullptr;
  // Puts the application's printer handles (still the application's) in pd, taking the system's
  // default printer first when there is none. FALSE when there is no printer at all.
  BOOL GetPrinterDeviceDefaults(PRINTDLG* pd);
  // Makes the printer the application's, freeing the handles it replaces.
  void SelectPrinter(HGLOBAL devNames, HGLOBAL devMode);
  // A printer context of the application's printer, in place of dc's old one; FALSE without a printer.
  BOOL CreatePrinterDC(CDC& dc);
  // The print set-up dialog on the application's printer; the printer chosen becomes the application's.
  void OnFilePrintSetup();

  CWnd* m_pMainWnd = nullptr;
  // The module whose resources are the application's: null, the program's own, unless a library's
  // module object names its own.
  HINSTANCE m_hInstance = nullptr;
  CString m_pszAppName;
  CString m_pszExeName;
  // The profile: a full path names the INI file; anything else is the file "<name>.INI" in the
  // current folder.
  CString m_pszProfileName;
  int m_nCmdShow = 1;
  CDocManager* m_pDocManager = nullptr;
  CRecentFileList* m_pRecentFileList = nullptr;
  // The exit code the program ends with; AfxPostQuitMessage sets it.
  int m_nExitCode = 0;
  bool m_bExitCodeSet = false;

 protected:
  void OnAppExit();
  void OnUpdateRecentFileMenu(CCmdUI* cmdUI);
  BOOL OnOpenRecentFile(UINT id);

 private:
  // The INI file of the profile (m_pszProfileName).
  std::wstring ProfilePath() const;

  std::vector<std::wstring> m_arguments;
  BOOL m_bUnattended = FALSE;
  std::unique_ptr<class UnattendedBoxes> m_unattendedBoxes;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
// The running application's module (its m_hInstance): null for a program, whose resources are
// registered under the null module; a library's own handle in a library that has its module object.
HINSTANCE AfxGetInstanceHandle();
int AfxMessageBox(const wchar_t* text, UINT type = 0, UINT helpId = 0);
int AfxMessageBox(UINT textId, UINT type = 0, UINT helpId = static_cast<UINT>(-1));
// A printer context of the printer the two blocks name; null when they name none the system knows.
HDC AfxCreateDC(HGLOBAL devNames, HGLOBAL devMode);
// Ends the message loop (when it runs) with the exit code; before it runs, only sets the code.
void AfxPostQuitMessage(int exitCode);
// Runs messages waiting in the queue without blocking; modal waits call it to keep the interface alive.
void AfxPumpWaitingMessages();

// The program's entry on the application object: the interface toolkit, then RunInstance. Answers the
// exit code; a run that needs a window but has no display answers 2. A run without a window starts
// no toolkit.
int AfxWinMain(int argc, char** argv);
