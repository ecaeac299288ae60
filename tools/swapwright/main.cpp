// The file swapper's entry: the crash reporter and the application object, built in that order.
#include "libs/faultaid/unhandled_exception_assistant.h"
#include "tools/swapwright/flipper_app.h"

namespace {
CUnhandledExceptionAssistant g_crashReporter(L".\\vkepupdater_LOG.txt");
CFlipperWApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
