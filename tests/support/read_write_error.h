// Test helper: the error number a body's CReadWriteException carried.
#pragma once

#include "platform/win/read_write_exception.h"

namespace testing_support {

// Runs body and returns the error number of the CReadWriteException it threw (deleting it), or -1 when none.
template <typename Body>
int ErrorOf(Body body) {
  try {
    body();
  } catch (CReadWriteException* e) {
    int error = e->GetError();
    e->Delete();
    return error;
  }
  return -1;
}

}  // namespace testing_support
