// Libraries that keep process-lifetime caches they never free: fontconfig, and for suites that start the
// interface toolkit GTK, glib, dbus and pango; cairo never frees the callback list of an observer surface
// (the text-call counter). The leak checker looks past them (and only them) in every suite.
// One of our own waits for the build to hold one copy of the drawing layer: the core, Pagequilt and the
// program each link it statically and each copy keeps its own registry of live objects. A font that text
// measuring makes is registered by the core's copy, but its class table, and with it its destructor, may
// come from another copy, whose registry does not know it: the font is never deleted.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
         "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libgio-2.0.so\nleak:libatk\nleak:libpango\n"
         "leak:cairo_surface_observer_add_glyphs_callback\n"
         "leak:CDeviceText::PrepareDC\n";
}
