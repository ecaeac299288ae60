// CStandInDialog: a modal dialog whose window is not built yet; one replaceable function answers it.
#pragma once

#include <functional>

#include "platform/win/types.h"

class CStandInDialog;

// Gets the dialog's template id and the dialog (to read and fill its members) and answers what DoModal
// returns. Unset, as in the product, every stand-in is cancelled.
using StandInAnswer = std::function<INT_PTR(UINT templateId, CStandInDialog& dialog)>;
void SetStandInAnswer(StandInAnswer answer);

class CStandInDialog {
 public:
  explicit CStandInDialog(UINT templateId) : m_nTemplateId(templateId) {}
  virtual ~CStandInDialog() = default;
  CStandInDialog(const CStandInDialog&) = delete;
  CStandInDialog& operator=(const CStandInDialog&) = delete;

  // Shows no window: the answer function's result, IDCANCEL without one.
  INT_PTR DoModal();
  UINT GetTemplateId() const { return m_nTemplateId; }

 private:
  UINT m_nTemplateId;
};
