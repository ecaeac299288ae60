// Looks at the toolkit's event queue and the posted calls without dispatching them.
#include "platform/mfc/waiting_messages.h"

#include <wx/app.h>
#include <wx/evtloop.h>

bool AfxHasWaitingMessages() {
  if (wxTheApp && wxTheApp->HasPendingEvents()) return true;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  return loop && loop->Pending();
}
