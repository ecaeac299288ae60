// A library for the tests that loads but exports none of a server's entry points.
extern "C" __attribute__((visibility("default"))) int FixturePlainAnswer() { return 42; }
