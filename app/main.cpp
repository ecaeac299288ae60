// The program's entry: the crash reporter, the application object and the id of the message that
// hands files between instances, built in that order before main runs.
#include "app/mainwnd/main_frame.h"
#include "app/shell/yarnlog_app.h"
#include "libs/faultaid/unhandled_exception_assistant.h"
#include "platform/mfc/registered_message.h"

namespace {
CUnhandledExceptionAssistant g_crashReporter(L".\\VKEP_LOG.txt");
CYarnlogApp theApp;
}  // namespace

UINT g_nFileOpenMessage = RegisterWindowMessage(L"ZRW_FILE_OPEN_MSG");

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
