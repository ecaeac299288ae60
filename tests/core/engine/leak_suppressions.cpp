// Fontconfig keeps process-lifetime caches it never frees; the leak checker looks past them (and only them).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
