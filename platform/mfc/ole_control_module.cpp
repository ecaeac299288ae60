// The control library's module object and the file it was loaded from.
#include "platform/mfc/ole_control_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/text/encoding.h"

VZ_IMPLEMENT_DYNAMIC(COleControlModule, CWinApp)

namespace {
// The module's identity: one per copy of the framework, so two libraries never share one.
char g_moduleIdentity;
}  // namespace

COleControlModule::COleControlModule() : CWinApp(L"") { m_hInstance = reinterpret_cast<HINSTANCE>(&g_moduleIdentity); }

CString AfxGetModuleFilePath() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<const void*>(&g_moduleIdentity), &info) || !info.dli_fname) return CString();
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
  return error ? CString() : CString(text::FromUtf8(path.lexically_normal().string()));
}
