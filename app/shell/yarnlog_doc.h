// CYarnlogDoc: the program's one document, reused for every file the instance shows.
#pragma once

#include "platform/mfc/document.h"

class CYarnlogDoc : public CDocument {
  VZ_DECLARE_DYNCREATE(CYarnlogDoc)
};
