// Where a finished PDF goes: the active profile says a folder and file, or the user is asked for one;
// the profile may then open it in the desktop's viewer.
#pragma once

#include <string>

#include "platform/pdfprinter/profile_store.h"

namespace pdfprinter {

// Writes the bytes (atomically) where the active profile of store sends them: folder option 103 and
// file option 104 when option 101 is 1, else a file the user chooses in the save dialog, proposed as
// the document's name. Opens it with the desktop's viewer when option 41 is 1. False when nothing was
// written: no file chosen, or the file could not be written.
bool DeliverPdf(const std::string& bytes, const std::wstring& documentName, const ProfileStore& store);

}  // namespace pdfprinter
