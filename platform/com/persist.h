// Persistence of an embedded object's properties: by name through the host's property bag, or as
// the bytes of a stream the host keeps for it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/com/com_error.h"
#include "platform/com/variant.h"

namespace com {

// The host's bag of named values.
class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  // S_OK with the value; E_INVALIDARG when the bag holds none of that name.
  virtual HRESULT Read(const std::wstring& name, Variant& value) = 0;
  virtual HRESULT Write(const std::wstring& name, const Variant& value) = 0;
};

// The object's side, which a host reaches by casting the object it created.
class PersistProperties {
 public:
  virtual ~PersistProperties() = default;
  // The object's properties from the bag; a value the bag lacks takes its default.
  virtual HRESULT Load(PropertyBag& bag) = 0;
  virtual HRESULT Save(PropertyBag& bag) = 0;
  // E_FAIL when the stream does not read: the object then holds the defaults of a load without values.
  virtual HRESULT LoadStream(std::span<const uint8_t> stream) = 0;
  virtual HRESULT SaveStream(std::string& stream) = 0;
};

}  // namespace com
