// Key lists: the default value and trimmed value names, walks that never create a key when reading,
// writes that create every key, the blob and string results, and the maker's keys.
#include "utility/registry_keys.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "tests/support/user_folders.h"
#include "tests/utility/key_lists.h"
#include "utility/maker_keys.h"

namespace {

using testing_support::UserFolders;
using utility_test::KeyList;

// Writes values through key lists and reads them back, checking the results, the keys left behind
// and the sizes reported. Most reads go through one helper that turns a failure into a marker
// text, while the blob and path tests call the functions directly to see their codes. Each test
// makes its UserFolders before it touches the registry, and several expect to find no keys at that
// point. Sizes are passed in and out, so they are set again where a new capacity matters.
std::wstring ReadText(HKEY root, const std::wstring& list, REGSAM access = KEY_READ) {
  wchar_t text[64] = L"";
  // The size offered leaves out the last of the 64 characters, which stays zero from the
  // initialisation, so the text is terminated even if the value is stored without a zero.
  DWORD size = sizeof text - sizeof(wchar_t);
  if (!GetRegistryValue(root, list.c_str(), reinterpret_cast<BYTE*>(text), &size, access)) return L"<none>";
  return text;
}

// Opens the key rather than creating it, so the check cannot bring about the key it looks for.
bool KeyExists(HKEY root, const wchar_t* path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

TEST(RegistryKeysTest, ValueNamesLoseTrailingBlanksSoOneBlankIsTheDefaultValue) {
  UserFolders user;
  ASSERT_EQ(SetRegistryStr(HKEY_CURRENT_USER, KeyList({L"Software", L"Brackwell", L" "}).c_str(), L"default"), 0);
  ASSERT_EQ(SetRegistryStr(HKEY_CURRENT_USER, KeyList({L"Software", L"Brackwell", L"Owner"}).c_str(), L"named"), 0);
  // A list of one name holds no key, so this value lands directly in the root.
  ASSERT_EQ(SetRegistryStr(HKEY_CURRENT_USER, KeyList({L" "}).c_str(), L"root default"), 0);
  struct Case {
    std::wstring list;
    const wchar_t* expected;
  };
  // The single blank is cut to an empty name, which the registry takes as the default value. The
  // empty list at the end is different: it yields nothing, although the root has a default value
  // by now.
  const Case cases[] = {
      {KeyList({L"Software", L"Brackwell", L" "}), L"default"},
      {KeyList({L"Software", L"Brackwell", L"Owner   "}), L"named"},
      {KeyList({L"software", L"BRACKWELL", L"owner"}), L"named"},
      {KeyList({L" "}), L"root default"},
      {KeyList({L"Software", L"Brackwell", L" Owner"}), L"<none>"},  // only trailing blanks are cut
      {KeyList({}), L"<none>"},
  };
  // The list contains zeros, so a failing case is told by its length: the first one has 9 + 10 + 2
  // characters and the final zero, 22 in all.
  for (const Case& c : cases) EXPECT_EQ(ReadText(HKEY_CURRENT_USER, c.list), c.expected) << c.list.size();
  // A value name longer than the limit is cut to it.
  const std::wstring longName(kMaxValueNameLength + 5, L'n');
  // Written with five characters too many and read with exactly the limit, so the value is found
  // only if the write cut the name.
  ASSERT_EQ(SetRegistryStr(HKEY_CURRENT_USER, KeyList({L"Long", longName}).c_str(), L"cut"), 0);
  EXPECT_EQ(ReadText(HKEY_CURRENT_USER, KeyList({L"Long", std::wstring(kMaxValueNameLength, L'n')})), L"cut");
}

TEST(RegistryKeysTest, ReadingNeverCreatesAKeyAndWritingCreatesEveryOne) {
  UserFolders user;
  const std::wstring list = KeyList({L"SOFTWARE", L"Brackwell", L"VKEP", L"TARGETDIR"});
  // Looks for the topmost key after each read, in the plain, 64-bit and 32-bit views, since a walk
  // that created anything would have to create that one first.
  for (const REGSAM access : {KEY_READ, KEY_READ | KEY_WOW64_64KEY, KEY_READ | KEY_WOW64_32KEY}) {
    EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, list, access), L"<none>");
    EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE"));
  }
  EXPECT_EQ(SetRegistryStr(HKEY_LOCAL_MACHINE, list.c_str(), L"/opt/vkep"), 0);
  EXPECT_TRUE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brackwell\\VKEP"));
  // The write named no view, yet the 64-bit view finds the same value.
  EXPECT_EQ(ReadText(HKEY_LOCAL_MACHINE, list, KEY_READ | KEY_WOW64_64KEY), L"/opt/vkep");
  // The text is written with its terminating zero.
  DWORD size = 0;
  // A null buffer asks for the size alone.
  EXPECT_TRUE(GetRegistryValue(HKEY_LOCAL_MACHINE, list.c_str(), nullptr, &size, KEY_READ));
  // Nine characters of "/opt/vkep" and the zero.
  EXPECT_EQ(size, 10 * sizeof(wchar_t));
}

TEST(RegistryKeysTest, BlobResultsTellAnEmptyListAMissingKeyAndAMissingValueApart) {
  UserFolders user;
  // The zero in the middle shows that the blob is handled by its length: a copy that stopped there
  // would hold three bytes, not five.
  const BYTE blob[] = {9, 8, 7, 0, 6};
  BYTE read[16] = {};
  DWORD size = sizeof read;
  // An empty list and a missing key both answer 1; a missing value in an existing key answers with
  // the system's own error code.
  EXPECT_EQ(GetRegistryBlob(HKEY_CURRENT_USER, KeyList({}).c_str(), read, &size), 1);
  EXPECT_EQ(GetRegistryBlob(HKEY_CURRENT_USER, KeyList({L"Missing", L"Blob"}).c_str(), read, &size), 1);
  ASSERT_EQ(SetRegistryBlob(HKEY_CURRENT_USER, KeyList({L"Settings", L"Window", L"Blob"}).c_str(), blob, sizeof blob), 0);
  // Needs the write above: without it the key itself would be missing and the answer would be 1.
  EXPECT_EQ(GetRegistryBlob(HKEY_CURRENT_USER, KeyList({L"Settings", L"Window", L"Other"}).c_str(), read, &size),
            ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(GetRegistryBlob(HKEY_CURRENT_USER, KeyList({L"Settings", L"Window", L"Blob"}).c_str(), read, &size), 0);
  // The call has replaced the capacity of 16 with the five bytes it read.
  EXPECT_EQ(std::basic_string<BYTE>(read, size), std::basic_string<BYTE>(blob, sizeof blob));
  // Two bytes of room for a value of five.
  size = 2;
  EXPECT_EQ(GetRegistryBlob(HKEY_CURRENT_USER, KeyList({L"Settings", L"Window", L"Blob"}).c_str(), read, &size),
            ERROR_MORE_DATA);
}

TEST(RegistryKeysTest, OpenRegistryKeyPathSplitsTheNamesWithinTheLimit) {
  UserFolders user;
  const std::wstring list = KeyList({L"A", L"B", L"value"});
  HKEY deepest = nullptr;
  const wchar_t* names[kMaxKeyListNames];
  int count = 0;
  ASSERT_TRUE(OpenRegistryKeyPath(HKEY_CURRENT_USER, list.c_str(), &deepest, names, &count, KEY_WRITE));
  // The value name counts too: three names, but only two keys, A and B.
  EXPECT_EQ(count, 3);
  EXPECT_STREQ(names[2], L"value");
  RegCloseKey(deepest);
  // Only a value name: the deepest key is the caller's root.
  ASSERT_TRUE(OpenRegistryKeyPath(HKEY_CURRENT_USER, KeyList({L"v"}).c_str(), &deepest, names, &count, KEY_READ));
  // This handle is the root itself and not a newly opened key, so it is not closed here.
  EXPECT_EQ(deepest, HKEY_CURRENT_USER);
  std::wstring tooMany;
  // The loop runs up to and including the limit, so the list has one name too many.
  for (int i = 0; i <= kMaxKeyListNames; ++i) tooMany += std::wstring(L"k") + L'\0';
  tooMany += L'\0';
  EXPECT_FALSE(OpenRegistryKeyPath(HKEY_CURRENT_USER, tooMany.c_str(), &deepest, names, &count, KEY_WRITE));
}

TEST(MakerKeysTest, InstallFolderOwnerAndSiblingComeFromTheMachineKeys) {
  UserFolders user;
  // Starts at a value other than 0 and 1, to show that a failed open also writes the flag.
  int opened = 7;
  EXPECT_EQ(OpenMakerKey(L"VKEP", &opened), nullptr);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(HasSiblingInstall());
  ASSERT_EQ(SetRegistryStr(HKEY_LOCAL_MACHINE, KeyList({L"SOFTWARE", L"Brackwell", L"VKEP", L"TARGETDIR"}).c_str(), L"/opt/vkep"), 0);
  ASSERT_EQ(SetRegistryStr(HKEY_LOCAL_MACHINE, KeyList({L"SOFTWARE", L"Brackwell", L"Quillary", L"Targetdir"}).c_str(), L"/opt/q"), 0);
  HKEY key = OpenMakerKey(L"VKEP", &opened);
  EXPECT_NE(key, nullptr);
  EXPECT_EQ(opened, 1);
  RegCloseKey(key);
  wchar_t folder[32] = L"";
  DWORD size = sizeof folder;
  EXPECT_TRUE(GetInstallFolder(L"VKEP", reinterpret_cast<BYTE*>(folder), &size));
  EXPECT_STREQ(folder, L"/opt/vkep");
  EXPECT_TRUE(HasSiblingInstall());

  wchar_t owner[32] = L"";
  size = sizeof owner;
  EXPECT_FALSE(GetRegisteredOwner(reinterpret_cast<BYTE*>(owner), &size));  // the first key is missing
  // Creates the first key without the owner's value, so the owner has to come from the "Windows
  // NT" key written next.
  ASSERT_EQ(SetRegistryStr(HKEY_LOCAL_MACHINE, KeyList({L"SOFTWARE", L"Microsoft", L"Windows", L"CurrentVersion", L"Other"}).c_str(), L"x"), 0);
  ASSERT_EQ(SetRegistryStr(HKEY_LOCAL_MACHINE, KeyList({L"SOFTWARE", L"Microsoft", L"Windows NT", L"CurrentVersion", L"RegisteredOwner"}).c_str(),
                           L"Counsel"),
            0);
  // Sets the capacity again, because the failed call above was given the same variable.
  size = sizeof owner;
  EXPECT_TRUE(GetRegisteredOwner(reinterpret_cast<BYTE*>(owner), &size));
  EXPECT_STREQ(owner, L"Counsel");
}

}  // namespace
