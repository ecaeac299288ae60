// Folders and files made below an open target folder without following a symbolic link at or below it,
// so that a link planted in the target never redirects a write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zipengine {

// The folders and the file name of a path below the target, each a plain component (not empty, "."
// or ".."); false when the relative path is not that.
bool SplitBelowTarget(std::string_view relative, std::vector<std::string>& components);

// What lies at the components now: nothing (or only some of the folders), a path that could be
// written (folders, then a regular file or nothing), or something in the way (a link or special file).
enum class PathState { kFree, kFileExists, kBlocked };
PathState InspectBelow(int targetFolder, const std::vector<std::string>& components);

// The folders made (mode 0777 less the umask) and opened one by one without following links; the file
// opened for writing without following a link, created or (when replace) truncated. -1 on failure.
int OpenFileBelow(int targetFolder, const std::vector<std::string>& components, bool replace);

}  // namespace zipengine
