// cKCXtoggleView: the journal record of a page switch or a chart selection, so that undo and redo come
// back to the page and the chart an edit was made on.
#pragma once

#include <cstdint>

#include "core/foundations/kcx_object.h"

class cKCXtoggleView : public cKCXobject {
 public:
  cKCXtoggleView() : cKCXobject(KcxTypes::KCX_cKCXtoggleView, true) {}

  // The page (4 bytes) then the chart (4 bytes). Without a journal nothing is written and the answer is
  // still true.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  // Reads both fields of the record the walker opened; true.
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"cKCXtoggleView"; }

  int32_t m_nPage = 0;   // the frame's page, 0 to 3; 4 before any page was shown
  int32_t m_nChart = 0;  // the document's current chart; 0 for none
};
