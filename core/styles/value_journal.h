// Moving an appearance value's stream record through the undo journal inside its owner's open record.
#pragma once

#include <exception>

#include "core/foundations/kcx_object.h"
#include "platform/win/exception.h"

// Runs transfer(journal) on the process-wide journal at its current position; the value opens no record
// of its own. A failure of the transfer (no journal or no open record, a short body) is caught and gives
// false, the framework's exception deleted; the owner then abandons its record.
template <typename Transfer>
bool JournalValueTransfer(Transfer transfer) {
  try {
    transfer(cKCXobject::journal());
  } catch (CException* e) {
    e->Delete();
    return false;
  } catch (const std::exception&) {
    return false;
  }
  return true;
}
