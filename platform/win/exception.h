// CException: the heap-allocated exception base that components throw as a pointer and catchers Delete().
#pragma once

#include "platform/win/types.h"

class CException {
 public:
  virtual ~CException() = default;

  // Writes the message, cut to capacity units including the terminating zero; false when there is none.
  virtual bool GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext = nullptr) const;

  // Shows the message through the message-box service; returns the box's answer.
  virtual int ReportError(UINT boxType = 0, UINT messageId = 0) const;

  // Frees an exception that was thrown as a pointer.
  void Delete() { delete this; }
};
