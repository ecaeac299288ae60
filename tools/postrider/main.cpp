// The mail helper's entry.
#include "tools/postrider/postrider_app.h"

namespace {
CPostriderApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
