// The registration program's entry.
#include "tools/enroller/kcxreg_app.h"

namespace {
CKcxregApp theApp;
}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
