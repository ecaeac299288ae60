// The update checker's entry: the crash reporter and the application object, built in that order.
#include "libs/faultaid/unhandled_exception_assistant.h"
#include "tools/patchwarden/patchwarden_app.h"

namespace {
CUnhandledExceptionAssistant g_crashReporter(L".\\VKEPUPDM_LOG.txt");
CPatchwardenApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
