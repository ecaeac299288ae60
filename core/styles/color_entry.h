// A pooled colour as an entry of a theme's colour list, where 0xFFFFFFFF stands for "no colour", and back.
#pragma once

#include "platform/win/types.h"

inline constexpr COLORREF kNoColorEntry = 0xFFFFFFFF;

// The colour, or kNoColorEntry for none.
inline COLORREF PtrToClr(const COLORREF* color) { return color ? *color : kNoColorEntry; }
// Null for kNoColorEntry, else the entry itself.
inline const COLORREF* ClrToPtr(const COLORREF& entry) { return entry == kNoColorEntry ? nullptr : &entry; }
