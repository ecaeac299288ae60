// The registry calls over the registry file: keys, values of each type, sizes, rights, a damaged file
// and a save the disk refuses.
#include "platform/io/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/io/registry_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

using testing_support::UserFolders;

// Reads the registry file as raw bytes, so comparisons also catch a changed line break. A file
// that cannot be opened gives an empty string, because the stream then has no characters to hand
// out.
std::string FileBytes() {
  std::ifstream in(io::RegistryFilePath(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates or opens a key and hands its handle to the caller, who must close it. A failure is
// recorded with EXPECT, not ASSERT, since a function that returns a value cannot use ASSERT; the
// test then goes on with whatever handle came back.
HKEY Create(HKEY root, const wchar_t* path, REGSAM access = KEY_WRITE | KEY_READ) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr), ERROR_SUCCESS);
  return key;
}

// One row of the value table: the bytes are compared exactly as stored, so for text they include
// the terminating zero.
struct TypedValue {
  const wchar_t* name;
  DWORD type;
  std::vector<BYTE> bytes;
};

// A literal's characters with its terminating zero, as a caller hands over a text value.
template <size_t N>
std::vector<BYTE> TextBytes(const wchar_t (&text)[N]) {
  // N comes from the array type and counts the terminating zero, so zeros inside the literal
  // survive. L"one\0two\0" gives 9 characters: two words of three, the two written zeros and the
  // implicit one that ends the list.
  const auto* at = reinterpret_cast<const BYTE*>(text);
  return {at, at + N * sizeof(wchar_t)};
}

// The writing test and ValuesReadBack share this one table, so what is expected cannot drift from
// what was written. The rows cover the edges of the file format: the unnamed default value, data
// of zero length, zeros inside text, and a name with a percent sign, a backslash and a line break.
// The number's bytes are little-endian, 0x78 first for 0x12345678.
const std::vector<TypedValue>& ValuesOfEachType() {
  static const std::vector<TypedValue> values = {
      {L"", REG_SZ, TextBytes(L"default text")},
      {L"Text", REG_SZ, TextBytes(L"C:\\Program Files\\VKEP \u00e9\u4e2d\U0001F600")},
      {L"Expand", REG_EXPAND_SZ, TextBytes(L"%TEMP%\\x")},
      {L"Multi", REG_MULTI_SZ, TextBytes(L"one\0two\0")},
      {L"Binary", REG_BINARY, {0, 1, 0xFF, 0x0A, 0x25}},
      {L"Number", REG_DWORD, {0x78, 0x56, 0x34, 0x12}},
      {L"Wide number", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}},
      {L"Empty", REG_BINARY, {}},
      {L"odd % name \\ with\nbreak", REG_SZ, TextBytes(L"x")},
  };
  return values;
}

// Whether every value reads back as written, in this process or another.
bool ValuesReadBack() {
  HKEY key = nullptr;
  // Opens its own handle, so the check depends on nothing the caller holds and can run in a
  // process that did not write the values.
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Brackwell\\Types", 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  bool all = true;
  for (const TypedValue& value : ValuesOfEachType()) {
    // Large enough for the longest row: the path has 25 characters and its zero, 104 bytes where
    // wchar_t takes four.
    BYTE data[256];
    // The size goes in as the buffer's capacity and comes back as the length of the data, so it
    // must be set afresh for every value.
    DWORD type = 0, size = sizeof data;
    // After the first mismatch the && skips the remaining queries, but the loop still runs out
    // normally and the key below is closed.
    all = all && RegQueryValueExW(key, value.name, nullptr, &type, data, &size) == ERROR_SUCCESS &&
          type == value.type && std::vector<BYTE>(data, data + size) == value.bytes;
  }
  RegCloseKey(key);
  return all;
}

// The values are written and the key closed before anything is read, so both readings start from a
// newly opened key.
TEST(RegistryTest, ValuesOfEachTypeReadBackInANewProcess) {
  UserFolders user;
  HKEY key = Create(HKEY_CURRENT_USER, L"Software\\Brackwell\\Types");
  for (const TypedValue& value : ValuesOfEachType())
    ASSERT_EQ(RegSetValueExW(key, value.name, 0, value.type, value.bytes.data(), static_cast<DWORD>(value.bytes.size())),
              ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_TRUE(ValuesReadBack());
  // The same check is handed to a second process, which shows that the values are not merely
  // remembered by the one that wrote them.
  testing_support::HolderProcess reader([] { return ValuesReadBack(); });
  EXPECT_TRUE(reader.opened());
  // Text is kept as UTF-16LE: 13 characters and the zero of "default text" take 26 bytes.
  EXPECT_NE(FileBytes().find("V 1 640065006600"), std::string::npos);
}

// Only the full path is ever created here. Opening its middle level on its own later shows that
// the missing levels were made along the way.
TEST(RegistryTest, KeysAreCreatedLevelByLevelAndNamesIgnoreCase) {
  UserFolders user;
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brackwell", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // The handle started as null, and a failed open must not leave anything in it that looks like a
  // key.
  EXPECT_EQ(key, nullptr);
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Brackwell\\VKEP", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
  const DWORD number = 7;
  EXPECT_EQ(RegSetValueExW(key, L"TARGETDIR", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"software\\BRACKWELL", 0, KEY_READ, &key), ERROR_SUCCESS);
  HKEY child = nullptr;
  // The path is relative to the open key, not to a root, and its case differs from the one used at
  // creation.
  ASSERT_EQ(RegOpenKeyExW(key, L"vkep", 0, KEY_READ, &child), ERROR_SUCCESS);
  DWORD read = 0, size = sizeof read;
  EXPECT_EQ(RegQueryValueExW(child, L"targetdir", nullptr, nullptr, reinterpret_cast<BYTE*>(&read), &size), ERROR_SUCCESS);
  EXPECT_EQ(read, 7u);
  RegCloseKey(child);
  // Creating a key that exists opens it and says so in the disposition, even when the name is
  // written in another case than the one used to open it above.
  EXPECT_EQ(RegCreateKeyExW(key, L"VKEP", 0, nullptr, 0, KEY_WRITE, nullptr, &child, &disposition), ERROR_SUCCESS);
  EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
  RegCloseKey(child);
  RegCloseKey(key);
  // The other roots hold their own trees.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"SOFTWARE", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// The paths are created in an order that differs from the expected listing, and "16.0" exists only
// as a level above a deeper key. Both "16.0" and "Outlook" must still be listed once, in sorted
// position.
TEST(RegistryTest, SubKeysAreListedOnceEachInFoldedOrderWithTheirOwnNames) {
  UserFolders user;
  for (const wchar_t* path : {L"SOFTWARE\\Office\\Outlook", L"SOFTWARE\\Office\\16.0\\Outlook\\InstallRoot",
                              L"SOFTWARE\\Office\\Access", L"SOFTWARE\\Offices"})
    RegCloseKey(Create(HKEY_LOCAL_MACHINE, path));
  HKEY office = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"software\\office", 0, KEY_READ, &office), ERROR_SUCCESS);
  std::vector<std::wstring> names;
  wchar_t name[32];
  DWORD length = std::size(name);
  // The index runs up from zero until a call reports something other than success, which here is
  // the end of the list.
  for (DWORD i = 0; RegEnumKeyExW(office, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i) {
    EXPECT_EQ(length, std::wcslen(name));
    names.emplace_back(name);
    // The length is in characters and works both ways: capacity in, name length without the zero
    // out. Left at 4 after "16.0", it would make the next name, "Access", look too long for the
    // buffer.
    length = std::size(name);
  }
  // Direct sub keys only: not "16.0\\Outlook", nor the neighbour "Offices".
  EXPECT_EQ(names, (std::vector<std::wstring>{L"16.0", L"Access", L"Outlook"}));
  // Room for three characters and the zero, while index 2 is "Outlook", which needs eight.
  wchar_t tiny[4];
  length = std::size(tiny);
  EXPECT_EQ(RegEnumKeyExW(office, 2, tiny, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  length = std::size(name);
  // Three sub keys take the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_EQ(RegEnumKeyExW(office, 3, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(office);
  // KEY_QUERY_VALUE covers values but not the listing of sub keys, which KEY_READ would include.
  // Index 0 does exist, so the refusal below comes from the rights and not from an empty list.
  HKEY valuesOnly = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Office", 0, KEY_QUERY_VALUE, &valuesOnly), ERROR_SUCCESS);
  EXPECT_EQ(RegEnumKeyExW(valuesOnly, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  RegCloseKey(valuesOnly);
}

// The keys are chosen so that a plain prefix comparison would go wrong: "{A} copy" begins with the
// name of the deleted key but is its sibling.
TEST(RegistryTest, DeletingATreeRemovesEveryKeyBelowAndNoNeighbour) {
  UserFolders user;
  for (const wchar_t* path : {L"CLSID\\{A}\\InprocServer32", L"CLSID\\{A}\\MiscStatus\\1", L"CLSID\\{A} copy",
                              L"CLSID\\{B}"})
    RegCloseKey(Create(HKEY_CLASSES_ROOT, path));
  HKEY key = nullptr;
  // Given in lower case, so deletion has to match names as opening does.
  EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, L"clsid\\{a}"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{A}", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{A}\\MiscStatus\\1", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // "{A} copy" sorts among the keys below "{A}" and stays.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{A} copy", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
  // The tree is already gone, and deleting it again reports that instead of succeeding quietly.
  EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, L"CLSID\\{A}"), ERROR_FILE_NOT_FOUND);
  // Without a sub key, what lies below goes and the key stays.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &key), ERROR_SUCCESS);
  // At this point "{A} copy" and "{B}" are still below the key, so there is something to remove.
  EXPECT_EQ(RegDeleteTreeW(key, nullptr), ERROR_SUCCESS);
  wchar_t name[32];
  DWORD length = std::size(name);
  EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
  // Opening the key anew, rather than using the old handle, shows that the key itself is still in
  // the registry.
  EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

// Rights belong to the handle and are fixed when it is opened, so the test closes and reopens the
// same key to change them.
TEST(RegistryTest, QueriesReportSizesAndRefuseWhatTheRightsDoNotAllow) {
  UserFolders user;
  HKEY key = Create(HKEY_CURRENT_USER, L"Sizes");
  const wchar_t text[] = L"four";
  ASSERT_EQ(RegSetValueExW(key, L"T", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_SUCCESS);
  RegCloseKey(key);
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Sizes", 0, KEY_READ, &key), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  // A null buffer asks only for the type and the size, which is how a caller learns how much room
  // to provide.
  EXPECT_EQ(RegQueryValueExW(key, L"T", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof text);
  wchar_t shortBuffer[2] = {L'x', L'y'};
  size = sizeof shortBuffer;
  // Two characters cannot take the five of "four" and its zero. The call reports the full size
  // needed and leaves the buffer alone, so a caller can grow it and ask again.
  EXPECT_EQ(RegQueryValueExW(key, L"T", nullptr, &type, reinterpret_cast<BYTE*>(shortBuffer), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof text);
  EXPECT_EQ(shortBuffer[0], L'x');
  EXPECT_EQ(RegQueryValueExW(key, L"missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  // The handle was opened with KEY_READ, which does not include the right to set values.
  EXPECT_EQ(RegSetValueExW(key, L"T", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
  // The reverse case: a handle that may write values may not read them, nor even ask for their
  // size.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Sizes", 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExW(key, L"T", nullptr, &type, nullptr, &size), ERROR_ACCESS_DENIED);
  RegCloseKey(key);
}

TEST(RegistryTest, ADamagedFileFailsEveryCallAndStaysAsItIs) {
  UserFolders user;
  // An output stream creates a file but not its folders, so the folder has to exist first.
  std::filesystem::create_directories(user.Config() / "Brackwell");
  // The header and the key line are well formed; "zz" where hexadecimal data belongs makes the
  // file unreadable.
  const std::string damaged = "VZREG 1\nK HKEY_CURRENT_USER\\A\nV 1 zz name\n";
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the first registry call.
  std::ofstream(io::RegistryFilePath(), std::ios::binary) << damaged;
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", 0, KEY_READ, &key), ERROR_BADDB);
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"B", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_BADDB);
  // A root serves directly as the handle here, so writing a value is tried even though no key
  // could be opened.
  EXPECT_EQ(RegSetValueExW(HKEY_CURRENT_USER, L"v", 0, REG_BINARY, reinterpret_cast<const BYTE*>("x"), 1), ERROR_BADDB);
  // A call that treated the damaged file as empty and saved its own tree would have wiped out what
  // could still be recovered.
  EXPECT_EQ(FileBytes(), damaged);
}

TEST(RegistryTest, WithoutAConfigurationFolderNothingIsFoundAndNothingSaved) {
  UserFolders user;
  // Both variables must go: with only one of them unset, the other still leads to a configuration
  // folder.
  user.Environment().Set("HOME", std::nullopt);
  user.Environment().Set("XDG_CONFIG_HOME", std::nullopt);
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  // Reading without a folder is like reading an empty registry, but creating a key needs a place
  // to save it, so the error differs from the one above.
  EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"A", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
}

TEST(RegistryTest, ASaveTheDiskRefusesLeavesTheFileIntact) {
  UserFolders user;
  HKEY key = Create(HKEY_CURRENT_USER, L"Kept");
  const BYTE small[] = {1, 2, 3};
  ASSERT_EQ(RegSetValueExW(key, L"small", 0, REG_BINARY, small, sizeof small), ERROR_SUCCESS);
  // Taken after a successful save, so there is real content that the failed save could damage.
  const std::string before = FileBytes();
  const std::vector<BYTE> large(64 * 1024, 0xAB);
  {
    // The limit leaves 4096 bytes beyond the present file, far less than the 65536 bytes of the
    // new value. It sits in its own block so that it is lifted again before the checks that
    // follow.
    testing_support::ScopedFileSizeLimit limit(before.size() + 4096);
    EXPECT_EQ(RegSetValueExW(key, L"large", 0, REG_BINARY, large.data(), static_cast<DWORD>(large.size())), ERROR_DISK_FULL);
  }
  RegCloseKey(key);
  EXPECT_EQ(FileBytes(), before);
  size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(user.Config() / "Brackwell")) ++entries;
  EXPECT_EQ(entries, 1u);  // the file alone: no temporary file is left behind, and its lock lies elsewhere
}

TEST(RegistryFileTest, TextsThatAreNoRegistryFileAreRefused) {
  const char* const refused[] = {
      "",
      "VZREG 2\n",
      "VZREG 1\nV 1 41 before any key\n",
      "VZREG 1\nK HKEY_CURRENT_USER\\A",            // a cut last line
      "VZREG 1\nK HKEY_CURRENT_USER\\\\A\n",        // an empty name
      "VZREG 1\nK HKEY_CURRENT_USER\\%5CA\n",       // a separator inside a name
      "VZREG 1\nK A\nV 1 414 odd hex\n",
      "VZREG 1\nK A\nV 4294967296 41 type too large\n",
      "VZREG 1\nK A\nV 1 41 bad %zz escape\n",
      "VZREG 1\nK A\nV 1 41 cut escape %4\n",
      "VZREG 1\nK A\nV 1 41 \xff\xfe not UTF-8\n",
      "VZREG 1\nX something\n",
  };
  // A refusal is all or nothing: one bad line yields no tree at all, not the keys read before it.
  // The text is printed on failure to show which row was accepted.
  for (const char* text : refused) EXPECT_FALSE(io::ParseRegistry(text)) << text;
}

TEST(RegistryFileTest, FormattedTreesReadBackTheSame) {
  io::RegistryTree tree;
  // The percent sign is the format's own escape character, so a name that contains it must be
  // escaped when written and restored when read.
  tree.CreateKey(L"HKEY_CURRENT_USER\\A%\\B\u00e9");
  tree.SetValue(L"HKEY_CURRENT_USER\\A%", {L"", REG_SZ, "x\0y"});
  // Spaces, a tab and a line break at the edges of a name would be lost or would split the line if
  // written plainly. The empty data must come back as a value, not vanish.
  tree.SetValue(L"HKEY_CURRENT_USER\\A%\\B\u00e9", {L" trailing \t\n", REG_BINARY, ""});
  const std::string text = io::FormatRegistry(tree);
  const std::optional<io::RegistryTree> back = io::ParseRegistry(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, tree);
  // The root was never created by itself; it exists because keys were created below it, and it is
  // found whatever the case.
  EXPECT_TRUE(back->HasKey(L"hkey_current_user"));
}

}  // namespace
