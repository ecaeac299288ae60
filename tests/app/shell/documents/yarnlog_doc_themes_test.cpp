// Themes in the document: a pending theme from a file, one that cannot be read, themes imported into
// the user's themes folder, and a face this machine lacks kept in the pools and in the saved file.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/shell/app_options.h"
#include "app/shell/user_folders.h"
#include "core/schema/kcx_data_file.h"
#include "core/styles/pools.h"
#include "core/styles/theme.h"
#include "platform/ui/file_dialog.h"
#include "tests/app/shell/documents/file_road_fixture.h"
#include "tests/support/log_font.h"

namespace doc_test {
namespace {

constexpr const wchar_t* kMissingFace = L"Qwzx Nowhere Grotesk";

class ThemesTest : public FileRoadTest {
 protected:
  // A theme file of the current version, or of another one.
  std::wstring WriteTheme(const std::string& name, uint32_t version = CTheme::kVersion) {
    CTheme theme;
    wchar_t error[256] = L"";
    EXPECT_GT(theme.Write(m_files.Wide(name).c_str(), error, 256), 0);
    std::string bytes = m_files.Get(name);
    for (int i = 0; i < 4; ++i) bytes[32 + i] = static_cast<char>(version >> (8 * i));
    m_files.Put(name, bytes);
    return m_files.Wide(name);
  }
  bool PoolHolds(const CAttributePool<LOGFONTW>& fonts, const wchar_t* face) {
    for (int32_t i = 0; i < fonts.Length(); ++i) {
      if (GetFaceName(fonts[i]) == face) return true;
    }
    return false;
  }
};

TEST_F(ThemesTest, AThemeThatCannotBeReadLeavesNoPendingTheme) {
  m_doc->LoadTheme(WriteTheme("current.thm").c_str());
  EXPECT_NE(m_doc->m_pPendingTheme, nullptr);
  EXPECT_TRUE(m_boxes.Shown().empty());
  const std::wstring refused[] = {WriteTheme("newer.thm", 7), WriteTheme("older.thm", 5), m_files.Wide("missing.thm")};
  for (const std::wstring& path : refused) {
    m_doc->LoadTheme(path.c_str());
    EXPECT_EQ(m_doc->m_pPendingTheme, nullptr) << text::ToUtf8(path);
    ASSERT_FALSE(m_boxes.Shown().empty());
    EXPECT_EQ(m_boxes.Shown().back().text, L"Selected theme file cannot be found.");
  }
  EXPECT_EQ(m_boxes.Shown().size(), 3u);
}

TEST_F(ThemesTest, ImportingCopiesIntoTheThemesFolderButNeverOverATheme) {
  ui::ScriptedFileDialog dialog;
  const std::wstring source = WriteTheme("Corporate.thm");
  const std::filesystem::path copied = std::filesystem::path(text::ToUtf8(GetUserThemesFolder().GetString())) /
                                       "Corporate.thm";
  dialog.Choose(source);
  ASSERT_TRUE(m_doc->ImportTheme()) << text::ToUtf8(Boxes());
  EXPECT_EQ(FileBytes(copied), m_files.Get("Corporate.thm"));
  const ui::OpenFileRequest& asked = dialog.Requests()[0];
  EXPECT_EQ(asked.title, L"Import Theme");
  EXPECT_EQ(asked.filter, L"Theme Files (*.thm)|*.thm");
  EXPECT_EQ(asked.defaultExtension, L"thm");
  EXPECT_EQ(asked.flags & OFN_HIDEREADONLY, OFN_HIDEREADONLY);
  EXPECT_EQ(asked.folder, std::wstring(GetVuvazovaPathOption()));
  // Another file of the same name is refused, whatever it holds.
  std::filesystem::create_directory(m_files.Native("other"));
  m_files.Put("other/Corporate.thm", "different bytes");
  dialog.Choose(m_files.Wide("other/Corporate.thm"));
  EXPECT_FALSE(m_doc->ImportTheme());
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Theme file already exists!");
  EXPECT_EQ(FileBytes(copied), m_files.Get("Corporate.thm"));
  dialog.Cancel();
  EXPECT_FALSE(m_doc->ImportTheme());
}

TEST_F(ThemesTest, AFaceThisMachineLacksStaysInThePoolsAndInTheSavedFile) {
  // The chart style defaults name the faces, so the document's pools keep them.
  m_doc->m_chartOptions.m_HeaderFont = GetPools()->m_Fonts.Add(testing_support::LogFont({.face = kMissingFace, .height = -16}));
  m_doc->m_chartOptions.m_FooterFont =
      GetPools()->m_Fonts.Add(testing_support::LogFont({.face = L"Times New Roman", .height = -16}));
  AddEvent(L"Hearing", L"3/4/2001", L"3/4/2001");
  ASSERT_TRUE(m_doc->OnSaveDocument(m_files.Wide("faces.kcxp").c_str()));
  ASSERT_TRUE(m_doc->OnOpenDocument(m_files.Wide("faces.kcxp").c_str())) << text::ToUtf8(Boxes());
  EXPECT_TRUE(PoolHolds(GetPools()->m_Fonts, kMissingFace));
  EXPECT_TRUE(PoolHolds(GetPools()->m_Fonts, L"Times New Roman"));
  EXPECT_GE(m_doc->ReplaceMissingFonts(), 1);
  EXPECT_TRUE(PoolHolds(GetPools()->m_Fonts, kMissingFace));
  // Saved again, the file holds the stored face, as the record engine reads it.
  ASSERT_TRUE(m_doc->OnSaveDocument(m_files.Wide("again.kcxp").c_str()));
  CKCXDataFile file(2);
  uint32_t version = 0;
  char typeId[32];
  file.ReadFileHeader(m_files.Wide("again.kcxp").c_str(), version, typeId, sizeof typeId);
  CString header;
  ASSERT_EQ(file.Open(m_files.Wide("again.kcxp").c_str(), header), 0);
  CPools& pools = *GetPools();
  ASSERT_EQ(file.ReadColourPool(pools.m_Colors) | file.ReadPenPool(pools.m_Pens) |
                file.ReadNodeTypePool(pools.m_NodeTypes) | file.ReadLongPool(pools.m_Longs) |
                file.ReadFontPool(pools.m_Fonts),
            0);
  // The file's own fonts, as the reader's table of them names them.
  std::vector<std::wstring> stored;
  for (int32_t i = 0; i < file.IdTable<CFontID>().Length(); ++i) {
    stored.push_back(GetFaceName(pools.m_Fonts[file.IdTable<CFontID>()[i]]));
  }
  file.Close();
  EXPECT_NE(std::find(stored.begin(), stored.end(), kMissingFace), stored.end());
  EXPECT_NE(std::find(stored.begin(), stored.end(), L"Times New Roman"), stored.end());
}

}  // namespace
}  // namespace doc_test
