// Opening files in the product's folders and finding the documents folder.
#include "utility/folder_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/io/wide_open.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/win/last_error.h"
#include "platform/win/types.h"
#include "tests/support/user_folders.h"

namespace {

using testing_support::UserFolders;

TEST(FolderFilesTest, OpensCreateTheFoldersAndTellTheMappedPath) {
  UserFolders user;
  wchar_t mapped[MAX_PATH] = L"";
  // Only the file name of the given path survives; its folders are replaced by the product's
  // folder below the user's configuration. That folder does not exist yet, so the open has to
  // create it.
  FILE* file = FOpenUserDataFile(L"C:\\Program Files\\VKEP\\Vuruzudo.INI", L"w", mapped);
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_EQ(std::wstring(mapped), text::FromUtf8((user.Config() / "Brackwell/VKEP/Vuruzudo.INI").string()));
  EXPECT_TRUE(std::filesystem::exists(user.Config() / "Brackwell/VKEP/Vuruzudo.INI"));
  // With neither TEMP nor TMP set the file goes below local application data. MapToTempDataFolder
  // creates nothing on that road, so the folders must come from the open. The null says the mapped
  // path is not wanted.
  const int fd = OpenTempDataFile(L"undoredo_0000.tlj", _O_CREAT | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE, nullptr);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_TRUE(std::filesystem::exists(user.Home() / ".local/share/Brackwell/VKEP/undoredo_0000.tlj"));
  HANDLE handle = CreateUserDataFile(L"CONTROL_FILE", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(handle));
  EXPECT_TRUE(std::filesystem::exists(user.Config() / "Brackwell/VKEP/CONTROL_FILE"));
  // CREATE_NEW refuses a file that is already there, and the handle above has just created it.
  EXPECT_EQ(CreateUserDataFile(L"CONTROL_FILE", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
  EXPECT_EQ(FOpenCommonDataFile(L"shared.dat", L"r", nullptr), nullptr);  // nothing there to read
  EXPECT_EQ(OpenCommonDataFile(L"shared.dat", _O_RDONLY, 0, mapped), -1);
  // The mapped path is told even though the open failed. The buffer still held the INI path from
  // the first open, so this proves it was written again.
  EXPECT_EQ(std::wstring(mapped), text::FromUtf8((user.Scratch().path() / "etc/xdg/Brackwell/VKEP/shared.dat").string()));
}

TEST(FolderFilesTest, MyDocumentsAnswersZeroOrTheBoxAnswer) {
  UserFolders user;
  ui::ScriptedMessageBoxes boxes;
  wchar_t folder[MAX_PATH] = L"";
  EXPECT_EQ(pg_MyDocuments(folder), 0);
  EXPECT_EQ(std::wstring(folder), text::FromUtf8(user.Home().string()));
  user.Environment().Set("HOME", std::nullopt);
  // On failure the result is the message box's answer, so any value other than 0 means that no
  // folder was found.
  EXPECT_EQ(pg_MyDocuments(folder), IDOK);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Unable to SHGetFolderPath for MyDocuments");
  EXPECT_EQ(boxes.Shown()[0].caption, L"pg_MyDocuments Error");
}

}  // namespace
