// CYarnlogApp: the program's application object: start-up, shut-down, its message boxes and the busy
// state other parts ask.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/mfc/win_app.h"
#include "platform/pdfprinter/pdf_printer.h"
#include "platform/pdfprinter/pdf_printer_options.h"

class CAppOptions;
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
  // A command line that publishes a file ("publish" with a value, and a file) runs as a job without a
  // window, unattended.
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
  // The journal file chosen, its folders made and the journal opened; a failure is shown.
  bool StartJournal();
  // The publish job: the document made without a frame, the file opened, its chart chosen and
  // published; the exit code says how it went. Answers FALSE: the program ends after it.
  BOOL RunPublishJob(const KcxCommandLine& commands, const CString& file);

  // Re-reads the recent-file list so that entries other instances wrote survive, this instance's own
  // staying first.
  void MergeRecentFiles();
};

CYarnlogApp* GetYarnlogApp();
// The command line's chart switch: "u" or "U" then a name selects that chart by its name, anything else
// the chart of that number.
void SelectCommandLineChart(CYarnlogDoc& doc, const KcxCommandLine& commands);
