// The mark of the functions each deliverable exports: seen outside a shared library that links the
// utility library, yet bound to the library's own copy inside it, so no other copy interposes.
#pragma once

#define VZ_UTILITY_EXPORT __attribute__((visibility("protected")))
