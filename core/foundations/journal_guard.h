// Runs the body of a journal record so that a failing transfer abandons the record instead of leaving
// it half written or half read: the one catch every journaled class needs around its body.
#pragma once

#include <exception>

#include "core/foundations/kcx_object.h"
#include "platform/win/read_write_exception.h"

// body() answers whether it moved everything; false or a framework exception abandons the record the
// object has open and answers false.
template <typename Body>
bool JournalGuarded(cKCXobject& object, Body body) {
  try {
    if (body()) return true;
  } catch (const std::exception&) {
  } catch (CReadWriteException* e) {
    e->Delete();
  }
  object.abortRecord();
  return false;
}
