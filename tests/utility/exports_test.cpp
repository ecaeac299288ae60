// A deliverable exports the library's five exported functions (six symbols with the two overloads) by
// their decorated names, and nothing else of it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "utility/file_viewers.h"
#include "utility/registry_keys.h"
#include "utility/small_texts.h"

namespace {

TEST(ExportsTest, TheProgramExportsTheFiveFunctionsByTheirDecoratedNames) {
  struct Export {
    const char* name;
    void* function;
  };
  const Export exports[] = {
      {"_Z20GetFileTypeViewerCmdPKwPwi", reinterpret_cast<void*>(static_cast<int (*)(const wchar_t*, wchar_t*, int)>(GetFileTypeViewerCmd))},
      {"_Z20GetFileTypeViewerCmdPKwPwib",
       reinterpret_cast<void*>(static_cast<int (*)(const wchar_t*, wchar_t*, int, bool)>(GetFileTypeViewerCmd))},
      {"_Z15GetRegistryBlobP6HKEY__PKwPhPj", reinterpret_cast<void*>(GetRegistryBlob)},
      {"_Z19LaunchDefaultViewerPKwb", reinterpret_cast<void*>(LaunchDefaultViewer)},
      {"_Z15SetRegistryBlobP6HKEY__PKwPKhj", reinterpret_cast<void*>(SetRegistryBlob)},
      {"_Z14SetRegistryStrP6HKEY__PKwS2_", reinterpret_cast<void*>(SetRegistryStr)},
  };
  for (const Export& e : exports) EXPECT_EQ(dlsym(RTLD_DEFAULT, e.name), e.function) << e.name;
  EXPECT_EQ(dlsym(RTLD_DEFAULT, "_Z11GetMonthStri"), nullptr);
  EXPECT_NE(GetMonthStr(0), nullptr);
}

}  // namespace
