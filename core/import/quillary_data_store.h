// The sister product's data store, as the export preview uses it: a component of the sister product,
// created by its class identifier through the component layer. Every operation may raise com::Error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/class_registry.h"
#include "platform/com/variant.h"

namespace import::qly {

// The data store's class. No component of this system registers it: the sister product runs on
// another platform, so on this one a store is present only where a host registers one.
inline constexpr com::ClassId kDataStoreClassId = {
    0xca348509, 0x5bfd, 0x470d, {0x81, 0x74, 0x98, 0x7a, 0x16, 0xde, 0x8e, 0x7a}};

// Object kinds of the store that the preview asks for.
enum ObjectKind : int32_t {
  kCase = 2,
  kKeyfact = 7,  // the dated record; also the kind a field definition lists when keyfacts use it
  kAnnotation = 10,
  kIssue = 14,
  kCharacter = 15,
  kFieldDefinition = 19,
  kFieldUse = 21,  // a field definition's objects, whose texts name the kinds that use it
  kCustomValue = 22,
};

class Object;

class Enumerator {
 public:
  virtual ~Enumerator() = default;
  // Null after the last object.
  virtual std::shared_ptr<Object> Next() = 0;
};

// Any object of the store; each kind answers the operations that belong to it.
class Object {
 public:
  virtual ~Object() = default;

  // The case and content objects: an object by kind and identifier, null when there is none.
  virtual std::shared_ptr<Object> ObjectByKind(int32_t kind, const std::wstring& id) = 0;
  // The case and field definitions: their objects of a kind.
  virtual std::unique_ptr<Enumerator> EnumObjects(int32_t kind, int32_t first, int32_t flags) = 0;
  // Keyfact entries: their related objects of a kind (issues, characters, custom values).
  virtual std::unique_ptr<Enumerator> EnumRelated(int32_t kind, int32_t first, int32_t flags) = 0;

  // Field definitions.
  virtual std::wstring KeyName() = 0;
  virtual std::wstring Label() = 0;
  virtual std::wstring TypeName() = 0;

  // Keyfacts; the flags are -1 for true and 0 for false.
  virtual std::wstring Title(const std::wstring& unused) = 0;
  virtual int32_t StartFlag() = 0;
  virtual com::DATE StartDate() = 0;
  virtual int32_t EndFlag() = 0;
  virtual com::DATE EndDate() = 0;
  virtual std::wstring Description() = 0;
  virtual int32_t UndisputedFlag() = 0;
  virtual std::wstring Identifier() = 0;  // keyfacts and keyfact entries

  // Field uses, issues and characters.
  virtual std::wstring Text() = 0;
  // Content objects and custom values.
  virtual std::wstring Name() = 0;
  // Custom values.
  virtual com::Variant Value() = 0;
  // Content objects and annotations: appends the object's link to the stream, as text in the ANSI code
  // page.
  virtual void WriteLink(std::string& stream) = 0;
};

class Repository {
 public:
  virtual ~Repository() = default;
  // 1 when connected.
  virtual int32_t State() = 0;
  virtual void Connect() = 0;
  virtual std::wstring AttachSession(const std::wstring& sessionId, const std::wstring* none) = 0;
  virtual std::shared_ptr<Object> ObjectByKind(int32_t kind, const std::wstring& id) = 0;
};

class DataStore : public com::Unknown {
 public:
  // Null when the store knows no repository of that name.
  virtual std::shared_ptr<Repository> OpenRepository(const std::wstring& name, int32_t flags) = 0;
};

}  // namespace import::qly
