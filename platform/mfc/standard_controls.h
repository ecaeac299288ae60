// The built-in factories of the standard control classes a template names (private to the dialog files).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/control_factory.h"

namespace mfc_detail {
std::vector<std::pair<std::wstring, ControlFactory>> StandardControlFactories();
}  // namespace mfc_detail
