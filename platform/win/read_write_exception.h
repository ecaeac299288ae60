// CReadWriteException: the one failure of every file and stream transfer, carrying the C runtime's errno.
#pragma once

#include "platform/win/exception.h"

// Always allocated with new and thrown as a pointer; the catcher calls Delete().
class CReadWriteException : public CException {
 public:
  explicit CReadWriteException(int error) : error_(error) {}
  ~CReadWriteException() override = default;

  int GetError() const { return error_; }

  // The C runtime's message for the error number, cut to the capacity; always true.
  bool GetErrorMessage(wchar_t* buffer, UINT capacity, UINT* helpContext = nullptr) const override;

  // Shows that message in a box without owner, captioned "Error".
  int ReportError(UINT boxType = 0, UINT messageId = 0) const override;

 private:
  int error_;
};

// Throws a new CReadWriteException with errno, or with fallback when errno is 0 (a short transfer at the
// end of a file sets none, and an error number of 0 would read as success).
[[noreturn]] void ThrowReadWriteError(int fallback);
