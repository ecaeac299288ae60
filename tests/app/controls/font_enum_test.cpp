// The font enumeration: one element per script a face covers, the mapped faces under their own names,
// and the three comparisons the font lists sort with.
#include "app/controls/font_enum.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/text/encoding.h"

namespace {

std::set<CString> ScriptsOf(const ARRAY<FontFaceInfo>& list) {
  std::set<CString> scripts;
  for (int32_t i = 0; i < list.Length(); ++i) scripts.insert(list[i].script);
  return scripts;
}

TEST(FontEnum, AFaceGivesOneElementPerScriptItCovers) {
  ARRAY<FontFaceInfo> list;
  CFontEnum::EnumFonts(L"Liberation Sans", list);
  ASSERT_GT(list.Length(), 0);
  const std::set<CString> scripts = ScriptsOf(list);
  EXPECT_EQ(static_cast<int32_t>(scripts.size()), list.Length()) << "one element per script";
  for (const wchar_t* covered : {L"Western", L"Central European", L"Cyrillic", L"Greek"})
    EXPECT_TRUE(scripts.contains(covered)) << text::ToUtf8(covered);
  EXPECT_FALSE(scripts.contains(L"Thai"));
  for (int32_t i = 0; i < list.Length(); ++i) {
    EXPECT_EQ(list[i].faceName, CString(L"Liberation Sans"));
    EXPECT_EQ(list[i].fullName, CString(L"Liberation Sans"));
    EXPECT_EQ(list[i].pitch, 1);
    EXPECT_EQ(list[i].raster, 0);
  }
  // A fixed-pitch face has its pitch bit clear; a face nobody has gives nothing and empties the list.
  CFontEnum::EnumFonts(L"Liberation Mono", list);
  ASSERT_GT(list.Length(), 0);
  EXPECT_EQ(list[0].pitch, 0);
  CFontEnum::EnumFonts(L"No Such Face", list);
  EXPECT_EQ(list.Length(), 0);
}

TEST(FontEnum, MappedFacesAreListedUnderTheirOwnNamesWithTheirTargetsScripts) {
  ARRAY<FontFaceInfo> arial, target;
  CFontEnum::EnumFonts(L"Arial", arial);
  CFontEnum::EnumFonts(L"Liberation Sans", target);
  ASSERT_EQ(arial.Length(), target.Length());
  EXPECT_EQ(ScriptsOf(arial), ScriptsOf(target));
  for (int32_t i = 0; i < arial.Length(); ++i) {
    EXPECT_EQ(arial[i].faceName, CString(L"Arial"));
    EXPECT_EQ(arial[i].pitch, target[i].pitch);
  }
  // All faces: the mapped ones among them, neither sorted nor made unique; a sort by face and a unique
  // pass leave each face once.
  ARRAY<FontFaceInfo> all;
  CFontEnum::EnumFonts(L"", all);
  all.SetCompareFunction(&CFontEnum::CompareFace);
  all.Compress();
  std::set<CString> faces;
  for (int32_t i = 0; i < all.Length(); ++i) EXPECT_TRUE(faces.insert(all[i].faceName).second);
  for (const wchar_t* face : {L"Arial", L"Times New Roman", L"Courier New", L"Tahoma", L"Liberation Sans"})
    EXPECT_TRUE(faces.contains(face)) << text::ToUtf8(face);
}

TEST(FontEnum, ComparisonsOrderByFaceScriptAndFullNameCaseSensitively) {
  const FontFaceInfo b{L"B Bold", L"B", L"Western"}, a2{L"A", L"A", L"Western"}, a1{L"A Bold", L"A", L"Cyrillic"},
      lower{L"a", L"a", L"Western"};
  struct Case {
    const FontFaceInfo *x, *y;
    int faceScriptName, face, fullName;
  } cases[] = {
      {&a1, &a2, -1, 0, 1},   // same face: the script decides
      {&a2, &b, -1, -1, -1},
      {&b, &b, 0, 0, 0},
      {&a2, &lower, -1, -1, -1},  // upper case before lower case
      {&lower, &a2, 1, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CFontEnum::CompareFaceScriptName(&c.x, &c.y), c.faceScriptName) << text::ToUtf8(c.x->fullName.GetString());
    EXPECT_EQ(CFontEnum::CompareFace(&c.x, &c.y), c.face);
    EXPECT_EQ(CFontEnum::CompareFullName(&c.x, &c.y), c.fullName);
  }
}

}  // namespace
