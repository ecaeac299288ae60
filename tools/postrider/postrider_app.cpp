// The mail helper's run: its hidden window and the send.
#include "tools/postrider/postrider_app.h"


#include "platform/mapi/mapi_library.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/ui/string_table.h"
#include "tools/postrider/postrider_command_line.h"

namespace {

constexpr UINT kTitleId = 103, kClassNameId = 109;

const ui::StringTable& PostriderStrings() {
  static const ui::StringTable strings{{kTitleId, L"Postrider"},
                                       {104, L"Unable to load mail system support."},
                                       {105, L"Send Mail failed to send message."},
                                       {kClassNameId, L"POSTRIDER"}};
  return strings;
}

}  // namespace

void RegisterPostriderStrings() { ui::RegisterStrings(nullptr, &PostriderStrings()); }

CPostriderApp::CPostriderApp() : CWinApp(L"Postrider") {}

BOOL CPostriderApp::RunsWithoutWindow() { return HasNoDisplay(); }

BOOL CPostriderApp::InitInstance() {
  if (RunsWithoutWindow()) EnableUnattended();
  CPostriderCommandLine commandLine;
  ParseCommandLine(commandLine);
  commandLine.Finish();
  RegisterPostriderStrings();
  // The owner's handle names a window of another process, which cannot own one here: the hidden
  // window stands alone, and is never shown.
  CFrameWnd* window = nullptr;
  if (!RunsWithoutWindow()) {
    window = new CFrameWnd;
    if (!window->Create(ui::LoadStringText(nullptr, kClassNameId), ui::LoadStringText(nullptr, kTitleId),
                        WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0)) {
      delete window;
      AfxPostQuitMessage(0);
      return FALSE;
    }
  }
  SendOneFileByMail(window ? window->m_hWnd : nullptr, commandLine.m_path);
  if (window) window->DestroyWindow();
  FreeMapiLibrary();
  AfxPostQuitMessage(0);
  return FALSE;
}
