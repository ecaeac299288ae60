// CGObjectStyle: a style whose type code is N and whose payload is one property set.
#pragma once

#include <cstdint>

#include "core/styles/object_style.h"

// Copies share the payload's pooled values. Style against style compares the base part, then the
// payloads; style against a property set compares the payloads only, flags and type aside.
template <class PropertySet, uint32_t N>
class CGObjectStyle : public CGBaseObjectStyle {
 public:
  CGObjectStyle() : CGBaseObjectStyle(N) {}
  explicit CGObjectStyle(const PropertySet& set) : CGBaseObjectStyle(N), m_PropertySet(set) {}
  CGObjectStyle(const CGObjectStyle& other) : CGBaseObjectStyle(other), m_PropertySet(other.m_PropertySet) {}
  ~CGObjectStyle() override = default;

  CGObjectStyle& operator=(const CGObjectStyle& other) {
    CGBaseObjectStyle::operator=(other);
    m_PropertySet = other.m_PropertySet;
    return *this;
  }

  const PropertySet& Get() const { return m_PropertySet; }
  const PropertySet& Set(const PropertySet& set) {
    m_PropertySet = set;
    return m_PropertySet;
  }

  // Styles of other kinds compare by the base rules.
  using CGBaseObjectStyle::operator==;
  using CGBaseObjectStyle::operator!=;
  using CGBaseObjectStyle::operator<;
  using CGBaseObjectStyle::operator>;
  using CGBaseObjectStyle::operator<=;
  using CGBaseObjectStyle::operator>=;

  bool operator==(const CGObjectStyle& other) const {
    return CGBaseObjectStyle::operator==(other) && m_PropertySet == other.m_PropertySet;
  }
  bool operator!=(const CGObjectStyle& other) const { return !(*this == other); }
  bool operator<(const CGObjectStyle& other) const {
    if (CGBaseObjectStyle::operator<(other)) return true;
    return CGBaseObjectStyle::operator==(other) && m_PropertySet < other.m_PropertySet;
  }
  bool operator>(const CGObjectStyle& other) const {
    if (CGBaseObjectStyle::operator>(other)) return true;
    return CGBaseObjectStyle::operator==(other) && m_PropertySet > other.m_PropertySet;
  }
  bool operator<=(const CGObjectStyle& other) const { return !(*this > other); }
  bool operator>=(const CGObjectStyle& other) const { return !(*this < other); }

  bool operator==(const PropertySet& set) const { return m_PropertySet == set; }
  bool operator!=(const PropertySet& set) const { return m_PropertySet != set; }
  bool operator<(const PropertySet& set) const { return m_PropertySet < set; }
  bool operator<=(const PropertySet& set) const { return m_PropertySet <= set; }
  bool operator>(const PropertySet& set) const { return m_PropertySet > set; }
  bool operator>=(const PropertySet& set) const { return m_PropertySet >= set; }

 protected:
  PropertySet m_PropertySet;
};
