// The boundary of yarnlog's exports: no exception crosses the plain C interface.
#pragma once

#include <exception>

#include "platform/win/read_write_exception.h"

namespace yarnlog {

// The export's result, or -1 when anything was thrown on the way.
template <class F>
int Guarded(F&& body) noexcept {
  try {
    return body();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  return -1;
}

}  // namespace yarnlog
