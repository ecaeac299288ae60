// The built-in factories of the standard and common control classes a template names (private to the
// dialog files).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/control_factory.h"

namespace mfc_detail {
std::vector<std::pair<std::wstring, ControlFactory>> StandardControlFactories();
// "SysListView32" and "SysTabControl32", made as the framework's wrappers.
std::vector<std::pair<std::wstring, ControlFactory>> CommonControlFactories();
}  // namespace mfc_detail
