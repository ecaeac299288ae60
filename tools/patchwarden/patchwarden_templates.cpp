// The update checker's dialogs: Check for Updates, the download confirmation and the progress.
#include "tools/patchwarden/patchwarden_templates.h"

#include "platform/mfc/dialog_template.h"
#include "platform/mfc/progress_ctrl.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"
#include "tools/patchwarden/patchwarden_ids.h"

namespace {

// Describes three dialogs as data and registers each under its id. RegisterPatchwardenTemplates
// must run before any of them is created. Rows give class, id, text, style, then position and size
// in dialog units; the dialog classes fill in the empty texts and the %PRODUCT% places when they
// open.
constexpr DWORD kChildItem = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDialogFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kPushButton = kChildItem | WS_TABSTOP;

DialogTemplate CheckUpdatesTemplate() {
  DialogTemplate dialog;
  dialog.caption = L"Check for Updates";
  dialog.style = kDialogFrame;
  dialog.cx = 262;
  dialog.cy = 146;
  // The three empty texts are filled by CCheckUpdates through its data exchange. The bottom
  // buttons end at 183 + 72 = 255 of 262, which leaves the margin of 7 used on the left.
  dialog.items = {
      {kStaticClass, IDC_FROM_TIME_TO_TIME,
       L"From time to time we update %PRODUCT% with new features and enhancements. Some of these updates can be "
       L"downloaded for FREE.",
       kChildItem | SS_LEFT, 7, 7, 248, 26},
      {kStaticClass, IDC_CURRENT_VERSION, L"", kChildItem | SS_LEFT, 7, 38, 248, 10},
      {kStaticClass, IDC_NEWS, L"", kChildItem | SS_LEFT, 7, 52, 248, 10},
      {kStaticClass, IDC_INSTRUCTION, L"", kChildItem | SS_LEFT, 7, 66, 248, 20},
      {kButtonClass, IDC_WHATS_NEW, L"See what's new...", kPushButton, 7, 92, 80, 14},
      {kButtonClass, IDOK, L"Check for Updates", kPushButton | BS_DEFPUSHBUTTON, 97, 125, 80, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kPushButton, 183, 125, 72, 14},
  };
  return dialog;
}

DialogTemplate DownloadGenericTemplate() {
  DialogTemplate dialog;
  dialog.caption = L"Check for Updates";
  dialog.style = kDialogFrame;
  dialog.cx = 262;
  dialog.cy = 140;
  // CDownloadGenericDialog replaces %PRODUCT% only in the intro and restart rows, so another row
  // with that mark needs its id added to the loop there.
  dialog.items = {
      {kStaticClass, IDC_DOWNLOAD_INTRO,
       L"%PRODUCT% will first download the new files from Brackwell web site. %PRODUCT% will then close and the "
       L"updates will be installed.",
       kChildItem | SS_LEFT, 7, 7, 248, 26},
      {kStaticClass, IDC_DOWNLOAD_AUTOMATIC, L"This is an automatic update process...", kChildItem | SS_LEFT, 7, 38, 248, 10},
      {kStaticClass, IDC_DOWNLOAD_RESTART,
       L" A success message will be displayed when completed, and %PRODUCT% will be restarted.", kChildItem | SS_LEFT,
       7, 52, 248, 18},
      {kStaticClass, IDC_DOWNLOAD_SIZE, L"The size of the download is ", kChildItem | SS_LEFT, 7, 76, 248, 10},
      {kStaticClass, IDC_DOWNLOAD_PROCEED, L"Proceed with the update?", kChildItem | SS_LEFT, 7, 92, 248, 10},
      {kButtonClass, IDOK, L"OK", kPushButton | BS_DEFPUSHBUTTON, 125, 119, 62, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kPushButton, 193, 119, 62, 14},
  };
  return dialog;
}

DialogTemplate ProgressTemplate() {
  DialogTemplate dialog;
  // Without WS_SYSMENU the window has no close box, which leaves the Cancel button as the visible
  // way to stop. No caption is set here because OpenProgress gives the window its title.
  dialog.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
  dialog.cx = 240;
  dialog.cy = 70;
  dialog.items = {
      {kStaticClass, IDC_PROGRESS_TEXT, L"", kChildItem | SS_LEFT, 7, 7, 226, 10},
      {CProgressCtrl::kClassName, IDC_PROGRESS_BAR, L"", kChildItem | WS_BORDER, 7, 22, 226, 14},
      {kButtonClass, IDCANCEL, L"Cancel", kPushButton, 95, 49, 50, 14},
  };
  return dialog;
}

}  // namespace

void RegisterPatchwardenTemplates() {
  // The progress template names this window class, so the class must be registered before that
  // dialog is created, or its bar could not be made.
  RegisterProgressBarClass();
  RegisterDialogResource(IDD_CHECK_UPDATES, CheckUpdatesTemplate());
  RegisterDialogResource(IDD_DOWNLOAD_GENERIC, DownloadGenericTemplate());
  RegisterDialogResource(IDD_PROGRESS, ProgressTemplate());
}
