// The pooled shadow bags of annotations and bar events, and the shadow and flag shape bag of flag events.
#pragma once

#include <cstdint>

#include "core/foundations/journal_types.h"
#include "core/styles/pools.h"

class Stream;
class cKCXobject;

// Record, little-endian, no header: shadow presence byte [+ CShadow record].
class CGAnnotationProperties {
 public:
  CGAnnotationProperties() = default;
  CGAnnotationProperties(const CGAnnotationProperties& other) = default;
  CGAnnotationProperties& operator=(const CGAnnotationProperties& other) = default;
  virtual ~CGAnnotationProperties() = default;

  // Null empties; a shadow is shared with an equal pooled one. Needs the started library.
  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;

  // By shadow identity (CompareShadowIDs): a shadow without offset equals none.
  bool operator==(const CGAnnotationProperties& other) const;
  bool operator!=(const CGAnnotationProperties& other) const { return !(*this == other); }
  bool operator<(const CGAnnotationProperties& other) const;
  bool operator>(const CGAnnotationProperties& other) const { return other < *this; }
  bool operator<=(const CGAnnotationProperties& other) const { return !(*this > other); }
  bool operator>=(const CGAnnotationProperties& other) const { return !(*this < other); }

  // Byte counts. Reading builds a fresh bag and assigns it only when the whole record was read; a short
  // transfer throws CReadWriteException.
  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  // The record on the journal stream inside the owner's open record; false when the transfer fails.
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

 protected:
  CShadowID m_Shadow;
};

// Record, little-endian, no header:
//   reserved presence byte (written 0) [+ 4 reserved bytes, skipped on reading], shadow presence byte
//   [+ CShadow record].
class CGEventProperties {
 public:
  CGEventProperties() = default;
  CGEventProperties(const CGEventProperties& other) = default;
  CGEventProperties& operator=(const CGEventProperties& other) = default;
  virtual ~CGEventProperties() { CGEventProperties::Clear(); }

  virtual void SetShadow(const CShadow* shadow);
  virtual const CShadow* GetShadow() const;
  // Releases the shadow.
  virtual void Clear();

  bool operator==(const CGEventProperties& other) const;
  bool operator!=(const CGEventProperties& other) const { return !(*this == other); }
  bool operator<(const CGEventProperties& other) const;
  bool operator>(const CGEventProperties& other) const { return other < *this; }
  bool operator<=(const CGEventProperties& other) const { return !(*this > other); }
  bool operator>=(const CGEventProperties& other) const { return !(*this < other); }

  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  // Shared with conversions between bar and flag event looks.
  const CShadowID& ShadowID() const { return m_Shadow; }
  void SetShadowID(const CShadowID& id) { m_Shadow = id; }

 private:
  CShadowID m_Shadow;
};

// Record, little-endian, no header:
//   two reserved presence bytes (written 0), each [+ 4 reserved bytes, skipped on reading], shadow
//   presence byte [+ CShadow record], shape presence byte [+ CFlagEventShape record].
class CGFlagEventProperties {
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

  // The shape identifier first, then the shadow.
  bool operator==(const CGFlagEventProperties& other) const;
  bool operator!=(const CGFlagEventProperties& other) const { return !(*this == other); }
  bool operator<(const CGFlagEventProperties& other) const;
  bool operator>(const CGFlagEventProperties& other) const { return other < *this; }
  bool operator<=(const CGFlagEventProperties& other) const { return !(*this > other); }
  bool operator>=(const CGFlagEventProperties& other) const { return !(*this < other); }

  uint64_t Read(Stream* stream);
  uint64_t Write(Stream* stream) const;
  bool jread(cKCXobject& owner, JOURNAL_OPERATIONS& op);
  bool jwrite(cKCXobject& owner, JOURNAL_OPERATIONS op) const;

  const CShadowID& ShadowID() const { return m_Shadow; }
  void SetShadowID(const CShadowID& id) { m_Shadow = id; }

 private:
  CShadowID m_Shadow;
  CFlagShapeID m_Shape;
};
