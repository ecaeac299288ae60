// The program's file dialog against the scripted file dialog service: the proposed name, the runs'
// flags, single and multiple selections, and a cancel that keeps the previous result.
#include "app/dialogs/program_file_dialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Collects the whole selection in order, as full paths or as bare names. The GetFirst call starts
// over and a null ends the walk, so the same result can be walked repeatedly, in either form.
std::vector<std::wstring> Walk(_CFileDialog& dialog, bool paths) {
  std::vector<std::wstring> seen;
  for (const wchar_t* p = paths ? dialog.GetFirstPathName() : dialog.GetFirstFileName(); p;
       p = paths ? dialog.GetNextPathName() : dialog.GetNextFileName()) {
    seen.emplace_back(p);
  }
  return seen;
}

// The folder is cut off at either kind of slash, and the default extension replaces the one
// present: case.kcxp with kcxz becomes case.kcxz. Without a default extension the old one is
// dropped too, so chart.kcx is proposed as chart.
TEST(ProgramFileDialogTest, TheProposedNameTakesTheDefaultExtension) {
  const struct {
    const wchar_t* extension;
    const wchar_t* path;
    const wchar_t* proposed;
  } cases[] = {
      {L"kcxp", L"/cases/chart.kcx", L"chart.kcxp"},
      {nullptr, L"/cases/chart.kcx", L"chart"},
      {L"kcxz", L"C:\\Cases\\case.kcxp", L"case.kcxz"},
      {L"csv", L"plain", L"plain.csv"},
  };
  for (const auto& c : cases) {
    // A new service for each case keeps its request at index 0.
    ui::ScriptedFileDialog service;
    _CFileDialog dialog;
    dialog.SetDefExt(c.extension);
    dialog.SetFileName(c.path);
    dialog.ShowSaveDialog(nullptr);
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].fileName, c.proposed);
  }
}

TEST(ProgramFileDialogTest, EachRunCarriesItsFlagsAndTheExtraFlagsOfTheObject) {
  ui::ScriptedFileDialog service;
  _CFileDialog dialog;
  // The filter is a list of strings separated by nulls and ended by an empty one; the literal's
  // own terminator supplies that last null. The request must carry the pairs joined by a bar
  // instead.
  const wchar_t filter[] = L"Theme Files (*.thm)\0*.thm\0";
  dialog.SetFilter(filter);
  dialog.SetTitle(L"Import Theme");
  dialog.SetInitialDir(L"/home/me/Documents");
  // Set once on the object, the extra flag must turn up in all three runs, added to each run's own
  // flags.
  dialog.SetExtraFlags(OFN_HIDEREADONLY);
  dialog.ShowOpenDialog(nullptr, FALSE);
  dialog.ShowSaveDialog(nullptr);
  dialog.ShowOpenDialog(nullptr, TRUE);
  const std::vector<ui::OpenFileRequest>& requests = service.Requests();
  ASSERT_EQ(requests.size(), 3u);
  // Flags must not leak from one run to the next: the save drops OFN_FILEMUSTEXIST and asks before
  // overwriting, and only the last run allows several files.
  EXPECT_EQ(requests[0].flags, OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
  EXPECT_FALSE(requests[0].save);
  EXPECT_EQ(requests[1].flags, OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY);
  EXPECT_TRUE(requests[1].save);
  EXPECT_EQ(requests[2].flags, OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY);
  for (const auto& request : requests) {
    EXPECT_EQ(request.filter, L"Theme Files (*.thm)|*.thm");
    EXPECT_EQ(request.title, L"Import Theme");
    EXPECT_EQ(request.folder, L"/home/me/Documents");
  }
}

TEST(ProgramFileDialogTest, SelectionsWalkAsFullPathsAndBareNames) {
  ui::ScriptedFileDialog service;
  _CFileDialog dialog;
  service.ChooseMany({L"/cases/a.pdf", L"/cases/b.doc", L"/cases/c.txt"});
  ASSERT_TRUE(dialog.ShowOpenDialog(nullptr, TRUE));
  EXPECT_EQ(Walk(dialog, true), (std::vector<std::wstring>{L"/cases/a.pdf", L"/cases/b.doc", L"/cases/c.txt"}));
  EXPECT_EQ(Walk(dialog, false), (std::vector<std::wstring>{L"a.pdf", L"b.doc", L"c.txt"}));
  // The folder keeps its closing slash, so a bare name can be appended directly. The drive is
  // empty because these paths have no drive letter.
  EXPECT_EQ(std::wstring(dialog.GetFolder()), L"/cases/");
  EXPECT_EQ(std::wstring(dialog.GetDrive()), L"");

  service.Choose(L"/exhibits/one.png");
  ASSERT_TRUE(dialog.ShowOpenDialog(nullptr, FALSE));
  // The single choice replaces the earlier three completely; no leftover names may follow it.
  EXPECT_EQ(Walk(dialog, true), std::vector<std::wstring>{L"/exhibits/one.png"});
  // A cancel keeps what the last run chose.
  service.Cancel();
  EXPECT_FALSE(dialog.ShowSaveDialog(nullptr));
  EXPECT_EQ(Walk(dialog, true), std::vector<std::wstring>{L"/exhibits/one.png"});
  EXPECT_EQ(std::wstring(dialog.GetFolder()), L"/exhibits/");
}

// Here the default extension only fills a gap: events becomes events.csv, but events.txt stays as
// chosen. The proposed name is treated differently, its extension being replaced.
TEST(ProgramFileDialogTest, ASaveAddsTheDefaultExtensionToANameWithoutOne) {
  ui::ScriptedFileDialog service;
  _CFileDialog dialog;
  dialog.SetDefExt(L"csv");
  // Answers queue up and each run takes the next, so the two saves get these paths in order.
  service.Choose(L"/out/events");
  service.Choose(L"/out/events.txt");
  ASSERT_TRUE(dialog.ShowSaveDialog(nullptr));
  EXPECT_EQ(std::wstring(dialog.GetFirstPathName()), L"/out/events.csv");
  ASSERT_TRUE(dialog.ShowSaveDialog(nullptr));
  EXPECT_EQ(std::wstring(dialog.GetFirstPathName()), L"/out/events.txt");
}

}  // namespace

// Paths longer than the old fixed buffers come back whole: a cut path would open or write another file.
TEST(ProgramFileDialogTest, LongPathsAndDeepFoldersComeBackWhole) {
  // The folder has 7 + 280 + 1 = 288 characters and the file path 288 + 20 + 4 = 312, both beyond
  // the 260 of MAX_PATH.
  const std::wstring deep = L"/cases/" + std::wstring(280, L'd') + L"/";
  const std::wstring single = deep + std::wstring(20, L'f') + L".pdf";
  ASSERT_GE(single.size(), 300u);
  ui::ScriptedFileDialog service;
  _CFileDialog dialog;
  dialog.SetInitialDir(deep.c_str());
  service.Choose(single);
  ASSERT_TRUE(dialog.ShowOpenDialog(nullptr, FALSE));
  EXPECT_EQ(service.Requests()[0].folder, deep);
  EXPECT_EQ(std::wstring(dialog.GetFirstPathName()), single);
  EXPECT_EQ(std::wstring(dialog.GetFolder()), deep);

  // Each path has 293 characters, 879 together, so a selection of several files must not be cut
  // either, neither within a path nor after the first one.
  service.ChooseMany({deep + L"a.pdf", deep + L"b.doc", deep + L"c.txt"});
  ASSERT_TRUE(dialog.ShowOpenDialog(nullptr, TRUE));
  EXPECT_EQ(Walk(dialog, true), (std::vector<std::wstring>{deep + L"a.pdf", deep + L"b.doc", deep + L"c.txt"}));
  EXPECT_EQ(std::wstring(dialog.GetFolder()), deep);
}
