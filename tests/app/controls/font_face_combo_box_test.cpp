// The font face box on this machine's fonts: one entry per face as the per-face enumeration would give
// it, the restricted list, selecting missing faces, and an empty box's face.
#include "app/controls/font_face_combo_box.h"

#include "platform/text/encoding.h"
#include "tests/app/controls/control_frame_fixture.h"

namespace {

// The first font of every face, each face's own fonts enumerated and sorted apart.
std::vector<std::wstring> FirstFontOfEachFace() {
  ARRAY<FontFaceInfo> all;
  // An empty name asks for all faces, and a face comes back once per script it covers, so repeats
  // are expected here.
  CFontEnum::EnumFonts(L"", all);
  all.SetCompareFunction(&CFontEnum::CompareFaceScriptName);
  all.Sort();
  std::vector<std::wstring> names;
  for (int32_t i = 0; i < all.Length(); ++i) {
    // Works only on the sorted list, where entries of the same face are neighbours; the first of
    // each run is kept.
    if (i > 0 && all[i].faceName == all[i - 1].faceName) continue;
    ARRAY<FontFaceInfo> own;
    CFontEnum::EnumFonts(all[i].faceName, own);
    own.SetCompareFunction(&CFontEnum::CompareFaceScriptName);
    own.Sort();
    // The order is face, script, then full name, so own[0] has the lowest script: a face A with "A
    // Bold" in Cyrillic and "A" in Western yields "A|A Bold". The length check guards the index.
    if (own.Length() > 0) names.push_back(std::wstring(own[0].faceName.GetString()) + L"|" + own[0].fullName.GetString());
  }
  return names;
}

class FontFaceComboBox : public controltest::ControlFrame {
 protected:
  static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT;
};

TEST_F(FontFaceComboBox, OneEnumerationListsTheFirstFontOfEachFace) {
  CFontFaceComboBox box;
  ASSERT_TRUE(box.Create(kStyle, CRect(10, 10, 210, 300), m_frame, 501));
  std::vector<std::wstring> listed;
  ARRAY<FontFaceInfo>& fonts = box.GetFontList();
  for (int32_t i = 0; i < fonts.Length(); ++i)
    listed.push_back(std::wstring(fonts[i].faceName.GetString()) + L"|" + fonts[i].fullName.GetString());
  // Keeps two empty lists from passing as equal in the next comparison, which also checks the
  // order of the faces.
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed, FirstFontOfEachFace());
  EXPECT_EQ(box.GetCount(), fonts.Length()) << "every face offered without the restriction";
  EXPECT_TRUE(box.SelectFace(L"Arial"));
  EXPECT_EQ(box.GetSelectedFace(), CString(L"Arial"));
}

TEST_F(FontFaceComboBox, TheRestrictedListOffersOnlyScalableFacesOfVariablePitch) {
  CFontFaceComboBox box(1);
  ASSERT_TRUE(box.Create(kStyle, CRect(10, 10, 210, 300), m_frame, 502));
  ARRAY<FontFaceInfo>& fonts = box.GetFontList();
  int offered = 0;
  for (int32_t i = 0; i < fonts.Length(); ++i) {
    // The font list may hold more than the restricted box offers, so fonts whose full name is not
    // an entry are passed over; -1 starts the search at the first item.
    if (box.FindStringExact(-1, fonts[i].fullName) < 0) continue;
    ++offered;
    EXPECT_FALSE(fonts[i].raster) << text::ToUtf8(fonts[i].fullName.str());
    EXPECT_TRUE(fonts[i].pitch) << text::ToUtf8(fonts[i].fullName.str());
  }
  // Catches an entry that matches no font's full name, which the loop above would never visit.
  EXPECT_EQ(offered, box.GetCount());
  EXPECT_GE(box.FindFace(L"Arial"), 0) << "Arial is offered";
}

TEST_F(FontFaceComboBox, AMissingFaceClearsTheSelectionAndAnEmptyBoxHasNoFace) {
  CFontFaceComboBox box;
  ASSERT_TRUE(box.Create(kStyle, CRect(10, 10, 210, 300), m_frame, 503));
  ASSERT_TRUE(box.SelectFace(L"Arial"));
  const int count = box.GetCount();
  struct Case {
    const char* name;
    BOOL add;
  } cases[] = {{"without adding", FALSE}, {"with adding a face fontconfig does not know", TRUE}};
  for (const Case& c : cases) {
    // Selects Arial anew for each case, since the failed selection before it leaves -1 and a
    // second -1 would then prove nothing.
    ASSERT_TRUE(box.SelectFace(L"Arial"));
    EXPECT_FALSE(box.SelectFace(L"No Such Face", c.add)) << c.name;
    EXPECT_EQ(box.GetCurSel(), -1) << c.name;
    // Asking to add an unknown face must not leave a new entry behind either.
    EXPECT_EQ(box.GetCount(), count) << c.name;
    EXPECT_EQ(box.GetSelectedFace(), CString()) << c.name;
  }
  box.ResetContent();
  EXPECT_EQ(box.GetSelectedFace(), CString()) << "no item 0 to fall back on";
}

}  // namespace
