// The control library's self-registration: the keys it writes and removes, in sequences of calls, each
// over a registry of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/com/registry_text.h"
#include "platform/text/encoding.h"
#include "tests/presentation/showdeck_library.h"
#include "tests/support/user_folders.h"

namespace {

using showdeck_tests::ClassesKeys;
using showdeck_tests::LoadedLibrary;

// Paths below the classes root, written out here and not taken from the library, so an id changed
// in the library alone makes these tests fail.
const std::wstring kControlKey = L"CLSID\\{7CAC262E-875D-4DCB-ABA9-71A9313708FD}";
const std::wstring kPageKey = L"CLSID\\{850B1A1F-E2B6-4948-97A9-AA8184337359}";
const std::wstring kProgIdKey = L"KCXVIEWPRESENTATION.KCXViewPresentationCtrl.1";
const std::wstring kLibraryKey = L"TypeLib\\{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}";
const std::wstring kDispatchKey = L"Interface\\{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}";
const std::wstring kEventsKey = L"Interface\\{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}";
const std::wstring kInitialisingKey = L"Component Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}";
const std::wstring kScriptingKey = L"Component Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}";

// What the categories, once described, and the empty folders of the registry keep after removal.
const std::vector<std::wstring>& KeysLeftAfterRemoval() {
  // Built on the first call and kept until the program ends, so the case table can hold its
  // address.
  static const std::vector<std::wstring> keys = {L"CLSID", L"Component Categories", kInitialisingKey, kScriptingKey,
                                                 L"Interface", L"TypeLib"};
  return keys;
}

// The complete set after a registration: the 6 keys that outlast a removal, 12 for the control, 4
// for the property page and the ProgID, 3 for each of the two interfaces and 6 for the type
// library, 34 in all. The comparison is exact, so a key the library newly writes has to be added
// here as well as one it stops writing removed.
const std::vector<std::wstring>& RegisteredKeys() {
  static const std::vector<std::wstring> keys = [] {
    std::vector<std::wstring> all = KeysLeftAfterRemoval();
    // The empty entry stands for the control's key itself. Parents are listed along with their
    // subkeys because the registry's listing names every level.
    for (const wchar_t* below : {L"", L"\\Control", L"\\Implemented Categories",
                                 L"\\Implemented Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}",
                                 L"\\Implemented Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}", L"\\InprocServer32",
                                 L"\\MiscStatus", L"\\MiscStatus\\1", L"\\ProgID", L"\\ToolboxBitmap32", L"\\TypeLib",
                                 L"\\Version"})
      all.push_back(kControlKey + below);
    all.insert(all.end(), {kPageKey, kPageKey + L"\\InprocServer32", kProgIdKey, kProgIdKey + L"\\CLSID"});
    for (const std::wstring& key : {kDispatchKey, kEventsKey})
      all.insert(all.end(), {key, key + L"\\ProxyStubClsid32", key + L"\\TypeLib"});
    for (const wchar_t* below : {L"", L"\\1.0", L"\\1.0\\0", L"\\1.0\\0\\linux64", L"\\1.0\\FLAGS", L"\\1.0\\HELPDIR"})
      all.push_back(kLibraryKey + below);
    return all;
  }();
  return keys;
}

// Takes its list by value, so sorting leaves the shared static lists untouched. Sorted on both
// sides, the lists compare equal whatever order they were built or enumerated in, while a key
// missing, added or listed twice still shows.
std::vector<std::wstring> Sorted(std::vector<std::wstring> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

// The control library with its type library section renamed, so that its file keeps none.
std::string LibraryWithoutTypeLibrary(const testing_support::UserFolders& user) {
  const std::string copy = (user.Scratch().path() / "libShowdeck.so").string();
  // Given an output path, objcopy writes the copy and leaves the built library as it is. The
  // library's path is a string literal from the build, joined to its neighbours by the compiler,
  // and the single quotes keep a path with spaces one argument to the shell.
  const std::string command = "objcopy --rename-section .vz_typelib=.vz_elsewhere '" VZ_SHOWDECK_LIBRARY "' '" + copy + "'";
  // Any status but 0, for instance when objcopy is not installed, gives an empty path, which the
  // caller must check before loading.
  return std::system(command.c_str()) == 0 ? copy : std::string();
}

TEST(ShowdeckRegistration, SequencesOfCallsLeaveTheirKeys) {
  enum class Step { kRegister, kUnregister };
  struct Case {
    const char* name;
    bool withoutTypeLibrary;
    std::vector<std::pair<Step, HRESULT>> steps;
    const std::vector<std::wstring>* keys;  // null: none at all
  };
  // HRESULT_FROM_WIN32(2) is the "file not found" error: removing what is not registered fails,
  // yet changes no key, so "removed twice" ends with the same keys as one removal. Only a
  // registration leaves the categories behind; a removal alone creates nothing. Registering
  // without a type library must fail and leave no partial set of keys.
  const Case cases[] = {
      {"registered", false, {{Step::kRegister, S_OK}}, &RegisteredKeys()},
      {"registered twice", false, {{Step::kRegister, S_OK}, {Step::kRegister, S_OK}}, &RegisteredKeys()},
      {"registered and removed", false, {{Step::kRegister, S_OK}, {Step::kUnregister, S_OK}}, &KeysLeftAfterRemoval()},
      {"removed twice", false,
       {{Step::kRegister, S_OK}, {Step::kUnregister, S_OK}, {Step::kUnregister, HRESULT_FROM_WIN32(2)}},
       &KeysLeftAfterRemoval()},
      {"never registered", false, {{Step::kUnregister, HRESULT_FROM_WIN32(2)}}, nullptr},
      {"no type library", true, {{Step::kRegister, SELFREG_E_TYPELIB}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New for every case, so that "never registered" does not see the keys of the rows before it.
    // Being declared first it is destroyed last, after the library has been let go.
    testing_support::UserFolders user;
    const std::string path = c.withoutTypeLibrary ? LibraryWithoutTypeLibrary(user) : std::string(VZ_SHOWDECK_LIBRARY);
    // A failed ASSERT leaves the whole test function, so the cases after this one do not run
    // either.
    ASSERT_FALSE(path.empty()) << "objcopy made no copy";
    const LoadedLibrary library(path);
    ASSERT_TRUE(library.Loaded());
    const com::ThreadScope scope;
    for (const auto& [step, expected] : c.steps)
      EXPECT_EQ(step == Step::kRegister ? library.Register() : library.Unregister(), expected);
    // A null list expects an empty registry, which is stricter than the keys left after a removal.
    EXPECT_EQ(Sorted(ClassesKeys()), c.keys ? Sorted(*c.keys) : std::vector<std::wstring>());
  }
}

TEST(ShowdeckRegistration, NamesTheLibraryItsClassesAndTheirTypeLibrary) {
  testing_support::UserFolders user;
  const LoadedLibrary library(VZ_SHOWDECK_LIBRARY);
  const com::ThreadScope scope;
  ASSERT_EQ(library.Register(), S_OK);
  // The registered path must be that of the library itself, since this is the file COM loads for
  // the class; the help folder is the directory it lies in.
  const std::wstring file = showdeck_tests::kShowdeckPath;
  const std::wstring folder = std::filesystem::path(file).parent_path().wstring();
  // A null name reads the key's default value, any other the value of that name.
  struct Value {
    std::wstring key;
    const wchar_t* name;
    std::wstring text;
  };
  // The control and its ProgID must point at each other: the ProgID value under the class holds
  // the name, and the CLSID value under the name holds the class id. Ids stored as values are the
  // bare braced text, without the "CLSID\" or "TypeLib\" that the key constants carry.
  const Value values[] = {
      {kControlKey, nullptr, L"Showdeck Control"},
      {kControlKey + L"\\InprocServer32", nullptr, file},
      {kControlKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {kControlKey + L"\\ProgID", nullptr, kProgIdKey},
      {kControlKey + L"\\ToolboxBitmap32", nullptr, file + L", 1"},
      {kControlKey + L"\\MiscStatus", nullptr, L"0"},
      {kControlKey + L"\\MiscStatus\\1", nullptr, L"131473"},
      {kControlKey + L"\\TypeLib", nullptr, L"{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}"},
      {kControlKey + L"\\Version", nullptr, L"1.0"},
      {kProgIdKey, nullptr, L"Showdeck Control"},
      {kProgIdKey + L"\\CLSID", nullptr, L"{7CAC262E-875D-4DCB-ABA9-71A9313708FD}"},
      {kPageKey, nullptr, L"Showdeck Property Page"},
      {kPageKey + L"\\InprocServer32", nullptr, file},
      {kPageKey + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
      {kLibraryKey + L"\\1.0", nullptr, L"KCXViewPresentation ActiveX Control module"},
      {kLibraryKey + L"\\1.0\\0\\linux64", nullptr, file},
      {kLibraryKey + L"\\1.0\\FLAGS", nullptr, L"0"},
      {kLibraryKey + L"\\1.0\\HELPDIR", nullptr, folder},
      {kDispatchKey, nullptr, L"_DKCXViewPresentation"},
      {kEventsKey, nullptr, L"_DKCXViewPresentationEvents"},
      {kInitialisingKey, L"409", L"Safe for initialising from persistent data"},
      {kScriptingKey, L"409", L"Safe for scripting"},
  };
  // EXPECT and not ASSERT, so one run reports every wrong value with its key and name.
  for (const Value& value : values)
    EXPECT_EQ(com::ReadKeyText(value.key, value.name), value.text) << value.key << " " << (value.name ? value.name : L"");
  // The property page is the only class beside the control, and it has no ProgID of its own.
  EXPECT_FALSE(com::KeyExists(L"KCXVIEWPRESENTATION.KCXViewPresentationPropPage.1"));
  EXPECT_FALSE(com::KeyExists(kPageKey + L"\\ProgID"));
}

}  // namespace
