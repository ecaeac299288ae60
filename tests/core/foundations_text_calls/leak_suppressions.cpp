// Fontconfig keeps process-lifetime caches it never frees, and cairo never frees the callback list of an
// observer surface (the text-call counter); the leak checker looks past them (and only them).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:cairo_surface_observer_add_glyphs_callback\n";
}
