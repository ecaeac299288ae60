// Type libraries: reading the table, and registering, finding and removing a library in the registry.
#include <gtest/gtest.h>

#include <string>

#include "platform/com/registry_text.h"
#include "platform/com/type_library.h"
#include "tests/support/user_folders.h"

// The suite's own file keeps this table, as a component file keeps its type library.
[[gnu::used, gnu::section(".vz_typelib")]] extern const char kSuiteTypeLibrary[] =
    "VZTYPELIB 1\n"
    "library\t{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}\t1.0\tTESTLib\tTest module\tTest.hlp\n"
    "interface\t{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}\t_DTest\tDispatch interface\n"
    "property\t1\tShown\tbool\n"
    "method\t2\tName\tbstr\tlong index\n"
    "method\t3\tFind\tlong\tbstr text\tlong from\n"
    "events\t{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}\t_DTestEvents\tEvent interface\n"
    "coclass\t{7CAC262E-875D-4DCB-ABA9-71A9313708FD}\tTest\tTest class\t{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}\t"
    "{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}\n";

namespace {

// These three ids repeat the ones in the table text above; a change to either side has to be made
// in both.
constexpr com::Guid kSuiteLibrary = {0x0FDDDC04, 0x5F9E, 0x43B7, {0xAC, 0x74, 0x9C, 0x3E, 0x3D, 0xA3, 0x34, 0xB3}};
constexpr com::Guid kSuiteDispatch = {0xDACEB9F1, 0xC23C, 0x41D1, {0x9B, 0xF4, 0x95, 0x08, 0xBD, 0xBC, 0x81, 0x56}};
constexpr com::Guid kSuiteEvents = {0xEAA3C2E6, 0x9145, 0x4D25, {0xA0, 0x10, 0x31, 0xFB, 0xBD, 0x2B, 0x89, 0xDD}};

// On Linux this path leads to the running program, so the loader reads the table out of the test's
// own file, from the section named above.
const wchar_t* const kSuiteFile = L"/proc/self/exe";

TEST(TypeLibraryTable, ReadsTheLibraryItsInterfacesAndMembers) {
  // Parses the text in memory, so a failure here lies in the table's format and not in finding it
  // in a file.
  const std::optional<com::TypeLibrary> library = com::ParseTypeLibrary(kSuiteTypeLibrary);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->id, kSuiteLibrary);
  EXPECT_EQ(library->major, 1);
  EXPECT_EQ(library->minor, 0);
  EXPECT_EQ(library->name, L"TESTLib");
  EXPECT_EQ(library->helpString, L"Test module");
  EXPECT_EQ(library->helpFile, L"Test.hlp");
  ASSERT_EQ(library->coclasses.size(), 1u);
  // The coclass line names its dispatch interface first and its event interface second.
  EXPECT_EQ(library->coclasses[0].dispatch, kSuiteDispatch);
  EXPECT_EQ(library->coclasses[0].events, kSuiteEvents);
  const com::InterfaceInfo* dispatch = library->FindInterface(kSuiteDispatch);
  ASSERT_TRUE(dispatch);
  EXPECT_FALSE(dispatch->events);
  ASSERT_EQ(dispatch->members.size(), 3u);
  // Members are found by name without regard to case, or by id as below.
  const com::MemberInfo* find = dispatch->FindMember(L"FIND");
  ASSERT_TRUE(find);
  // Each parameter field is a type and a name split by a space, so "bstr text" becomes VT_BSTR and
  // text, in the order of the line.
  EXPECT_EQ(*find, (com::MemberInfo{com::MemberInfo::Kind::Method, 3, L"Find", com::VT_I4,
                                   {{com::VT_BSTR, L"text"}, {com::VT_I4, L"from"}}}));
  EXPECT_EQ(dispatch->FindMember(1)->kind, com::MemberInfo::Kind::Property);
  EXPECT_EQ(dispatch->FindMember(1)->type, com::VT_BOOL);
  // An id that no member has gives null, not an error.
  EXPECT_EQ(dispatch->FindMember(4), nullptr);
  const com::InterfaceInfo* events = library->FindInterface(kSuiteEvents);
  ASSERT_TRUE(events);
  EXPECT_TRUE(events->events);
  // An interface line with no member lines after it is complete and simply has no members.
  EXPECT_TRUE(events->members.empty());
}

TEST(TypeLibraryTable, RefusesATableWithAnyLineThatDoesNotRead) {
  // These lines are well formed, so each table below can be built from good parts with one thing
  // wrong.
  const std::string library = "library\t{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}\t1.0\tL\th\tf\n";
  const std::string dispatch = "interface\t{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}\tI\th\n";
  const std::string events = "events\t{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}\tE\th\n";
  const std::string head = "VZTYPELIB 1\n" + library;
  // One bad line refuses the whole table, not just that line. Some faults lie in a single line and
  // others between lines: M and m clash because names are compared without case, and a coclass
  // must refer to interfaces that are in the table and of the right kind. The byte 0xFF cannot
  // occur in UTF-8, so it tests the encoding check.
  const std::string tables[] = {
      "",
      "VZTYPELIB 2\n" + library,
      "VZTYPELIB 1\n",
      "VZTYPELIB 1\n" + dispatch + library,                                      // the library not first
      "VZTYPELIB 1\nlibrary\t{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}\t1\tL\th\tf\n",  // no minor version
      "VZTYPELIB 1\nlibrary\t{0FDDDC04-5F9E-43B7-AC74}\t1.0\tL\th\tf\n",          // a short GUID
      head + library,                                                            // twice
      head + "method\t1\tM\tvoid\n",                                             // before any interface
      head + dispatch + "method\t1\tM\tshort\n",                                 // an unknown type
      head + dispatch + "method\t1\tM\tvoid\tlong\n",                            // a parameter without a name
      head + dispatch + "method\t1\tM\tvoid\tvoid n\n",                          // a parameter of no type
      head + dispatch + "method\tone\tM\tvoid\n",                                // a dispid that is no number
      head + dispatch + "method\t1\tM\tvoid\nproperty\t1\tP\tbool\n",           // a dispid twice
      head + dispatch + "method\t1\tM\tvoid\nmethod\t2\tm\tvoid\n",             // a name twice
      head + dispatch + "property\t1\tP\tbool\tlong n\n",                        // a property with parameters
      head + dispatch + dispatch,                                                // an interface twice
      head + dispatch + "coclass\t{7CAC262E-875D-4DCB-ABA9-71A9313708FD}\tC\th\t{DACEB9F1-C23C-41D1-9BF4-"
                        "9508BDBC8156}\t{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}\n",  // its event interface missing
      head + dispatch + events + "coclass\t{7CAC262E-875D-4DCB-ABA9-71A9313708FD}\tC\th\t{EAA3C2E6-9145-4D25-"
                                 "A010-31FBBD2B89DD}\t{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}\n",  // the two swapped
      head + "something\n",
      head + dispatch + "method\t1\tM\xff\tvoid\n",                              // no UTF-8
  };
  for (const std::string& table : tables) EXPECT_FALSE(com::ParseTypeLibrary(table)) << table;
  // The same parts without a fault do parse, so the refusals above are not caused by the shared
  // lines.
  EXPECT_TRUE(com::ParseTypeLibrary(head + dispatch + events));
}

TEST(TypeLibraryRegistry, RegistersTheFileAndReadsTheLibraryBackFromIt) {
  testing_support::UserFolders user;
  std::shared_ptr<const com::TypeLibrary> library;
  // Loaded first so that the pointer holds something when the next call fails; that call must
  // clear it.
  ASSERT_EQ(com::LoadTypeLib(kSuiteFile, library), S_OK);
  EXPECT_EQ(com::LoadRegTypeLib(kSuiteLibrary, 1, 0, 0x409, library), TYPE_E_LIBNOTREGISTERED);
  EXPECT_EQ(library, nullptr);
  // Loaded again because the failed lookup emptied the pointer and the registration needs the
  // library itself.
  ASSERT_EQ(com::LoadTypeLib(kSuiteFile, library), S_OK);
  ASSERT_EQ(com::RegisterTypeLib(*library, kSuiteFile, L"/opt/help"), S_OK);

  const std::wstring version = L"TypeLib\\{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}\\1.0";
  EXPECT_EQ(com::ReadKeyText(version), L"Test module");
  // The file is registered under locale 0 and the platform's name, below the version key.
  EXPECT_EQ(com::ReadKeyText(version + L"\\0\\linux64"), kSuiteFile);
  EXPECT_EQ(com::ReadKeyText(version + L"\\FLAGS"), L"0");
  EXPECT_EQ(com::ReadKeyText(version + L"\\HELPDIR"), L"/opt/help");
  // Both the dispatch and the event interface get a key that points back to the library and its
  // version.
  for (const wchar_t* id : {L"{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}", L"{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}"}) {
    const std::wstring key = std::wstring(L"Interface\\") + id;
    EXPECT_EQ(com::ReadKeyText(key + L"\\TypeLib"), L"{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}");
    EXPECT_EQ(com::ReadKeyText(key + L"\\TypeLib", L"Version"), L"1.0");
    EXPECT_EQ(com::ReadKeyText(key + L"\\ProxyStubClsid32"), L"{00020420-0000-0000-C000-000000000046}");
  }
  EXPECT_EQ(com::ReadKeyText(L"Interface\\{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}"), L"_DTest");

  std::shared_ptr<const com::TypeLibrary> registered;
  // Locale 0x407 is asked for while the entry is under 0, and it is still found.
  ASSERT_EQ(com::LoadRegTypeLib(kSuiteLibrary, 1, 0, 0x407, registered), S_OK);
  // The keys checked above hold no members or parameters, so this name shows that the library was
  // read from the registered file again.
  EXPECT_EQ(registered->FindInterface(kSuiteDispatch)->FindMember(L"Name")->parameters[0].name, L"index");
  // Another major version is not a match; version 1.0 does not stand in for 2.0.
  EXPECT_EQ(com::LoadRegTypeLib(kSuiteLibrary, 2, 0, 0x409, registered), TYPE_E_LIBNOTREGISTERED);

  ASSERT_EQ(com::UnRegisterTypeLib(kSuiteLibrary, 1, 0, 0x409), S_OK);
  // Removing the one registered version takes the library's whole key away, not just the 1.0 below
  // it, and the interface keys go too.
  EXPECT_FALSE(com::KeyExists(L"TypeLib\\{0FDDDC04-5F9E-43B7-AC74-9C3E3DA334B3}"));
  EXPECT_FALSE(com::KeyExists(L"Interface\\{DACEB9F1-C23C-41D1-9BF4-9508BDBC8156}"));
  EXPECT_FALSE(com::KeyExists(L"Interface\\{EAA3C2E6-9145-4D25-A010-31FBBD2B89DD}"));
  // A second removal finds nothing and fails, with a different code from the one a failed lookup
  // gives.
  EXPECT_EQ(com::UnRegisterTypeLib(kSuiteLibrary, 1, 0, 0x409), TYPE_E_REGISTRYACCESS);
}

TEST(TypeLibraryRegistry, AFileThatKeepsNoLibraryOrAnotherOneGivesNone) {
  testing_support::UserFolders user;
  std::shared_ptr<const com::TypeLibrary> library;
  EXPECT_EQ(com::LoadTypeLib(L"/no/such/file.so", library), TYPE_E_CANTLOADLIBRARY);
  // This file exists and is a proper library, but it carries no type table.
  EXPECT_EQ(com::LoadTypeLib(L"" VZ_COM_FIXTURE_PLAIN, library), TYPE_E_CANTLOADLIBRARY);
  // A registration whose file is gone or now keeps another library.
  ASSERT_EQ(com::LoadTypeLib(kSuiteFile, library), S_OK);
  // A copy, because the loaded library is shared as const.
  com::TypeLibrary moved = *library;
  // Flips the lowest bit, so the id starts with 0FDDDC05 in place of 0FDDDC04.
  moved.id.data1 ^= 1;
  ASSERT_EQ(com::RegisterTypeLib(moved, kSuiteFile, L""), S_OK);
  std::shared_ptr<const com::TypeLibrary> registered;
  // The registration is found, but the file behind it still holds the original id. The load must
  // compare the two and refuse, not hand back a library that was not asked for.
  EXPECT_EQ(com::LoadRegTypeLib(moved.id, 1, 0, 0x409, registered), TYPE_E_CANTLOADLIBRARY);
  EXPECT_EQ(registered, nullptr);
}

}  // namespace
