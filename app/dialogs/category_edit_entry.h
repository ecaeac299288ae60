// CategoryEditEntry: one category in the Edit Category Names dialog.
#pragma once

#include <string>

#include "core/events/event.h"

// An entry the user added has an empty identifier.
struct CategoryEditEntry {
  CCategoryID category;
  std::wstring name;
  bool deleted = false;
  bool nameChanged = false;
};
