// The installed-font check: faces found by their exact names (mapped faces too), other letter case and
// made-up faces not, and one enumeration for the whole run however many questions and threads ask.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/dialogs/installed_font_list.h"
#include "app/dialogs/prop_page_bundle.h"

namespace {

TEST(InstalledFonts, AFaceCountsOnlyUnderItsExactName) {
  struct Case {
    const wchar_t* face;
    bool installed;
  };
  const Case cases[] = {
      {L"Liberation Sans", true},
      {L"Arial", true},  // a face the drawing layer maps
      {L"liberation sans", false},
      {L"ARIAL", false},
      {L"Quorvane Display", false},
      {L"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFontInstalled(c.face), c.installed) << testing::PrintToString(c.face);
}

std::atomic<int> gListings{0};

// Three faces, out of order, two of them differing only in letter case.
void ListThreeFaces(const wchar_t* face, ARRAY<FontFaceInfo>& list) {
  ++gListings;
  EXPECT_STREQ(face, L"") << "every face is asked for";
  list.destroy();
  for (const wchar_t* name : {L"Zenith", L"arden", L"Arden"}) {
    FontFaceInfo info;
    info.faceName = name;
    info.fullName = name;
    info.script = L"Western";
    list.Insert(info);
  }
}

TEST(InstalledFonts, TheFacesAreListedOnceForManyQuestionsFromTwoThreads) {
  gListings = 0;
  CInstalledFontList faces(&ListThreeFaces);
  std::atomic<int> wrong{0};
  auto ask = [&] {
    for (int i = 0; i < 200; ++i) {
      wrong += faces.Contains(L"Arden") ? 0 : 1;
      wrong += faces.Contains(L"arden") ? 0 : 1;
      wrong += faces.Contains(L"Zenith") ? 0 : 1;
      wrong += faces.Contains(L"ZENITH") ? 1 : 0;
      wrong += faces.Contains(nullptr) ? 1 : 0;
    }
  };
  std::thread other(ask);
  ask();
  other.join();
  EXPECT_EQ(gListings, 1);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
