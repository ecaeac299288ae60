// CYarnlogApp: the program's application object: start-up, shut-down, its message boxes and the busy
// state other parts ask.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/shell/instance_bus_window.h"
#include "app/shell/instance_window_info.h"
#include "app/shell/shared_instance_record.h"
#include "app/shell/spelling_settings.h"
#include "platform/mfc/win_app.h"
#include "platform/pdfprinter/pdf_printer.h"
#include "platform/pdfprinter/pdf_printer_options.h"

template <class T>
class ARRAY;

class CAppOptions;
class CCmdUI;
class CYarnlogDoc;
class KcxCommandLine;

class CYarnlogApp : public CWinApp {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CYarnlogApp();
  ~CYarnlogApp() override;

  // Start-up; FALSE ends the program (the framework then runs ExitInstance and exits non-zero unless a
  // finished job named its own code).
  BOOL InitInstance() override;
  // Shut-down: the core library, the journal, then the framework's exit work under the exit mutex that
  // keeps instances closing at once from writing the shared INI file together.
  int ExitInstance() override;
  // Boxes without an icon of the OK, OK/Cancel, Yes/No/Cancel and Yes/No kinds show the exclamation
  // icon; a help id opens help topic 0x30000 + id.
  int DoMessageBox(const wchar_t* text, UINT type, UINT helpId) override;
  // A command line that publishes a file ("publish" with a value, and a file to open or import) runs as
  // a job without a window, unattended.
  BOOL RunsWithoutWindow() override;

  // The publish job's exit codes.
  static constexpr int kJobPublished = 0, kJobNotOpened = 3, kJobNotPublished = 4;

  void EnterBusy() { ++m_nBusy; }
  void LeaveBusy() { --m_nBusy; }
  BOOL IsBusy() const { return m_nBusy != 0; }
  // Busy for the life of the guard (nothing for a null application); guards nest.
  class BusyGuard {
   public:
    explicit BusyGuard(CYarnlogApp* app) : m_pApp(app) {
      if (m_pApp) m_pApp->EnterBusy();
    }
    ~BusyGuard() {
      if (m_pApp) m_pApp->LeaveBusy();
    }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

   private:
    CYarnlogApp* m_pApp;
  };

  // The PDF printer kit's object, made once per process: nothing when it already is; when it cannot
  // be made, the main window is told (command 61450) and the pointer stays null.
  void CreatePdfPrinterObject();
  void ReleasePdfPrinterObject();
  // For the publishing code: the address of the pointer, null until the object is made.
  pdfprinter::PdfPrinterOptions** GetPdfPrinterObject() { return &m_pPdfPrinter; }
  // Command 61450: "PDF printer initialization failed."
  void OnPdfPrinterInitFailed();

  // The last folder of linked files ("FOLDERS", "ATTACHMENTS" in the INI file, up to 258 characters).
  const wchar_t* GetAttachmentsFolder();
  void SetAttachmentsFolder(const wchar_t* folder);

  // How long shut-down waits for the exit mutex before it goes on without it.
  static constexpr std::chrono::milliseconds kExitMutexTimeout{20000};
  std::chrono::milliseconds m_exitMutexTimeout = kExitMutexTimeout;

  // The shell browser library's version (major, minor, build); zeros when unknown.
  DWORD m_dwShdocvwVersion[3] = {};
  int m_bPresent = 0;
  wchar_t m_szStartFolder[MAX_PATH] = {};
  wchar_t m_szAttachmentsFolder[MAX_PATH] = {};
  CString m_strJournalPath;
  int m_nBusy = 0;
  // Read by every control that checks spelling; the Options dialog copies it back whole.
  SpellingSettings m_spellingSettings;

  // Running instances (yarnlog_app_instances.cpp). The record where every instance publishes the path
  // it shows; the lists are collected anew for every call.
  CSharedInstanceRecord m_InstanceRecord;
  // Listens for the other instances' questions to this instance's main window.
  bool StartInstanceBus();
  void StopInstanceBus();
  // The path this instance shows, published in its slot, and the slot as the main window's user data.
  void PublishShownPath(const wchar_t* path);
  // The visible main windows of the running instances that show a document, this one's too.
  void CollectInstanceWindows(ARRAY<InstanceWindowInfo>& list);
  // The same, sorted by path without regard to case.
  void CollectInstanceWindowsSorted(ARRAY<InstanceWindowInfo>& list);
  // The first instance (in path order) that shows the path; null when none does.
  InstanceWindow FindInstanceWithFile(const wchar_t* path);
  int CountRunningInstances();
  // Entry n of the sorted list to the front; false when n is out of range.
  bool ActivateInstance(int n);
  void ActivateNextInstance();
  void ActivatePreviousInstance();
  // The other instance that shows the path to the front; false when there is none but this one.
  bool ActivateInstanceWithFile(const wchar_t* path);
  // True when the file was left to another instance: one that shows it, or a new one when this
  // instance's document holds events.
  bool OpenInOtherInstance(const wchar_t* path);
  // Starts the program again on the path (none: an empty document) without its start screen; with
  // waitForInputIdle, until the new instance answers on the bus (at most 10 s).
  void LaunchNewInstance(const wchar_t* path, bool waitForInputIdle);
  // Closes every other instance in list order, waiting for each to end.
  void CloseOtherInstances();
  void BringWindowToFront(InstanceWindow window);

  // File commands (yarnlog_app_files.cpp). The framework's File New: the single document replaced by
  // a new empty one (the first call makes the main window).
  void CreateNewDocument();
  // Opens a document or package here, or leaves it to another instance (always at once unless
  // fromStartUp); false when nothing was opened. An empty document is replaced.
  bool OpenOrImportFile(const wchar_t* path, bool fromStartUp);
  // A new empty document, then the file imported into it; false without a main window.
  bool ImportIntoNewDocument(const wchar_t* path);
  void OnFileOpen();
  BOOL OnOpenRecentFile(UINT id);
  // The recent files as "&1 " to "&6 " and the shortened path, re-read first: other instances write
  // the same list.
  void OnUpdateRecentFileMenu(CCmdUI* cmdUI);
  void OnFilePageSetup();
  void OnFilePrintSetup();
  void OnUpdatePrinterCommands(CCmdUI* cmdUI);
  // Help > About: the About box, modally.
  void OnAppAbout();

 protected:
  // The calls start-up and shut-down make into the libraries, each in one place.
  virtual int StartCoreLibrary(const wchar_t* workFolder);
  virtual void StartPackageLibrary();
  virtual void SetUndoDepth(int depth);
  virtual bool OpenJournal(const wchar_t* path);
  virtual void StopCoreLibrary();
  virtual void CloseJournal();
  // Asks the main window for the start screen, once the message loop runs.
  virtual void PostStartScreen();
  // The framework's exit work (the profile written back); answers the exit code.
  virtual int RunFrameworkExit();

 private:
  // Whether this instance opened the journal file; only then is it deleted at exit (the name of a
  // failed open may be another instance's journal by then).
  bool m_bJournalOpened = false;
  // This run is the publish job.
  bool m_bPublishJob = false;
  // The PDF printer stand-in, installed from start-up to shut-down; its kit's object.
  std::optional<pdfprinter::InstalledPdfPrinter> m_pdfPrinterInstalled;
  std::unique_ptr<pdfprinter::PdfPrinterOptions> m_pdfPrinterOwned;
  pdfprinter::PdfPrinterOptions* m_pPdfPrinter = nullptr;

  // The command line's file, else the last used file when the options ask for it, opened. False when the
  // command line's file exists and fails to open: start-up ends. A last used file that fails gives a new
  // document; opened says whether a document was opened or made in its place.
  bool OpenStartFile(const CString& commandLineFile, const CAppOptions& options, bool& opened);
  // The file a start opens when the command line names none: the last used one, when the options ask
  // for it and no other instance runs (that one likely shows it already); empty when there is none.
  CString LastUsedStartFile(const CAppOptions& options);
  // The command line's file given to the running instance that should have it: a ".zrw" to another
  // instance for import, any file to the instance that shows it (brought to the front). True when it
  // was: this run ends.
  bool HandToRunningInstance(const CString& file);
  // The journal file chosen, its folders made and the journal opened; a failure is shown.
  bool StartJournal();
  // The publish job: the document made without a frame, the file opened (or the import file imported
  // into it, new), its chart chosen and published; the exit code says how it went. Answers FALSE: the
  // program ends after it.
  BOOL RunPublishJob(const KcxCommandLine& commands, const CString& file, const CString& import);

  // Re-reads the recent-file list so that entries other instances wrote survive, this instance's own
  // staying first.
  void MergeRecentFiles();

  // Runs a printer dialog on the application's printer with the INI file's settings; the document lets
  // go of its printer context, and the frame lays the charts out again.
  void RunPrinterDialog(const std::function<void(const wchar_t* ini, HGLOBAL& devMode, HGLOBAL& devNames)>& dialog);
  // Brings the entry step places after this instance's window in the sorted list to the front, round.
  void ActivateRelativeInstance(int step);
  std::unique_ptr<CInstanceBusWindow> m_pInstanceBus;
};

// The recent-file menu's form of a path: drive, "\..." (or "/..."), the last folder, name and
// extension once it has two folder levels or more; "/" and "\" both separate folders.
CString AbbreviateRecentPath(const wchar_t* path);
// The last c in text before its final skipAtEnd characters; null when there is none.
const wchar_t* FindLastChar(const wchar_t* text, wchar_t c, int skipAtEnd);

// Waits in steps of 500 ms until the window's process ends (true), the time-out passes or the user
// moves away from it (false); true at once when the process is gone.
bool WaitForInstanceExit(InstanceWindow window, DWORD timeoutMs);

CYarnlogApp* GetYarnlogApp();
// The spelling settings in force: the program's application object's, or one record of the process
// where no such object runs (the tests, other programs).
SpellingSettings& GetAppSpellingSettings();
// The command line's chart switch: "u" or "U" then a name selects that chart by its name, anything else
// the chart of that number.
void SelectCommandLineChart(CYarnlogDoc& doc, const KcxCommandLine& commands);
