// The dialog helper's entry: its one application object and the framework's main.
#include "libs/faultaid/dialog/program_error_app.h"

namespace {
CProgramErrorApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
