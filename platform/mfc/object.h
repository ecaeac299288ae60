// CObject and CRuntimeClass: run-time class records that answer IsKindOf and create objects by class.
#pragma once

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;
  CObject* (*m_pfnCreateObject)();  // null when the class cannot be made by class

  // A new object of the class, or null when the class is not dynamically creatable.
  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  virtual ~CObject() = default;
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
};

#define RUNTIME_CLASS(name) (name::GetThisClass())

// In a class body: the class's record and its override. The matching VZ_IMPLEMENT_* goes in one .cpp.
#define VZ_DECLARE_DYNAMIC(name)                 \
 public:                                         \
  static const CRuntimeClass* GetThisClass();    \
  const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

#define VZ_DECLARE_DYNCREATE(name) \
  VZ_DECLARE_DYNAMIC(name)         \
  static CObject* CreateObject();

#define VZ_IMPLEMENT_DYNAMIC(name, base)                                          \
  const CRuntimeClass* name::GetThisClass() {                                     \
    static const CRuntimeClass record{#name, RUNTIME_CLASS(base), nullptr};       \
    return &record;                                                               \
  }

#define VZ_IMPLEMENT_DYNCREATE(name, base)                                        \
  CObject* name::CreateObject() { return new name; }                              \
  const CRuntimeClass* name::GetThisClass() {                                     \
    static const CRuntimeClass record{#name, RUNTIME_CLASS(base), &name::CreateObject}; \
    return &record;                                                               \
  }
