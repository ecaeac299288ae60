// The system's file dialog calls on the scripted service: what the record asks, what its buffer and
// offsets hold afterwards, and the records and buffers they refuse.
#include "platform/ui/open_file_name.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// Runs the Win32 file dialog calls on a scripted dialog. A call turns the record's fields into a
// request, takes the next answer and writes the path and its offsets back. Record supplies a
// zeroed structure with the right size and its own empty buffer; lpstrFile points into the object
// itself, so a copy would still point at the first one's buffer. Field changes last from call to
// call within a test.
struct Record {
  Record() {
    std::memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFile = file;
    ofn.nMaxFile = 260;
  }
  OPENFILENAMEW ofn;
  wchar_t file[260] = L"";
};

TEST(OpenFileNameTest, TheRecordBecomesTheRequestAndTheChoiceFillsTheBuffer) {
  ui::ScriptedFileDialog service;
  Record r;
  // The written final \0 and the literal's own terminator make the double zero that ends a filter
  // list.
  const wchar_t filter[] = L"Kestrane Files (*.kcxp)\0*.kcxp\0All Files (*.*)\0*.*\0";
  r.ofn.lpstrFilter = filter;
  r.ofn.lpstrTitle = L"Save As";
  r.ofn.lpstrInitialDir = L"/cases";
  r.ofn.lpstrDefExt = L"kcxp";
  r.ofn.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT;
  // The buffer works both ways: it carries the proposed name in and the chosen path out.
  std::wcscpy(r.file, L"draft");
  service.Choose(L"/cases/final");
  ASSERT_TRUE(GetSaveFileNameW(&r.ofn));
  const ui::OpenFileRequest& asked = service.Requests().at(0);
  EXPECT_EQ(asked.filter, L"Kestrane Files (*.kcxp)|*.kcxp|All Files (*.*)|*.*");
  EXPECT_EQ(asked.title, L"Save As");
  EXPECT_EQ(asked.folder, L"/cases");
  EXPECT_EQ(asked.fileName, L"draft");
  EXPECT_EQ(asked.defaultExtension, L"kcxp");
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(std::wstring(r.file), L"/cases/final.kcxp");
  // "/cases/" takes 7 characters, so the name starts at 7. The dot of the added extension is at
  // 12, and "kcxp" starts at 13.
  EXPECT_EQ(r.ofn.nFileOffset, 7);
  EXPECT_EQ(r.ofn.nFileExtension, 13);
}

TEST(OpenFileNameTest, SeveralFilesOfOneFolderFillTheFolderAndNamesForm) {
  ui::ScriptedFileDialog service;
  Record r;
  r.ofn.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT;
  service.ChooseMany({L"/in/a.txt", L"/in/b.txt"});
  ASSERT_TRUE(GetOpenFileNameW(&r.ofn));
  // Folder and names with their zeros take 4 + 6 + 6 characters and the closing zero makes 17; the
  // eighteenth is the literal's own terminator.
  EXPECT_EQ(std::wstring(r.file, 18), std::wstring(L"/in\0a.txt\0b.txt\0\0", 18));
  EXPECT_EQ(r.ofn.nFileOffset, 4);
}

TEST(OpenFileNameTest, CancelAWrongRecordOrAShortBufferChooseNothing) {
  ui::ScriptedFileDialog service;
  Record r;
  service.Cancel();
  EXPECT_FALSE(GetOpenFileNameW(&r.ofn));
  // The path chosen next has 16 characters, too many for a buffer of 8.
  r.ofn.nMaxFile = 8;
  service.Choose(L"/a/long-name.txt");
  EXPECT_FALSE(GetOpenFileNameW(&r.ofn));
  r.ofn.nMaxFile = 260;
  r.ofn.lStructSize = 88;  // the older, shorter record
  service.Choose(L"/a/b.txt");
  EXPECT_FALSE(GetOpenFileNameW(&r.ofn));
  // Only the cancel and the short buffer reached the service; the record of the wrong size was
  // refused before anything was asked.
  EXPECT_EQ(service.Requests().size(), 2u);
  // Without a service nobody chooses.
  ui::SetFileDialogService(nullptr);
  // With the size right again, the missing service is the only reason left to fail.
  r.ofn.lStructSize = sizeof r.ofn;
  EXPECT_FALSE(GetSaveFileNameW(&r.ofn));
  ui::SetFileDialogService(&service);
}

}  // namespace
