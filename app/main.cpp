// The program's entry: the crash reporter and the application object, built in that order before main
// runs (the main frame takes the id of the message that hands files between instances).
#include "app/shell/yarnlog_app.h"
#include "libs/faultaid/unhandled_exception_assistant.h"

namespace {
CUnhandledExceptionAssistant g_crashReporter(L".\\VKEP_LOG.txt");
CYarnlogApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
