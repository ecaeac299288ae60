// The document's import of event files.
#include "app/shell/yarnlog_doc.h"

// This program has no import driver yet: nothing is imported.
int CYarnlogDoc::ImportFile(const wchar_t*, const wchar_t*) { return 0; }
