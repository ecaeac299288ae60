// Libraries that keep process-lifetime caches they never free: fontconfig, and for suites that start the
// interface toolkit GTK, glib, dbus and pango; cairo never frees the callback list of an observer surface
// (the text-call counter); the browser engine's script engine keeps its own heap for the process. The leak
// checker looks past them (and only them) in every suite.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
         "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libgio-2.0.so\nleak:libatk\nleak:libpango\n"
         "leak:cairo_surface_observer_add_glyphs_callback\nleak:libjavascriptcoregtk\nleak:libwebkit2gtk\n";
}
