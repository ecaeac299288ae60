// Include in exactly one file of a suite that starts the interface toolkit: GTK, glib, dbus and fontconfig
// keep process-lifetime caches that they never free, and the leak checker is told to look past them
// (and only them).
#pragma once

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\n"
         "leak:libgtk-3.so\nleak:libgdk-3.so\nleak:libgio-2.0.so\nleak:libatk\nleak:libpango\n";
}
