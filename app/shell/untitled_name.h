// The name of a new document: one more than the highest "Untitled<n>.kcxp" any instance shows.
#pragma once

#include <vector>

#include "platform/win/cstring.h"

// shownPaths: the document paths the running instances show.
CString MakeUntitledName(const std::vector<CString>& shownPaths);
