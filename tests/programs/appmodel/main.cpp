// The demonstration program's entry: its one application object and the framework's main.
#include "platform/mfc/win_app.h"
#include "tests/programs/appmodel/demo_app.h"

namespace {
demo::CDemoApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
