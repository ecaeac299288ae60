// A library for tests that a mail client's key may name but that has no MAPISendMail.
extern "C" __attribute__((visibility("default"))) int VzNotAMailFunction() { return 7; }
