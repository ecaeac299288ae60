// Filling the picture list from a folder: which files become items, shortcuts followed to folders and
// pictures, subfolders only when asked, and shortcuts that lead back searched once.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/shell/shortcut.h"
#include "platform/text/encoding.h"
#include "tests/app/controls/image_list_fixture.h"

namespace controltest {
namespace {

namespace fs = std::filesystem;

// root holds two JPEG pictures, a TIFF, a text file, a subfolder with a PNG, a shortcut to a second
// folder of two pictures and a shortcut to itself; "alias.lnk" beside root leads to root.
class ImageListFill : public ImageListFixture {
 protected:
  void SetUp() override {
    ImageListFixture::SetUp();
    if (IsSkipped()) return;
    for (const char* folder : {"root", "root/sub", "second"}) fs::create_directory(m_folder.Native(folder));
    const std::string picture = SolidPng(RGB(200, 10, 10));
    for (const char* name : {"root/a.JPEG", "root/b.jpg", "root/c.tif", "root/sub/d.png", "second/e.png", "second/f.GIF"})
      m_folder.Put(name, picture);
    m_folder.Put("root/notes.txt", "no picture");
    Shortcut("second", "root/other.lnk");
    Shortcut("root", "root/loop.lnk");
    Shortcut("root", "alias.lnk");
    Shortcut("second/e.png", "root/sub/e-again.lnk");
  }
  void Shortcut(const std::string& target, const std::string& link) {
    ASSERT_TRUE(CreateShortcut(m_folder.Wide(target).c_str(), m_folder.Wide(link).c_str(), L""));
  }
  // The listed files by their names, each listed with its whole length.
  std::multiset<std::string> Listed() {
    std::multiset<std::string> names;
    for (int i = 0; i < m_list.GetItemCount(); ++i) {
      const tagImagePath& path = m_list.GetItemPath(i);
      const fs::path file = text::ToUtf8(path.m_Path.GetString());
      names.insert(file.filename().string());
      EXPECT_EQ(path.m_nOffset, 0u) << file;
      EXPECT_EQ(path.m_nLength, fs::file_size(file)) << file;
    }
    return names;
  }
};

TEST_F(ImageListFill, PicturesOfTheFolderAndOfItsShortcutsAreListedOnce) {
  const struct Case {
    const char* start;
    bool descend;
    std::multiset<std::string> listed;
  } cases[] = {
      {"root", false, {"a.JPEG", "b.jpg", "e.png", "f.GIF"}},
      // The subfolder's shortcut leads to a picture already listed through the second folder.
      {"root", true, {"a.JPEG", "b.jpg", "d.png", "e.png", "f.GIF"}},
      {"alias", false, {"a.JPEG", "b.jpg", "e.png", "f.GIF"}},  // the start's own shortcut
      {"root/sub", false, {"d.png", "e.png"}},
      {"second/f.GIF", false, {"f.GIF"}},
      {"nowhere", true, {}},
  };
  for (const Case& c : cases) {
    m_list.Clear();
    m_list.SetTileSize(0.5, 0.5);
    m_list.FillFromFolder(m_folder.Wide(c.start).c_str(), c.descend);
    EXPECT_EQ(Listed(), c.listed) << c.start << (c.descend ? " descending" : "");
  }
}

TEST_F(ImageListFill, AFillAddsInNameOrderAfterTheItemsThereAndPassesADeadShortcutOver) {
  Shortcut("second", "root/dead.lnk");
  fs::remove_all(m_folder.Native("second"));
  m_list.InsertItem(0, L"/pictures/first.png", 0, 10);
  for (const char* name : {"root/z.png", "root/B.png", "root/m.gif"}) m_folder.Put(name, SolidPng(RGB(0, 0, 0)));
  m_list.FillFromFolder(m_folder.Wide("root").c_str(), false);
  const char* order[] = {"first.png", "B.png", "a.JPEG", "b.jpg", "m.gif", "z.png"};
  ASSERT_EQ(m_list.GetItemCount(), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(fs::path(text::ToUtf8(m_list.GetItemPath(i).m_Path.GetString())).filename(), order[i]) << i;
  m_list.FillFromFolder(nullptr, true);
  m_list.FillFromFolder(L"", true);
  EXPECT_EQ(m_list.GetItemCount(), 6);
}

}  // namespace
}  // namespace controltest
