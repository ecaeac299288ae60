// The document's run-time class.
#include "app/shell/yarnlog_doc.h"

VZ_IMPLEMENT_DYNCREATE(CYarnlogDoc, CDocument)
