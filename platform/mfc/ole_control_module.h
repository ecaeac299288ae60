// COleControlModule: the module object of a control library loaded into a host: the framework's
// start-up and exit for the library, with no message loop of its own.
#pragma once

#include "platform/mfc/win_app.h"

class COleControlModule : public CWinApp {
  VZ_DECLARE_DYNAMIC(COleControlModule)

 public:
  // The library's resources are registered under its own module handle, which becomes m_hInstance.
  COleControlModule();
};

// Runs the module's InitInstance for the library's lifetime in the host, and its ExitInstance when the
// library is unloaded: a library defines one right after its module object.
class COleControlModuleLifetime {
 public:
  explicit COleControlModuleLifetime(COleControlModule& module) : m_module(module) { m_module.InitInstance(); }
  ~COleControlModuleLifetime() { m_module.ExitInstance(); }
  COleControlModuleLifetime(const COleControlModuleLifetime&) = delete;
  COleControlModuleLifetime& operator=(const COleControlModuleLifetime&) = delete;

 private:
  COleControlModule& m_module;
};

// The file that holds this copy of the framework: a library's own file inside a library that carries
// the framework, the program's file inside a program. Empty when it cannot be told.
CString AfxGetModuleFilePath();
