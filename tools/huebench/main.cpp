// The test bench's entry: its application object and the framework's main.
#include "tools/huebench/huebench_app.h"

namespace {
CHuebenchApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
