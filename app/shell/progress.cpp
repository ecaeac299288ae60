// ReportProgress: the fraction sent to the application's main window.
#include "app/shell/progress.h"

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"

void ReportProgress(float fraction) {
  // Through the application object: a worker thread's own state knows no main window.
  CWnd* main = AfxGetMainWnd();
  if (!main) return;
  if (fraction <= 0.0f) main->SendMessage(WM_PROGRESS_START);
  float shared = fraction;
  main->SendMessage(WM_PROGRESS_SET, reinterpret_cast<WPARAM>(&shared));
  if (fraction >= 1.0f) main->PostMessage(WM_PROGRESS_DONE);
}
