// The component layer: per-thread use, and creating objects of the classes registered in the process.
#include <gtest/gtest.h>

#include <thread>

#include "platform/com/class_registry.h"

namespace {

constexpr com::ClassId kClass = {0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};

struct Thing : com::Unknown {
  explicit Thing(int n) : m_n(n) {}
  // Tells which factory made the object, so a refused second registration can be told from one
  // that replaced the first.
  int m_n;
};

HRESULT Create(std::shared_ptr<com::Unknown>& object) { return com::CreateInstance(kClass, object); }

TEST(ClassRegistry, CreatesRegisteredClassesOnThreadsThatUseTheLayer) {
  // Starts out non-null to show that a failed creation clears the caller's pointer.
  std::shared_ptr<com::Unknown> object = std::make_shared<Thing>(0);
  EXPECT_EQ(Create(object), CO_E_NOTINITIALIZED);
  EXPECT_EQ(object, nullptr);

  EXPECT_EQ(com::Initialize(), S_OK);
  // S_FALSE still counts as a use and needs an Uninitialize of its own.
  EXPECT_EQ(com::Initialize(), S_FALSE);
  EXPECT_EQ(Create(object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(com::RegisterClassObject(kClass, [] { return std::make_shared<Thing>(1); }), S_OK);
  EXPECT_EQ(com::RegisterClassObject(kClass, [] { return std::make_shared<Thing>(2); }), CO_E_OBJISREG);
  ASSERT_EQ(Create(object), S_OK);
  EXPECT_EQ(std::dynamic_pointer_cast<Thing>(object)->m_n, 1);

  // Another thread has not initialised the layer for itself.
  HRESULT elsewhere = S_OK;
  std::thread([&] {
    std::shared_ptr<com::Unknown> other;
    elsewhere = Create(other);
  }).join();
  EXPECT_EQ(elsewhere, CO_E_NOTINITIALIZED);

  // The nested use ends first; the layer stays in use until the outer one ends.
  com::Uninitialize();
  EXPECT_EQ(Create(object), S_OK);
  com::Uninitialize();
  EXPECT_EQ(Create(object), CO_E_NOTINITIALIZED);

  // Brings the layer back into use until the test ends. The class is then revoked, since a second
  // registration under the same id would be refused.
  const com::ThreadScope scope;
  com::RevokeClassObject(kClass);
  EXPECT_EQ(Create(object), REGDB_E_CLASSNOTREG);
  // A factory that gives no object becomes an error, not a success with a null pointer.
  com::RegisterClassObject(kClass, [] { return std::shared_ptr<com::Unknown>(); });
  EXPECT_EQ(Create(object), E_FAIL);
  com::RevokeClassObject(kClass);
}

TEST(ClassRegistry, AFactoryErrorReachesTheCreator) {
  const com::ThreadScope scope;
  // The return type is written out because a lambda that just throws would otherwise be deduced to
  // return void.
  com::RegisterClassObject(kClass, []() -> std::shared_ptr<com::Unknown> { throw com::Error(E_NOTIMPL, L"Not here"); });
  std::shared_ptr<com::Unknown> object;
  try {
    // The error arrives as an exception and not as a result code, so reaching the next line is
    // itself the failure.
    Create(object);
    ADD_FAILURE() << "no error";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Result(), E_NOTIMPL);
    EXPECT_EQ(error.ErrorMessage(), L"Not here");
  }
  // Registrations outlast the scope's thread use, so the class is taken out again for whatever
  // runs next.
  com::RevokeClassObject(kClass);
}

}  // namespace
