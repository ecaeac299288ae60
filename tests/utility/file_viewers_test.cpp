// Open commands of file types in HKEY_CLASSES_ROOT, the ".pdf" fallback, the viewer's path and the
// launch of the default viewer.
#include "utility/file_viewers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/proc/start_program.h"
#include "platform/ui/message_box.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/user_folders.h"
#include "tests/utility/key_lists.h"
#include "utility/registry_keys.h"

namespace {

using testing_support::UserFolders;
using utility_test::KeyList;

// First half of the lookup, from extension to identifier; SetOpenCommand supplies the second, from
// identifier to command. An ASSERT here leaves only this helper, so the test itself would carry on
// after a failure.
void SetType(const std::wstring& extension, const std::wstring& identifier) {
  ASSERT_EQ(SetRegistryStr(HKEY_CLASSES_ROOT, KeyList({extension, L" "}).c_str(), identifier.c_str()), 0);
}

void SetOpenCommand(const std::wstring& identifier, const std::wstring& command) {
  ASSERT_EQ(SetRegistryStr(HKEY_CLASSES_ROOT, KeyList({identifier, L"shell", L"open", L"command", L" "}).c_str(), command.c_str()), 0);
}

// The fallback to the command of AcroExch.Document needs a ".pdf" extension, in either case, whose
// own type has no open command. It is not taken for the identifier AcroExch.Document.DC, nor for
// other extensions, even when the Acrobat command is registered.
TEST(FileViewersTest, OpenCommandsFallBackToAcrobatForPdfOnly) {
  struct Case {
    const wchar_t *extension, *identifier, *command, *acrobat;
    int result;
    const wchar_t* text;
  };
  const Case cases[] = {
      {L".kcx", L"Vuruzudo.Document", L"\"/opt/vz/Vuruzudo\" \"%1\"", nullptr, 1, L"\"/opt/vz/Vuruzudo\" \"%1\""},
      {L".PDF", L"Reader.Document", nullptr, L"/usr/bin/acroread %1", 1, L"/usr/bin/acroread %1"},
      {L".pdf", L"AcroExch.Document.DC", nullptr, L"/usr/bin/acroread %1", 0, L""},
      {L".txt", L"Text.Document", nullptr, L"/usr/bin/acroread %1", 0, L""},
      {L".pdf", L"Reader.Document", nullptr, nullptr, 0, L""},
      {L".none", nullptr, nullptr, nullptr, 0, L""},
  };
  for (const Case& c : cases) {
    // Each case needs registry entries of its own: the fifth expects no Acrobat command, though
    // the cases before it registered one.
    UserFolders user;
    if (c.identifier) SetType(c.extension, c.identifier);
    if (c.command) SetOpenCommand(c.identifier, c.command);
    if (c.acrobat) SetOpenCommand(L"AcroExch.Document", c.acrobat);
    wchar_t text[600] = L"";
    // The count leaves out the terminator, hence 599 for an array of 600.
    EXPECT_EQ(GetFileTypeViewerCmd(c.extension, text, 599), c.result) << c.extension;
    EXPECT_STREQ(text, c.text) << c.extension;
    // With a null buffer the call only answers whether a command exists, and the answer must be
    // the same as with one.
    EXPECT_EQ(GetFileTypeViewerCmd(c.extension, nullptr, 0), c.result) << c.extension;
  }
}

TEST(FileViewersTest, CommandsAreCutToTheBufferAndDebugBoxesTellEachStep) {
  UserFolders user;
  SetType(L".kcx", L"Vuruzudo.Document");
  SetOpenCommand(L"Vuruzudo.Document", L"/opt/vz/Vuruzudo %1");
  ui::ScriptedMessageBoxes boxes;
  wchar_t text[8] = L"";
  // Four characters of room give "/opt" plus a terminator, so the array needs at least five. A cut
  // command still counts as found and returns 1.
  EXPECT_EQ(GetFileTypeViewerCmd(L".kcx", text, 4, true), 1);
  EXPECT_STREQ(text, L"/opt");
  EXPECT_EQ(GetFileTypeViewerCmd(L".zzz", text, 4, true), 0);
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].caption, L"Debug");
  EXPECT_EQ(boxes.Shown()[0].text, L".kcx is Vuruzudo.Document");
  // The box shows the whole command although the buffer received only its first four characters.
  EXPECT_EQ(boxes.Shown()[1].text, L"Vuruzudo.Document handled by /opt/vz/Vuruzudo %1");
  EXPECT_EQ(boxes.Shown()[2].text, L".zzz not found in Registry");
}

// A leading quote selects the text up to the closing quote, or to the end if there is none. An
// unquoted command is returned whole, "%1" included, because nothing marks where the program ends.
TEST(FileViewersTest, DefaultViewerPathTakesTheQuotedProgramAndChecksTheRoom) {
  struct Case {
    const wchar_t* command;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"\"/opt/Acro Reader/acroread\" \"%1\"", L"/opt/Acro Reader/acroread"},
      {L"/usr/bin/evince %1", L"/usr/bin/evince %1"},
      {L"\"/usr/bin/unclosed", L"/usr/bin/unclosed"},
  };
  for (const Case& c : cases) {
    UserFolders user;
    SetType(L".pdf", L"Reader.Document");
    SetOpenCommand(L"Reader.Document", c.command);
    const DWORD needed = static_cast<DWORD>(std::wcslen(c.expected));
    wchar_t path[300] = L"";
    // The length goes in as room without the terminator. For "/usr/bin/unclosed" 17 is just
    // enough, while 16 fails, reports 17 back and leaves the buffer alone.
    DWORD length = needed;
    // No such file exists here: once a command is registered, the extension alone decides.
    EXPECT_TRUE(GetDefaultViewerPath(L"/cases/brief.pdf", path, &length)) << c.command;
    EXPECT_STREQ(path, c.expected);
    length = needed - 1;
    wchar_t untouched[300] = L"untouched";
    EXPECT_FALSE(GetDefaultViewerPath(L"/cases/brief.pdf", untouched, &length));
    EXPECT_EQ(length, needed);
    EXPECT_STREQ(untouched, L"untouched");
  }
}

// With nothing registered for ".pdf" the lookup turns to the file itself, and both a bare
// extension and a path with no file must fail without touching the buffer.
TEST(FileViewersTest, WithoutACommandAnEmptyNameFindsNothing) {
  UserFolders user;
  wchar_t path[300] = L"untouched";
  DWORD length = 299;
  EXPECT_FALSE(GetDefaultViewerPath(L"/cases/.pdf", path, &length));
  EXPECT_FALSE(GetDefaultViewerPath(L"/cases/missing.pdf", path, &length));  // nothing at the path
  EXPECT_STREQ(path, L"untouched");
}

TEST(FileViewersTest, WithoutAnOpenCommandTheDesktopsProgramIsTheViewer) {
  UserFolders user;
  testing_support::FakeDesktop desktop(user, "reader.desktop");
  // The unnamed stream is closed at the end of this statement, so the entry is on disk before the
  // lookup reads it.
  std::ofstream(desktop.Applications() / "reader.desktop") << "[Desktop Entry]\nExec=reader %U\n";
  // The file has to exist on this road, unlike with a registered command.
  user.Scratch().Put("brief.pdf", "%PDF");
  wchar_t path[300] = L"";
  DWORD length = 299;
  ASSERT_TRUE(GetDefaultViewerPath(user.Scratch().Wide("brief.pdf").c_str(), path, &length));
  // The answer is the full path of the program named in Exec, without its "%U".
  EXPECT_EQ(std::wstring(path), user.Scratch().Wide("bin/reader"));
}

TEST(FileViewersTest, LaunchOpensThroughTheDesktopAndNamesAFailure) {
  UserFolders user;
  user.Scratch().Put("brief.pdf", "%PDF-1.4");
  // Takes the place of real starts, so the test can read the command line while no viewer opens.
  proc::RecordedPrograms started;
  ui::ScriptedMessageBoxes boxes;
  EXPECT_TRUE(LaunchDefaultViewer(user.Scratch().Wide("brief.pdf").c_str(), false));
  ASSERT_EQ(started.Started().size(), 1u);
  EXPECT_EQ(started.Started()[0], (std::vector<std::string>{"xdg-open", user.Scratch().Native("brief.pdf").string()}));
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_FALSE(LaunchDefaultViewer(user.Scratch().Wide("missing.pdf").c_str(), true));
  // All four boxes come from the failing launch, since the successful one showed none. They follow
  // the order of the steps: the registry lookup, the error itself, then the two status boxes asked
  // for by the debug flag.
  ASSERT_EQ(boxes.Shown().size(), 4u);
  EXPECT_EQ(boxes.Shown()[0].text, L".pdf not found in Registry");
  EXPECT_EQ(boxes.Shown()[1].caption, L"PDF launch error");
  EXPECT_EQ(boxes.Shown()[1].text, L"File not found");
  EXPECT_EQ(boxes.Shown()[2].text, L"ShellExecute " + user.Scratch().Wide("missing.pdf") + L" (status = FAIL)");
  EXPECT_EQ(boxes.Shown().back().caption, L"FindExecutable");
  EXPECT_EQ(boxes.Shown().back().text, L"FindExecutable status = 0x2 File not found");
}

}  // namespace
