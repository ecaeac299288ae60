// Creating the control by its ProgID as a host does: the library loaded from its registered path and
// the control's dispatch interface as its type information describes it.
#include <gtest/gtest.h>

#include "platform/com/dispatch.h"
#include "platform/com/registry_text.h"
#include "tests/presentation/showdeck_library.h"
#include "tests/support/user_folders.h"

namespace {

// Follows the registration path from end to end: the library registers itself, the ProgID yields a
// class id, the class id yields an object, and that object is asked for dispatch ids by name. Both
// tests create UserFolders and a ThreadScope before touching the registry or creating anything.
// The second expects to start with nothing registered, then checks that a relative library path is
// refused as well.
constexpr com::ClassId kShowdeckControl = {0x7CAC262E, 0x875D, 0x4DCB, {0xAB, 0xA9, 0x71, 0xA9, 0x31, 0x37, 0x08, 0xFD}};
const wchar_t kShowdeckProgId[] = L"KCXVIEWPRESENTATION.KCXViewPresentationCtrl.1";

// Parameter names are listed in call order, because a parameter's expected id is its position,
// counted from 0.
struct DispatchMember {
  const wchar_t* name;
  com::DISPID id;
  std::vector<const wchar_t*> parameters;
};

// Hosts may store these ids instead of looking names up, so a changed number breaks them even when
// the name stays. The table's length is also compared with the type information, so a new member
// needs a row here.
const DispatchMember kControlMembers[] = {
    {L"FullChart", 1, {}},
    {L"FocusEffect", 2, {}},
    {L"StepMode", 3, {}},
    {L"CloseDocument", 4, {}},
    {L"GetNumberBookmarks", 5, {}},
    {L"OpenDocument", 6, {}},
    {L"SetDrawBookmark", 7, {}},
    {L"SetDrawPlayList", 8, {}},
    {L"TestKCXFile", 9, {L"strKCXFileName"}},
    {L"SetCurrentKCXFile", 10, {L"strKCXFileName"}},
    {L"GetBookmarkName", 11, {L"bookmarkIndex"}},
    {L"GetFocusEffect", 12, {}},
    {L"SetFocusEffect", 13, {L"strFocusEffect"}},
    {L"GetStepMode", 14, {}},
    {L"SetStepMode", 15, {L"strStepMode"}},
    {L"DrawStaticImage", 16, {L"nDrawImage"}},
    {L"SetParentWnd", 17, {L"hWnd"}},
    {L"SelectFileDlg", 18, {}},
    {L"IsBookmarkInPlayList", 19, {L"nBookmarkIndex"}},
    {L"SetBroken", 20, {L"bBroken"}},
    {L"IsChartBroken", 21, {}},
    {L"SetCurrentChartId", 22, {L"nChartId"}},
    {L"TestChart", 23, {L"strKCXFileName", L"nChartId"}},
    {L"GetKCXFileVersion", 24, {L"strKCXFileName"}},
    {L"GetChartID", 25, {L"nBookmarkIndex"}},
    {L"SetFocus", 26, {L"hWnd"}},
    {L"SetFileMissing", 27, {L"bMissing"}},
    {L"IsFileMissing", 28, {}},
    {L"ValidateKCXVersion", 29, {L"strKCXFileName"}},
    {L"AboutBox", -552, {}},
};

TEST(ShowdeckCreation, AHostMakesTheControlByItsProgIdFromTheRegisteredLibrary) {
  testing_support::UserFolders user;
  const com::ThreadScope scope;
  {
    // The library object leaves scope before the control is created, so creation has to work from
    // what Register recorded and not from this object.
    const showdeck_tests::LoadedLibrary library(VZ_SHOWDECK_LIBRARY);
    ASSERT_EQ(library.Register(), S_OK);
  }
  com::ClassId classId{};
  ASSERT_EQ(CLSIDFromProgID(kShowdeckProgId, classId), S_OK);
  EXPECT_EQ(classId, kShowdeckControl);
  std::shared_ptr<com::Unknown> object;
  ASSERT_EQ(com::CreateInstance(classId, object), S_OK);
  const auto control = std::dynamic_pointer_cast<com::Dispatch>(object);
  ASSERT_TRUE(control);

  const com::InterfaceInfo* info = control->GetTypeInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->name, L"_DKCXViewPresentation");
  EXPECT_EQ(info->members.size(), std::size(kControlMembers));
  for (const DispatchMember& member : kControlMembers) {
    // GetIDsOfNames takes the member's name first and its parameters after it, and answers in the
    // same order. For TestChart the expected result is 23, 0, 1.
    std::vector<std::wstring> names = {member.name};
    names.insert(names.end(), member.parameters.begin(), member.parameters.end());
    std::vector<com::DISPID> ids;
    EXPECT_EQ(control->GetIDsOfNames(names, ids), S_OK) << member.name;
    std::vector<com::DISPID> expected = {member.id};
    for (size_t i = 0; i < member.parameters.size(); ++i) expected.push_back(static_cast<com::DISPID>(i));
    EXPECT_EQ(ids, expected) << member.name;
  }
  // The dispatch pointer still shares the object, so it lives until that pointer leaves scope,
  // which happens before the ThreadScope and UserFolders declared earlier are destroyed.
  object.reset();
}

TEST(ShowdeckCreation, AClassThatIsNotRegisteredOrNamesARelativePathIsNotMade) {
  testing_support::UserFolders user;
  const com::ThreadScope scope;
  std::shared_ptr<com::Unknown> object;
  EXPECT_EQ(com::CreateInstance(kShowdeckControl, object), REGDB_E_CLASSNOTREG);
  com::ClassId classId{};
  EXPECT_EQ(CLSIDFromProgID(kShowdeckProgId, classId), CO_E_CLASSSTRING);
  // The class now has an entry, but a path without a directory gives the same error as no entry at
  // all, and the output pointer stays null.
  const std::wstring relative = L"libShowdeck.so";
  ASSERT_TRUE(com::WriteKeyText(L"CLSID\\{7CAC262E-875D-4DCB-ABA9-71A9313708FD}\\InprocServer32", nullptr, &relative));
  EXPECT_EQ(com::CreateInstance(kShowdeckControl, object), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(object, nullptr);
}

}  // namespace
