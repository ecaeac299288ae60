// CKCXViewPresentationApp: the presentation control library's one module object.
#pragma once

#include "platform/mfc/ole_control_module.h"

class CKCXViewPresentationApp : public COleControlModule {
 public:
  // Registers the module's strings and pictures under its own handle.
  CKCXViewPresentationApp();
  // Withdraws them before the library's tables go with it.
  ~CKCXViewPresentationApp() override;
};

// The module object, built when the library is loaded.
CKCXViewPresentationApp& ShowdeckApp();
