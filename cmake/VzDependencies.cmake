# The system packages the build links; scripts/setup installs them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-pdf cairo-svg cairo-png)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pango pangocairo pangoft2 fontconfig)
pkg_check_modules(HUNSPELL REQUIRED IMPORTED_TARGET hunspell)

find_path(CEREAL_INCLUDE_DIR cereal/cereal.hpp REQUIRED)
add_library(cereal INTERFACE)
target_include_directories(cereal SYSTEM INTERFACE ${CEREAL_INCLUDE_DIR})

find_package(pugixml REQUIRED)

# SHA-256 and Ed25519 of the update files.
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
# HTTP of the update checker.
find_package(CURL REQUIRED)

find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(freeimage INTERFACE)
target_include_directories(freeimage SYSTEM INTERFACE ${FREEIMAGE_INCLUDE_DIR})
target_link_libraries(freeimage INTERFACE ${FREEIMAGE_LIBRARY})

if(VZ_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VZ_BENCH)
  find_package(benchmark REQUIRED)
endif()

# wxWidgets for the user-interface side only (the core library never links it).
find_package(wxWidgets REQUIRED COMPONENTS html core base)
add_library(wxwidgets INTERFACE)
target_include_directories(wxwidgets SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(wxwidgets INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(wxwidgets INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(wxwidgets INTERFACE ${wxWidgets_LIBRARIES})
# The drawing kit under the toolkit, for the few calls the toolkit does not pass on (where a shown popup
# menu stands, the calendar's own day signal); its runtime libraries come with the toolkit's.
find_library(GTK3_LIBRARY NAMES gtk-3 libgtk-3.so.0 REQUIRED)
find_library(GDK3_LIBRARY NAMES gdk-3 libgdk-3.so.0 REQUIRED)
find_library(GOBJECT2_LIBRARY NAMES gobject-2.0 libgobject-2.0.so.0 REQUIRED)
target_link_libraries(wxwidgets INTERFACE ${GTK3_LIBRARY} ${GDK3_LIBRARY} ${GOBJECT2_LIBRARY})
# The browser component of the chronology page, for the program alone.
find_library(WX_WEBVIEW_LIBRARY NAMES wx_gtk3u_webview-3.2 REQUIRED)
add_library(wxwebview INTERFACE)
target_link_libraries(wxwebview INTERFACE ${WX_WEBVIEW_LIBRARY} wxwidgets)
