// The run-time libraries (the history library, the colour picker) carry their own copy of the platform
// code they use, by design, and a suite that loads one has those definitions twice, alike. The address
// checker then reports only a duplicate whose sizes differ, which is a real fault.
extern "C" const char* __asan_default_options() { return "detect_odr_violation=1"; }
