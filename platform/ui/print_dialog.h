// The print dialog as a replaceable service: the program shows the real one, tests script it, and
// without a user the job prints with what it already has. The dialog works on the printer's device
// mode and names (hDevMode, hDevNames): it opens on them and gives the chosen printer back in them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/answer_queue.h"
#include "platform/win/global_memory.h"
#include "platform/win/handles.h"
#include "platform/win/print_flags.h"
#include "platform/win/types.h"

struct gdi_device;
using HDC = gdi_device*;

// What the dialog opens on and what it gives back: the options, the printer, the chosen range within
// the allowed one and the copies. 120 bytes in the 64-bit layout, in the Win32 member order.
struct PRINTDLG {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  HGLOBAL hDevMode = nullptr;
  HGLOBAL hDevNames = nullptr;
  HDC hDC = nullptr;
  DWORD Flags = 0;
  WORD nFromPage = 0xFFFF, nToPage = 0xFFFF, nMinPage = 1, nMaxPage = 0xFFFF, nCopies = 1;
  HINSTANCE hInstance = nullptr;  // with PD_ENABLEPRINTTEMPLATE: the module whose template is shown
  LONG_PTR lCustData = 0;
  void* lpfnPrintHook = nullptr;
  void* lpfnSetupHook = nullptr;
  LPCWSTR lpPrintTemplateName = nullptr;  // MAKEINTRESOURCE of the template's id
  LPCWSTR lpSetupTemplateName = nullptr;
  void* hPrintTemplate = nullptr;
  void* hSetupTemplate = nullptr;
};
static_assert(sizeof(PRINTDLG) == 120);
using PRINTDLGW = PRINTDLG;

// Every member 0 (the values above are what a job's dialog opens on).
void ZeroPrintDlg(PRINTDLG& pd);

// A resource id as the template name, and back.
inline LPCWSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(id)); }
inline UINT ResourceId(LPCWSTR name) { return static_cast<UINT>(reinterpret_cast<uintptr_t>(name)); }

// Why the last print or page-setup dialog failed (0 after one that was confirmed or cancelled).
DWORD CommDlgExtendedError();

namespace ui {

void SetCommDlgError(DWORD error);

class PrintDialogService {
 public:
  virtual ~PrintDialogService() = default;
  // printerData is the toolkit's printer choice that the job prints with (a wxPrintData for the
  // program's dialog), read and updated; null when the caller keeps none. True on OK with pd updated;
  // false on Cancel (CommDlgExtendedError 0) or failure, with both left alone.
  virtual bool PrintDlg(PRINTDLG& pd, void* printerData) = 0;
};

// Installs the service (not owned); null restores the unattended one, which answers OK at once.
void SetPrintDialogService(PrintDialogService* service);
// With PD_RETURNDEFAULT no dialog shows: the default printer's new handles are put in pd (whose
// handles must be null), false when there is none.
bool PrintDlg(PRINTDLG& pd, void* printerData = nullptr);

// How a scripted dialog's printer choice changes the handles: a named printer replaces them with
// its own (freeing the old ones), an orientation other than 0 goes into the device mode.
struct PrinterChoice {
  std::wstring device;
  SHORT orientation = 0;
};
// False (handles unchanged) when the printer is unknown.
bool ApplyPrinterChoice(const PrinterChoice& choice, HGLOBAL& devMode, HGLOBAL& devNames);
// Handles for a dialog that opens without them: the default printer's. False when there is none.
bool OpenOnDefaultPrinter(HGLOBAL& devMode, HGLOBAL& devNames);

// A service for tests: records what each dialog opened on and answers from a queue, then cancels.
class ScriptedPrintDialog : public PrintDialogService {
 public:
  // A confirmed dialog: all pages (from = 0) or the range from..to, the copies and the printer.
  struct Choice {
    WORD from = 0, to = 0, copies = 1;
    PrinterChoice printer = {};
  };

  ScriptedPrintDialog() { SetPrintDialogService(this); }
  ~ScriptedPrintDialog() override { SetPrintDialogService(nullptr); }
  ScriptedPrintDialog(const ScriptedPrintDialog&) = delete;
  ScriptedPrintDialog& operator=(const ScriptedPrintDialog&) = delete;

  void Choose(Choice choice) { m_Answers.Push(Answer{choice, true, 0}); }
  void Cancel() { m_Answers.Push(Answer{{}, false, 0}); }
  // The dialog fails with that extended error.
  void Fail(DWORD error) { m_Answers.Push(Answer{{}, false, error}); }
  const std::vector<PRINTDLG>& Requests() const { return m_Requests; }

  bool PrintDlg(PRINTDLG& pd, void* printerData) override;

 private:
  struct Answer {
    Choice choice;
    bool confirmed;
    DWORD error;
  };
  std::vector<PRINTDLG> m_Requests;
  AnswerQueue<Answer> m_Answers;
};

// Writes a confirmed choice into pd: a range sets PD_PAGENUMS, all pages clears it. Shared by every
// form of the dialog so they all leave the same record behind.
void TakePrintChoice(PRINTDLG& pd, bool allPages, WORD from, WORD to, WORD copies);

}  // namespace ui
