// The component category manager: categories, the classes listed under them, and removing them.
#include <gtest/gtest.h>

#include <cwchar>

#include "platform/com/category_manager.h"
#include "platform/com/registry_text.h"
#include "platform/win/last_error.h"
#include "tests/support/user_folders.h"

namespace {

constexpr com::ClassId kListedClass = {0x7CAC262E, 0x875D, 0x4DCB, {0xAB, 0xA9, 0x71, 0xA9, 0x31, 0x37, 0x08, 0xFD}};
// Differs from kScripting just in the last digit of its first field, and so do the registry key
// names checked below.
constexpr com::CATID kInitialising = {0x7DD95802, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};
constexpr com::CATID kScripting = {0x7DD95801, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};

// Spells out kListedClass in registry form; change the two together.
const std::wstring kImplemented = L"CLSID\\{7CAC262E-875D-4DCB-ABA9-71A9313708FD}\\Implemented Categories";

// The scope ends when this function returns, and the tests go on using the manager after that. A
// failed creation leaves the object null, the cast then gives null too, and the caller's
// ASSERT_TRUE stops the test. EXPECT is used here because ASSERT cannot return from a function
// that gives a value.
std::shared_ptr<com::ICatRegister> Manager() {
  const com::ThreadScope scope;
  std::shared_ptr<com::Unknown> object;
  EXPECT_EQ(com::CreateInstance(com::CLSID_StdComponentCategoriesMgr, object), S_OK);
  return std::dynamic_pointer_cast<com::ICatRegister>(object);
}

TEST(CategoryManager, IsBuiltIntoTheLayerAndWritesCategoriesAndTheirClasses) {
  testing_support::UserFolders user;
  const std::shared_ptr<com::ICatRegister> manager = Manager();
  ASSERT_TRUE(manager);
  // The empty braces zero the description buffer. The locale 0x409 turns up below as the value
  // name "409", in hex without a prefix.
  com::CATEGORYINFO info{kScripting, 0x409, {}};
  std::wcscpy(info.szDescription, L"Safe for scripting");
  ASSERT_EQ(manager->RegisterCategories(1, &info), S_OK);
  EXPECT_EQ(com::ReadKeyText(L"Component Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}", L"409"),
            L"Safe for scripting");

  const com::CATID both[] = {kInitialising, kScripting};
  ASSERT_EQ(manager->RegisterClassImplCategories(kListedClass, 2, both), S_OK);
  // Listing the same class again must succeed, so a repeated registration does no harm.
  ASSERT_EQ(manager->RegisterClassImplCategories(kListedClass, 2, both), S_OK);
  EXPECT_TRUE(com::KeyExists(kImplemented + L"\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}"));
  EXPECT_TRUE(com::KeyExists(kImplemented + L"\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}"));

  ASSERT_EQ(manager->UnRegisterClassImplCategories(kListedClass, 1, &kInitialising), S_OK);
  EXPECT_FALSE(com::KeyExists(kImplemented + L"\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}"));
  // The scripting category is still listed, so the list's key has to stay for now.
  EXPECT_TRUE(com::KeyExists(kImplemented));
  ASSERT_EQ(manager->UnRegisterClassImplCategories(kListedClass, 1, &kScripting), S_OK);
  // The list goes with its last entry; the class's key and the category stay.
  EXPECT_FALSE(com::KeyExists(kImplemented));
  EXPECT_TRUE(com::KeyExists(L"CLSID\\{7CAC262E-875D-4DCB-ABA9-71A9313708FD}"));
  EXPECT_TRUE(com::KeyExists(L"Component Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}"));
}

TEST(CategoryManager, RemovingAnEntryThatIsNotThereFails) {
  testing_support::UserFolders user;
  const std::shared_ptr<com::ICatRegister> manager = Manager();
  ASSERT_TRUE(manager);
  // Nothing has been listed yet, so even the list's key is missing.
  EXPECT_EQ(manager->UnRegisterClassImplCategories(kListedClass, 1, &kScripting), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  ASSERT_EQ(manager->RegisterClassImplCategories(kListedClass, 1, &kScripting), S_OK);
  const com::CATID both[] = {kScripting, kInitialising};
  // The entries are handled in order: the first is present and is removed, then the second is
  // missing and fails the call. The removal already done is not undone, as the next check shows.
  EXPECT_EQ(manager->UnRegisterClassImplCategories(kListedClass, 2, both), HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(com::KeyExists(kImplemented + L"\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}"));
  // A count of 1 with no array is refused with an error code.
  EXPECT_EQ(manager->RegisterClassImplCategories(kListedClass, 1, nullptr), E_POINTER);
}

}  // namespace
