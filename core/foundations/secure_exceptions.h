// The exceptions of the library's guarded operations.
#pragma once

#include <exception>

namespace Secure {

// A position or a count beyond what the object holds. Thrown and caught by value: it carries no data.
class OverflowException : public std::exception {
 public:
  const char* what() const noexcept override { return "position or count out of range"; }
};

}  // namespace Secure
