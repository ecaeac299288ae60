// Answering the hosts' file-kind questions with a document file object of the full schema.
#include "core/docio/file_kind_entry.h"

#include <exception>

#include "core/schema/kcx_data_file.h"

namespace {

// Nothing may leave a plain export: a file object that cannot even be built answers no.
int Check(const wchar_t* path, bool (CKCXDataFile::*check)(const wchar_t*)) {
  try {
    CKCXDataFile file(2);
    return (file.*check)(path) ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

int IsValidKCXBFile(const wchar_t* path) { return Check(path, &CKCXDataFile::IsValidBFile); }

int IsValidKCXPFile(const wchar_t* path) { return Check(path, &CKCXDataFile::IsValidPFile); }
