// The loads' and merges' handling of the chart objects' optional values: a getter answers null when
// the object has no value of its own.
#pragma once

#include <cstdint>
#include <type_traits>

#include "core/devices/font_helpers.h"
#include "core/styles/fill_style.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "platform/win/logfont.h"

namespace bundle_values {

// The character set a face chosen in the dialog takes: the system's default one.
inline constexpr uint8_t kDefaultCharSet = 1;

// A present value is copied; an absent one leaves the target as it was. Numbers convert between
// signed and unsigned and enumerations of the same width; a pen copies style and width, a fill is
// assigned as a fill, a font copied whole.
template <class Target, class Source>
  requires(std::is_arithmetic_v<Target> || std::is_enum_v<Target>)
void AssignIfPresent(Target& target, const Source* source) {
  if (!source) return;
  if constexpr (std::is_same_v<Target, Source>) {
    target = *source;
  } else {
    static_assert(sizeof(Target) == sizeof(Source) || std::is_same_v<Target, uint8_t>);
    target = static_cast<Target>(*source);
  }
}

inline void AssignIfPresent(CPenStyle& target, const CPenStyle* source) {
  if (!source) return;
  target.m_nStyle = source->m_nStyle;
  target.m_dWidth = source->m_dWidth;
}

inline void AssignIfPresent(CFillStyle& target, const CFillStyle* source) {
  if (source) target = *source;
}

inline void AssignIfPresent(LOGFONTW& target, const LOGFONTW* source) {
  if (!source) return;
  LOGFONTW* to = &target;
  LOGFONTW* from = const_cast<LOGFONTW*>(source);
  CopyFont(&to, &from);
}

// A valid item's bundle value into the working copy of an object's value; answers whether the item was
// valid, so a composite value is set back only when one of its items was. Numbers convert between
// signed and unsigned of one width.
template <class Target, class Source>
bool AssignIfChanged(Target& target, const Source& value, bool valid) {
  if (!valid) return false;
  target = static_cast<Target>(value);
  return true;
}

// The side a shadow falls on; 0 without a shadow.
inline DIRECTION ShadowDirection(const CShadow* shadow) { return shadow ? shadow->GetDirection() : DIR_NONE; }

// Both absent: the flag stays. One absent, or both present and different: the flag is cleared. Values
// compare with ==, so a NaN differs from everything, itself included.
template <class A, class B>
void ClearIfDifferent(uint8_t& flag, const A* a, const B* b) {
  if (!a && !b) return;
  if (!a || !b || !(*a == *b)) flag = 0;
}

}  // namespace bundle_values
