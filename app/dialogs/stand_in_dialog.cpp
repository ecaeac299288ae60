// The answer function of the stand-in dialogs.
#include "app/dialogs/stand_in_dialog.h"

#include <utility>

#include "platform/ui/message_box.h"

namespace {

StandInAnswer& Answer() {
  static StandInAnswer answer;
  return answer;
}

}  // namespace

void SetStandInAnswer(StandInAnswer answer) { Answer() = std::move(answer); }

INT_PTR CStandInDialog::DoModal() { return Answer() ? Answer()(m_nTemplateId, *this) : IDCANCEL; }
