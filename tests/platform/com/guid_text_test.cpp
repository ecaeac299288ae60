// GUID text forms and the class a ProgID names in the registry.
#include <gtest/gtest.h>

#include "platform/com/guid.h"
#include "platform/io/registry.h"
#include "tests/support/user_folders.h"

namespace {

constexpr com::ClassId kControlId = {0x7CAC262E, 0x875D, 0x4DCB, {0xAB, 0xA9, 0x71, 0xA9, 0x31, 0x37, 0x08, 0xFD}};

TEST(GuidText, WritesUpperCaseAndReadsEitherCase) {
  EXPECT_EQ(StringFromCLSID(kControlId), L"{7CAC262E-875D-4DCB-ABA9-71A9313708FD}");
  EXPECT_EQ(StringFromCLSID(com::ClassId{}), L"{00000000-0000-0000-0000-000000000000}");
  const wchar_t* const forms[] = {L"{7CAC262E-875D-4DCB-ABA9-71A9313708FD}", L"{7cac262e-875d-4dcb-aba9-71a9313708fd}"};
  for (const wchar_t* form : forms) {
    // A fresh zero id for each form, so the first success cannot hide a second read that stored
    // nothing.
    com::ClassId read{};
    EXPECT_EQ(CLSIDFromString(form, read), S_OK) << form;
    EXPECT_EQ(read, kControlId) << form;
  }
}

TEST(GuidText, RefusesEveryOtherText) {
  // The moved dash keeps the total length and the number of dashes, so each position has to be
  // checked. The plus sign is one that the standard number parsers accept, so each character must
  // be tested as a hex digit.
  const wchar_t* const texts[] = {
      nullptr,
      L"",
      L"7CAC262E-875D-4DCB-ABA9-71A9313708FD",     // no braces
      L"{7CAC262E-875D-4DCB-ABA9-71A9313708F}",    // a digit short
      L"{7CAC262E-875D-4DCB-ABA9-71A9313708FDD}",  // a digit over
      L"{7CAC262E-875D-4DCB-ABA971A9313708FD-}",   // a dash moved
      L"{7CAC262G-875D-4DCB-ABA9-71A9313708FD}",   // not a hex digit
      L"{+CAC262E-875D-4DCB-ABA9-71A9313708FD}",
  };
  for (const wchar_t* text : texts) {
    com::ClassId read{};
    // The null entry is replaced for the message, as a null pointer cannot be printed as text.
    EXPECT_EQ(CLSIDFromString(text, read), CO_E_CLASSSTRING) << (text ? text : L"(null)");
  }
}

// Creates the key under the classes root and sets its default value, the one with no name. A
// failed ASSERT leaves just this helper, and the calling test goes on.
void SetClassesText(const wchar_t* path, const wchar_t* text) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
  // The size is in bytes and takes in the terminator: a class id of 38 characters is stored as 39
  // * sizeof(wchar_t).
  RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

TEST(GuidText, AProgIdNamesTheClassItsKeyGives) {
  testing_support::UserFolders user;
  SetClassesText(L"KCXVIEWPRESENTATION.KCXViewPresentationCtrl.1\\CLSID", L"{7CAC262E-875D-4DCB-ABA9-71A9313708FD}");
  SetClassesText(L"Broken.Name\\CLSID", L"not a class");
  SetClassesText(L"NoClass.Name", L"A type name only");
  com::ClassId read{};
  // The key was written in mixed case and is asked for in lower case, so the lookup must ignore
  // case.
  EXPECT_EQ(CLSIDFromProgID(L"kcxviewpresentation.kcxviewpresentationctrl.1", read), S_OK);
  EXPECT_EQ(read, kControlId);
  // Four causes share one result: a CLSID text that does not parse, a key with no CLSID below it,
  // a key that does not exist, and an empty name.
  for (const wchar_t* name : {L"Broken.Name", L"NoClass.Name", L"Missing.Name", L""})
    EXPECT_EQ(CLSIDFromProgID(name, read), CO_E_CLASSSTRING) << name;
}

}  // namespace
