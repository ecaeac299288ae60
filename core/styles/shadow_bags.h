// The pooled shadow bags of annotations and bar events, and the shadow and flag shape bag of flag events.
#pragma once

#include <cstdint>

#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"
#include "core/styles/stored_members.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header: shadow presence byte [+ CShadow record]. Compared by shadow
// identity (CompareShadowIDs): a shadow without offset equals none.
class CGAnnotationProperties : public CStoredMembers<CGAnnotationProperties> {
 public:
  CGAnnotationProperties() = default;
  CGAnnotationProperties(const CGAnnotationProperties& other) = default;
  CGAnnotationProperties& operator=(const CGAnnotationProperties& other) = default;
  virtual ~CGAnnotationProperties() = default;

  // Null empties; a shadow is shared with an equal pooled one. Needs the started library.
  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;

 protected:
  friend struct members::Table<CGAnnotationProperties>;

  CShadowID m_Shadow;
};

// Record, little-endian, no header:
//   reserved presence byte (written 0) [+ 4 reserved bytes, skipped on reading], shadow presence byte
//   [+ CShadow record]. Compared as the annotation bag.
class CGEventProperties : public CStoredMembers<CGEventProperties> {
 public:
  CGEventProperties() = default;
  CGEventProperties(const CGEventProperties& other) = default;
  CGEventProperties& operator=(const CGEventProperties& other) = default;
  virtual ~CGEventProperties() { CGEventProperties::Clear(); }

  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;
  // Releases the shadow.
  virtual void Clear();

  // Shared with conversions between bar and flag event looks.
  const CShadowID& ShadowID() const { return m_Shadow; }
  void SetShadowID(const CShadowID& id) { m_Shadow = id; }

 private:
  friend struct members::Table<CGEventProperties>;

  CShadowID m_Shadow;
};

// Record, little-endian, no header:
//   two reserved presence bytes (written 0), each [+ 4 reserved bytes, skipped on reading], shadow
//   presence byte [+ CShadow record], shape presence byte [+ CFlagEventShape record].
// Compared: the shape identifier, then the shadow as the annotation bag.
class CGFlagEventProperties : public CStoredMembers<CGFlagEventProperties> {
 public:
  CGFlagEventProperties() = default;
  CGFlagEventProperties(const CGFlagEventProperties& other) = default;
  CGFlagEventProperties& operator=(const CGFlagEventProperties& other) = default;
  virtual ~CGFlagEventProperties() = default;

  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;
  virtual void SetShape(const CFlagEventShape* shape);
  virtual const CFlagEventShape* GetShape() const;
  // Releases the shadow, then the shape.
  virtual void Clear();

  const CShadowID& ShadowID() const { return m_Shadow; }
  void SetShadowID(const CShadowID& id) { m_Shadow = id; }

 private:
  friend struct members::Table<CGFlagEventProperties>;

  CShadowID m_Shadow;
  CFlagShapeID m_Shape;
};

// Instantiated beside the member lists, in shadow_bags.cpp.
extern template class CStoredMembers<CGAnnotationProperties>;
extern template class CStoredMembers<CGEventProperties>;
extern template class CStoredMembers<CGFlagEventProperties>;
