// The mail library binding over registry fixtures: which library the default mail client's key names,
// what is refused or freed, the message handed to a recording fixture library, and what is reported.
#include "platform/mapi/mapi_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "tests/support/machine_registry_text.h"
#include "tests/support/user_folders.h"
#include "tools/postrider/postrider_app.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PutMachineText;

// The tests describe a mail client in a scratch registry, let the binding load or send, and then
// compare the bound function's address or the text the recording library wrote. The binding is
// shared by the whole process, so it is freed around each test and again wherever a new lookup is
// wanted. The address returned here can be compared because a second dlopen of a loaded library
// yields the same image; it stays valid only while the binding holds the library, so ask for it
// before FreeMapiLibrary().
void* FixtureSendFunction() {
  void* library = dlopen(RECORDING_MAIL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  void* send = dlsym(library, "MAPISendMail");
  dlclose(library);  // the binding holds its own reference
  return send;
}

// RTLD_NOLOAD finds the library only if it is already in the process, but a hit still adds a
// reference. Without the dlclose this probe would itself keep the library loaded and spoil the
// later checks.
bool IsLoaded(const char* library) {
  void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (loaded) dlclose(loaded);
  return loaded != nullptr;
}

class MapiLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A library bound by an earlier test in this process would otherwise be used instead of the
    // one this test's registry names.
    FreeMapiLibrary();
    RegisterPostriderStrings();
    m_bin = m_home.Scratch().Native("bin");
    fs::create_directories(m_bin);
    m_home.Environment().Set("PATH", m_bin.string() + ":/usr/bin:/bin");
    m_home.Environment().Set("VZ_MAIL_RECORD", m_home.Scratch().Native("mail.txt").string());
  }
  void TearDown() override { FreeMapiLibrary(); }

  // The script does nothing; it only has to be found on PATH and be executable for the platform's
  // own library to be offered.
  void PutMailComposer() {
    std::ofstream(m_bin / "xdg-email") << "#!/bin/sh\nexit 0\n";
    fs::permissions(m_bin / "xdg-email", fs::perms::owner_all);
  }
  // Gives an empty string when no mail was recorded, since a stream that failed to open yields no
  // characters. The fixture appends, so several sends in one test add up.
  std::string RecordedMail() const {
    std::ifstream in(m_home.Scratch().Native("mail.txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing_support::UserFolders m_home;
  fs::path m_bin;
};

TEST_F(MapiLibraryTest, TheDefaultClientsKeyNamesTheLibraryThatIsBound) {
  const std::wstring recording = text::FromUtf8(RECORDING_MAIL_LIBRARY), without = text::FromUtf8(LIBRARY_WITHOUT_MAIL);
  // A path that dlopen would find from the current folder.
  const std::wstring relative = fs::relative(RECORDING_MAIL_LIBRARY, fs::current_path()).wstring();
  enum Bound { kNothing, kPlatform, kFixture };
  // The rows fix the order of choice: DLLPathEx, then DLLPath, then the platform's library, which
  // itself needs a composer. An empty, relative or unsuitable entry moves the search on instead of
  // ending it.
  const struct {
    const char* name;
    std::vector<std::pair<const wchar_t*, std::wstring>> clientValues;  // empty: no default client
    bool composer;
    Bound bound;
  } cases[] = {
      {"no default client: the platform's library", {}, true, kPlatform},
      {"no default client and no composer: nothing", {}, false, kNothing},
      {"DLLPathEx names the fixture", {{L"DLLPathEx", recording}, {L"DLLPath", without}}, true, kFixture},
      {"DLLPath when DLLPathEx is empty", {{L"DLLPathEx", L""}, {L"DLLPath", recording}}, true, kFixture},
      {"a relative DLLPathEx is refused", {{L"DLLPathEx", relative}}, true, kPlatform},
      {"a library without MAPISendMail is passed over", {{L"DLLPathEx", without}, {L"DLLPath", recording}}, true, kFixture},
      {"an installer component names nothing", {{L"MSIComponentID", L"{29F0C1D8-0000}"}}, true, kPlatform},
      {"mapi32.dll by name is the platform's", {{L"DLLPathEx", L"MAPI32.DLL"}}, true, kPlatform},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::UserFolders home;  // a fresh registry file
    // The script from an earlier row stays in m_bin, so a row without a composer leaves that
    // folder out of PATH.
    home.Environment().Set("PATH", (c.composer ? m_bin.string() + ":" : std::string()) + "/usr/bin:/bin");
    if (c.composer) PutMailComposer();
    // The unnamed value of the Mail key holds the default client's name, and the subkey of that
    // name holds its library values.
    if (!c.clientValues.empty()) PutMachineText(L"Software\\Clients\\Mail", L"", L"Fixture Mail");
    for (const auto& [name, value] : c.clientValues) PutMachineText(L"Software\\Clients\\Mail\\Fixture Mail", name, value);

    EXPECT_EQ(LoadMapiLibrary(), c.bound != kNothing);
    const MapiSendMailFunction send = TheMapiLibrary().sendMail;
    // Compared while the library is still bound; after FreeMapiLibrary() the pointer could refer
    // to unloaded code.
    EXPECT_EQ(reinterpret_cast<void*>(send), c.bound == kNothing   ? nullptr
                                             : c.bound == kPlatform ? reinterpret_cast<void*>(&MAPISendMail)
                                                                    : FixtureSendFunction());
    // A library that lacks the function must be closed again as soon as it is passed over, not
    // merely left unused.
    EXPECT_FALSE(IsLoaded(LIBRARY_WITHOUT_MAIL));
    FreeMapiLibrary();
    EXPECT_FALSE(IsLoaded(RECORDING_MAIL_LIBRARY));
  }
}

TEST_F(MapiLibraryTest, ARegistryValueIsReadThroughItsKeyList) {
  PutMachineText(L"Software\\Clients\\Mail", L"", L"Fixture Mail");
  PutMachineText(L"Software\\Clients\\Mail\\Fixture Mail", L"DLLPath", L"/opt/mail.so");
  using namespace std::string_literals;
  // Each list is a run of strings closed by an empty one: the key's parts, then the value's name.
  // Trailing blanks are dropped, so "DLLPath   " reads DLLPath and " " reads the unnamed value.
  // The s suffix keeps the inner nulls; without it the list would end after "Software".
  const struct {
    std::wstring list;
    bool read;
    std::wstring value;
  } cases[] = {
      {L"Software\0Clients\0Mail\0 \0\0"s, true, L"Fixture Mail"},
      {L"Software\0Clients\0Mail\0Fixture Mail\0DLLPath   \0\0"s, true, L"/opt/mail.so"},
      {L"Software\0Clients\0Mail\0Fixture Mail\0DLLPathEx\0\0"s, false, L""},
      {L"Software\0Clients\0Post\0 \0\0"s, false, L""},
      {L"\0"s, false, L""},
  };
  for (const auto& c : cases) {
    wchar_t value[64] = {};
    // The size is in bytes and leaves out one character, so the last element of the zeroed buffer
    // stays null and the text is terminated even when it fills the rest.
    EXPECT_EQ(ReadMachineRegistryValue(c.list.c_str(), value, sizeof(value) - sizeof(wchar_t)), c.read) << c.value;
    EXPECT_EQ(std::wstring(value), c.value);
  }
  EXPECT_EQ(ReadDefaultMailClient(), L"Fixture Mail");
}

TEST_F(MapiLibraryTest, TheMessageCarriesEachFileWithItsUtf8PathAndName) {
  PutMachineText(L"Software\\Clients\\Mail", L"", L"Fixture Mail");
  PutMachineText(L"Software\\Clients\\Mail\\Fixture Mail", L"DLLPathEx", text::FromUtf8(RECORDING_MAIL_LIBRARY));
  ui::ScriptedMessageBoxes boxes;
  SendFilesByMail(nullptr, {L"/home/u/Zoë's chart.pdf", L"/home/u/case/events.htm"});
  // A single "flags" line shows that both files went out in one call. The shown name is the part
  // after the last slash.
  EXPECT_EQ(RecordedMail(),
            "flags 9 files 2\n"
            "0 0 -1 [/home/u/Zoë's chart.pdf] [Zoë's chart.pdf]\n"
            "0 0 -1 [/home/u/case/events.htm] [events.htm]\n");
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(MapiLibraryTest, OnlyAFailedSendOrLoadIsReportedAndTheLoadOnce) {
  PutMachineText(L"Software\\Clients\\Mail", L"", L"Fixture Mail");
  PutMachineText(L"Software\\Clients\\Mail\\Fixture Mail", L"DLLPathEx", text::FromUtf8(RECORDING_MAIL_LIBRARY));
  const struct {
    const char* result;
    bool reported;
  } cases[] = {{"0", false}, {"1", false}, {"3", false}, {"2", true}, {"11", true}};
  for (const auto& c : cases) {
    // The fixture reads this variable at each call, so the answer changes without loading the
    // library again.
    m_home.Environment().Set("VZ_MAIL_RESULT", c.result);
    ui::ScriptedMessageBoxes boxes;
    SendOneFileByMail(nullptr, L"/home/u/a.pdf");
    ASSERT_EQ(boxes.Shown().size(), c.reported ? 1u : 0u) << c.result;
    if (c.reported) {
      EXPECT_EQ(boxes.Shown()[0].text, L"Send Mail failed to send message.");
      EXPECT_EQ(boxes.Shown()[0].caption, L"Kestrane");
      EXPECT_EQ(boxes.Shown()[0].type, MB_OK);
    }
  }

  // Without this the next sends would still go to the bound fixture, and no load would be tried.
  FreeMapiLibrary();
  testing_support::UserFolders empty;  // no client, and no composer on the search path
  empty.Environment().Set("PATH", "/nonexistent");
  ui::ScriptedMessageBoxes boxes;
  SendOneFileByMail(nullptr, L"/home/u/a.pdf");
  // The second failed load stays silent, so the count below is 1 and not 2.
  SendOneFileByMail(nullptr, L"/home/u/a.pdf");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Unable to load mail system support.");
  EXPECT_EQ(boxes.Shown()[0].caption, L"Kestrane");
}

}  // namespace
