// InstanceWindowInfo: one running instance's main window found on the instance bus, with the path of
// the document it shows.
#pragma once

#include "platform/proc/instance_bus.h"
#include "platform/win/types.h"

// Another instance's main window, named by its process on the instance bus; a null one names none.
using InstanceWindow = proc::BusPeer;

struct InstanceWindowInfo {
  InstanceWindow m_hWnd;
  wchar_t m_szPath[MAX_PATH] = {};
};
