// The file icon cache's lookups through a registry file and an ".ico" file written by the test.
#include "app/grid/file_icon_cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/wxui/shell_icons.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"
#include "utility/registry_keys.h"

namespace {

constexpr uint32_t kFirstColour = 0xFFFF0000, kSecondColour = 0xFF0000FF;  // red, blue

void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An icon file of 16 x 16 pictures, one solid colour each (32 bits, with an empty mask).
std::string IconFileBytes(const std::vector<uint32_t>& colours) {
  constexpr int kSide = 16, kPixelBytes = kSide * kSide * 4, kMaskBytes = kSide * 4;
  constexpr int kImageBytes = 40 + kPixelBytes + kMaskBytes;
  std::string bytes;
  PutLittleEndian(bytes, 0, 2);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, static_cast<uint32_t>(colours.size()), 2);
  for (size_t i = 0; i < colours.size(); ++i) {
    bytes.push_back(kSide);
    bytes.push_back(kSide);
    bytes.push_back(0);
    bytes.push_back(0);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 32, 2);
    PutLittleEndian(bytes, kImageBytes, 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(6 + 16 * colours.size() + i * kImageBytes), 4);
  }
  for (const uint32_t colour : colours) {
    PutLittleEndian(bytes, 40, 4);
    PutLittleEndian(bytes, kSide, 4);
    PutLittleEndian(bytes, 2 * kSide, 4);  // the picture and its mask
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 32, 2);
    for (int k = 0; k < 6; ++k) PutLittleEndian(bytes, 0, 4);
    for (int p = 0; p < kSide * kSide; ++p) PutLittleEndian(bytes, colour, 4);  // BGRA in memory order
    bytes.append(kMaskBytes, '\0');
  }
  return bytes;
}

// A key list of the path's keys (separated by "\\") and the default value.
std::wstring DefaultValueList(const std::wstring& path) {
  std::wstring list;
  for (const wchar_t c : path) list.push_back(c == L'\\' ? L'\0' : c);
  list.push_back(L'\0');
  list += L" ";
  list.push_back(L'\0');
  list.push_back(L'\0');
  return list;
}

void Register(const std::wstring& path, const std::wstring& value) {
  ASSERT_EQ(SetRegistryStr(HKEY_CLASSES_ROOT, DefaultValueList(path).c_str(), value.c_str()), 0);
}

uint32_t Colour(HICON icon) { return icon && !icon->pixels.empty() ? icon->pixels[0] : 0; }

class FileIconCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_strIcons = m_folder.Wide("types.ico");
    std::ofstream(m_folder.Native("types.ico"), std::ios::binary) << IconFileBytes({kFirstColour, kSecondColour});
  }
  // What the desktop gives for the name, which the cache falls back on.
  static uint32_t DesktopColour(const wchar_t* name) {
    SHFILEINFOW info{};
    SHGetFileInfoW(name, 0, &info, sizeof(info), SHGFI_ICON | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES);
    return Colour(info.hIcon);
  }
  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_folder;
  std::wstring m_strIcons;
};

TEST_F(FileIconCacheTest, TheIconFileAtItsIndexOrElseTheDesktop) {
  Register(L".kcxp", L"kcxfile");
  Register(L"kcxfile\\DefaultIcon", m_strIcons + L",1");
  Register(L".html", L"htmlfile");
  Register(L"htmlfile\\DefaultIcon", m_strIcons);
  Register(L".five", L"fivefile");
  Register(L"fivefile\\DefaultIcon", m_strIcons + L",5");
  Register(L".macro", L"macrofile");
  Register(L"macrofile\\DefaultIcon", L"%1");
  // A negative index names a resource identifier, which icon files here do not have.
  Register(L".resource", L"resourcefile");
  Register(L"resourcefile\\DefaultIcon", m_strIcons + L",-101");

  CFileIconCache cache;
  struct Case {
    const wchar_t* name;
    uint32_t colour;
  } const cases[] = {
      {L"/cases/brief.kcxp", kSecondColour},                      // index 1: the file's second icon
      {L"HTTP://host/page.html", kFirstColour},                   // an address takes the icon of ".html" files
      {L"/cases/data.five", DesktopColour(L"/cases/data.five")},  // index 5 of two: the desktop's
      {L"/cases/run.macro", DesktopColour(L"/cases/run.macro")},  // "%1" names no file
      {L"/cases/app.resource", DesktopColour(L"/cases/app.resource")},  // a resource identifier: the desktop's
  };
  for (const Case& c : cases) {
    const CFileIconCache::Entry* entry = cache.GetIconForFile(c.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Colour(entry->m_hIcon), c.colour) << text::ToUtf8(c.name);
    EXPECT_EQ(entry->m_nImageIndex, -1);
  }
}

TEST_F(FileIconCacheTest, AnEntryIsKeptPerExtensionWithoutRegardToCaseAndNeverLookedUpAgain) {
  Register(L".html", L"htmlfile");
  Register(L"htmlfile\\DefaultIcon", m_strIcons);
  CFileIconCache cache;
  CFileIconCache::Entry* upper = cache.GetIconForFile(L"/a/REPORT.PDF");
  EXPECT_EQ(cache.GetIconForFile(L"/b/report.pdf"), upper) << "one entry for .PDF and .pdf";
  EXPECT_EQ(cache.GetCount(), 1);

  // An address whose last part has no dot is keyed like a local name without an extension, though its
  // icon is that of ".html" files.
  CFileIconCache::Entry* address = cache.GetIconForFile(L"HTTP://host/page");
  EXPECT_EQ(Colour(address->m_hIcon), kFirstColour);
  EXPECT_EQ(cache.GetIconForFile(L"/cases/notes"), address);

  // Nothing registered for ".none": the entry stays, and a registration made later is not seen.
  const CFileIconCache::Entry* none = cache.GetIconForFile(L"/x/a.none");
  const HICON found = none->m_hIcon;
  Register(L".none", L"nonefile");
  Register(L"nonefile\\DefaultIcon", m_strIcons + L",1");
  EXPECT_EQ(cache.GetIconForFile(L"/x/b.none")->m_hIcon, found);
  EXPECT_EQ(cache.GetCount(), 3);

  upper->m_nImageIndex = 4;
  address->m_nImageIndex = 7;
  cache.ResetImageIndexes();
  EXPECT_EQ(upper->m_nImageIndex, -1);
  EXPECT_EQ(address->m_nImageIndex, -1);
}

// A menu's own cache frees the icons it found when it goes; the shared one keeps its icons.
TEST_F(FileIconCacheTest, ACacheFreesItsIconsWhenItGoesAndTheSharedOneKeepsThem) {
  Register(L".kcxp", L"kcxfile");
  Register(L"kcxfile\\DefaultIcon", m_strIcons + L",1");
  HICON found = nullptr;
  {
    CFileIconCache cache;
    found = cache.GetIconForFile(L"/cases/brief.kcxp")->m_hIcon;
    ASSERT_NE(found, nullptr);
  }
  EXPECT_FALSE(DestroyIcon(found)) << "already freed with its cache";
  const HICON shared = CFileIconCache::Instance().GetIconForFile(L"/cases/shared.kcxp")->m_hIcon;
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(Colour(shared), kSecondColour) << "still a live icon";
}

}  // namespace
