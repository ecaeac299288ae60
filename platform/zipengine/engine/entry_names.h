// Entry names as UTF-8, whatever the package's writer used, and the compression chosen for a name.
#pragma once

#include <string>
#include <string_view>

#include <zip.h>

namespace zipengine {

// The entry's stored name in UTF-8: a name marked as UTF-8 (or plain ASCII) as it is, any other as
// Windows-1252, the code page of the program's older packages. False when the entry has no name.
bool EntryName(zip_t* archive, zip_uint64_t index, std::string& name);

// Files of the common already-compressed kinds (pictures, archives) are stored: deflating them again
// costs time and gains nothing. Everything else is deflated.
bool StoredAsIs(std::string_view name);

}  // namespace zipengine
