// In-process servers: objects of a class the registry names a library for, the paths and libraries that
// are refused, unloading, and calls through the object's dispatch interface.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/com/dispatch.h"
#include "platform/com/registry_text.h"
#include "platform/com/server_library.h"
#include "tests/support/user_folders.h"

namespace {

// Must equal the id in the fixture server's source, which turns other classes away, and the text
// in the key below. The first two bytes of the last field, 0x80 and 1, are written there as 8001.
constexpr com::ClassId kDoublerClass = {0x0D0B1E00, 0x1234, 0x4321, {0x80, 1, 2, 3, 4, 5, 6, 7}};
const std::wstring kDoublerServerKey = L"CLSID\\{0D0B1E00-1234-4321-8001-020304050607}\\InprocServer32";

// The null name selects the key's default value, where the server's path is kept.
void RegisterDoubler(const std::wstring& path) { ASSERT_TRUE(com::WriteKeyText(kDoublerServerKey, nullptr, &path)); }

bool ServerLoaded() {
  // RTLD_NOLOAD gives a handle only if the library is already loaded, so asking does not load it.
  // A handle obtained this way still adds a reference, and without the dlclose this probe would
  // itself keep the library in memory.
  void* handle = dlopen(VZ_COM_FIXTURE_SERVER, RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST(ServerLibrary, CreatesTheObjectFromTheRegisteredLibraryAndUnloadsItWhenNoneIsLeft) {
  testing_support::UserFolders user;
  const com::ThreadScope scope;
  // Joining the macro's text to an empty wide literal makes the whole path a wide string.
  RegisterDoubler(L"" VZ_COM_FIXTURE_SERVER);
  std::shared_ptr<com::Unknown> object;
  ASSERT_EQ(com::CreateInstance(kDoublerClass, object), S_OK);
  // Shares ownership with object, so the server's object lives until both pointers have let go.
  const auto doubler = std::dynamic_pointer_cast<com::Dispatch>(object);
  ASSERT_TRUE(doubler);

  std::vector<com::DISPID> ids;
  // The first name is the member and those after it are its parameters, matched without regard to
  // case. Twice has id 1, and number is its parameter at position 0.
  EXPECT_EQ(doubler->GetIDsOfNames({L"twice", L"NUMBER"}, ids), S_OK);
  EXPECT_EQ(ids, (std::vector<com::DISPID>{1, 0}));
  EXPECT_EQ(doubler->GetIDsOfNames({L"Twice", L"count"}, ids), DISP_E_UNKNOWNNAME);
  // Names that are known keep their ids even when the call as a whole fails; the unknown one is
  // marked in its place.
  EXPECT_EQ(ids, (std::vector<com::DISPID>{1, com::DISPID_UNKNOWN}));
  EXPECT_EQ(doubler->GetIDsOfNames({L"Thrice"}, ids), DISP_E_UNKNOWNNAME);

  com::Variant result;
  EXPECT_EQ(doubler->Invoke(1, com::DISPATCH_METHOD, {com::Variant::FromLong(21)}, &result), S_OK);
  EXPECT_EQ(result, com::Variant::FromLong(42));
  EXPECT_EQ(doubler->Invoke(2, com::DISPATCH_PROPERTYGET, {}, &result), S_OK);
  // The Live property reads the server's own count, which shows that one object was made and no
  // extra one is left over.
  EXPECT_EQ(result, com::Variant::FromLong(1));

  // Calls that do not fit the member never reach it.
  struct Misfit {
    com::DISPID id;
    WORD flags;
    std::vector<com::Variant> arguments;
    HRESULT expected;
  };
  // The checks cover an id that does not exist, a kind of call that the member does not offer, too
  // few or too many arguments, and an argument of the wrong type. The text "21" is not turned into
  // a number to make it fit.
  const Misfit misfits[] = {
      {9, com::DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
      {1, com::DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
      {2, com::DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
      {1, com::DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT},
      {1, com::DISPATCH_METHOD, {com::Variant::FromLong(1), com::Variant::FromLong(2)}, DISP_E_BADPARAMCOUNT},
      {1, com::DISPATCH_METHOD, {com::Variant::FromText(L"21")}, DISP_E_TYPEMISMATCH},
      {2, com::DISPATCH_PROPERTYPUT, {com::Variant::FromBool(true)}, DISP_E_TYPEMISMATCH},
  };
  for (const Misfit& misfit : misfits) {
    // Set anew for each call, so a result written by any one of them is noticed.
    result = com::Variant::FromText(L"untouched");
    EXPECT_EQ(doubler->Invoke(misfit.id, misfit.flags, misfit.arguments, &result), misfit.expected) << misfit.id;
    EXPECT_EQ(result.Text(), L"untouched");
  }

  // The library stays while one of its objects lives.
  CoFreeUnusedLibraries();
  EXPECT_TRUE(ServerLoaded());
  object.reset();
  // Cleared so that the 1 read below must come from this call and not from the earlier one.
  result = com::Variant();
  doubler->Invoke(2, com::DISPATCH_PROPERTYGET, {}, &result);
  EXPECT_EQ(result.Long(), 1);
  const_cast<std::shared_ptr<com::Dispatch>&>(doubler).reset();
  // With its last object gone the server answers that it may be unloaded, and this call acts on
  // that answer.
  CoFreeUnusedLibraries();
  EXPECT_FALSE(ServerLoaded());
  // Asked again, it loads again.
  ASSERT_EQ(com::CreateInstance(kDoublerClass, object), S_OK);
  EXPECT_TRUE(ServerLoaded());
  // The object has to go before the libraries are freed, or the server would stay loaded into the
  // next test.
  object.reset();
  CoFreeUnusedLibraries();
}

TEST(ServerLibrary, RefusesPathsThatAreNotAbsoluteAndLibrariesThatServeNothing) {
  testing_support::UserFolders user;
  const com::ThreadScope scope;
  std::shared_ptr<com::Unknown> object;
  // The class has no server key in this test's registry, although the test before wrote one and
  // did not remove it.
  EXPECT_EQ(com::CreateInstance(kDoublerClass, object), REGDB_E_CLASSNOTREG);
  struct Case {
    std::wstring path;
    HRESULT expected;
  };
  // An empty or relative path counts as no registration at all, so the loader's search path is not
  // used. An absolute path is tried, and a missing file or a library without the entry points is
  // reported as a library error.
  const Case cases[] = {
      {L"", REGDB_E_CLASSNOTREG},
      {L"libcom_fixture_server.so", REGDB_E_CLASSNOTREG},
      {L"./libcom_fixture_server.so", REGDB_E_CLASSNOTREG},
      {L"/no/such/libShowdeck.so", CO_E_ERRORINDLL},
      {L"" VZ_COM_FIXTURE_PLAIN, CO_E_ERRORINDLL},
  };
  for (const Case& c : cases) {
    RegisterDoubler(c.path);
    EXPECT_EQ(com::CreateInstance(kDoublerClass, object), c.expected) << c.path;
    EXPECT_EQ(object, nullptr);
  }
  // A library that serves other classes only.
  RegisterDoubler(L"" VZ_COM_FIXTURE_SERVER);
  const std::wstring otherKey = L"CLSID\\{0D0B1E00-1234-4321-8001-020304050608}\\InprocServer32";
  const std::wstring server = L"" VZ_COM_FIXTURE_SERVER;
  ASSERT_TRUE(com::WriteKeyText(otherKey, nullptr, &server));
  com::ClassId other = kDoublerClass;
  // Changes the last byte from 7 to 8 to match the key written above. The library loads, and its
  // own refusal of the id reaches the caller unchanged.
  other.data4[7] = 8;
  EXPECT_EQ(com::CreateInstance(other, object), CLASS_E_CLASSNOTAVAILABLE);
  CoFreeUnusedLibraries();
}

TEST(ServerLibrary, NamesTheLibraryFileAsThePlatformDoes) {
  // The directory is kept, the extension is dropped, and lib and .so go around the last part of
  // the path. A name with no extension is treated the same way.
  const std::pair<const wchar_t*, const wchar_t*> names[] = {
      {L"Showdeck.ocx", L"libShowdeck.so"},
      {L"/opt/kestrane/Showdeck.ocx", L"/opt/kestrane/libShowdeck.so"},
      {L"Slidehook.dll", L"libSlidehook.so"},
      {L"Showdeck", L"libShowdeck.so"},
  };
  for (const auto& [windows, platform] : names) EXPECT_EQ(com::ServerLibraryFileName(windows), platform);
}

}  // namespace
