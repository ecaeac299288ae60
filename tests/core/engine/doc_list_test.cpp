// The document-type icon row: which types count as visible, the layout of the row, hit-testing, the
// names, the six built-in pictures drawn in a row, and the undo record's fields.
#include "core/engine/doc_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/devices/convert_pix.h"
#include "core/devices/library_resources.h"
#include "core/devices/library_strings.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/reference.h"
#include "tests/support/started_journal.h"

namespace {

using gditest::Canvas;
using Type = CGDocList::DOC_TYPE;
constexpr Type kDocument = CGDocList::DOCUMENT, kPicture = CGDocList::PICTURE, kUrl = CGDocList::URL;

// The ids stand in the order of the type values, from document at 0 to URL at 5, because a picture
// is later looked up as m_Images[type]. An id out of place would draw one type with another's
// picture.
void LoadPictures() {
  ARRAY<UINT> ids;
  for (UINT id : {IDR_DOC_DOCUMENT, IDR_DOC_MAIL, IDR_DOC_MOVIE, IDR_DOC_PICTURE, IDR_DOC_SOUND, IDR_DOC_URL}) ids.Insert(id);
  CGDocList::LoadImages(LibraryModule(), ids);
}

// m_Images is shared by all rows rather than owned by one, so pictures left loaded here would
// still be there for a later test.
void DropPictures() {
  for (CDeviceVector& picture : CGDocList::m_Images) picture.Clear();
}

// Lays the row out as drawing does.
void LayOut(CGDocList& row, int32_t direction = DIR_RIGHT) {
  // At 96 pixels an inch, 4 by 2 inches take 384 by 192 pixels, which fits the canvas. Drawing is
  // what places the icons, so IconRect has nothing to report for a row before this call.
  Canvas canvas(400, 200);
  row.Draw(&canvas.dc, CTRect<double>(0, 0, 4, 2), CTRect<double>(0, 0, 4, 2), direction);
}

// The six built-in pictures loaded for each test, and dropped after it.
class DocListTest : public testing::Test {
 protected:
  void SetUp() override { LoadPictures(); }
  void TearDown() override { DropPictures(); }
};

TEST_F(DocListTest, TheBuiltInPicturesAllLoad) {
  for (const CDeviceVector& picture : CGDocList::m_Images) EXPECT_GT(picture.CommandCount(), 0);
}

TEST_F(DocListTest, ATypeWhosePictureNeverLoadedTakesNoPlace) {
  CGDocList row;
  row.AbsSize(0, 0, 2, 0.5);
  row.SetVisible(kDocument, true);
  row.SetVisible(kPicture, true);
  // The visible flag stays set and only the shared picture goes, so what follows depends on the
  // picture alone. TearDown and the next SetUp bring the full set back.
  CGDocList::m_Images[kPicture].Clear();
  EXPECT_FALSE(row.IsVisible(kPicture));
  EXPECT_EQ(row.NumVisible(), 1);
  // One icon is 0.25 inch wide with a gap of 1/48 on either side; the picture type adds nothing
  // although it was switched on.
  EXPECT_DOUBLE_EQ(row.GetMinWidth(0), 0.25 + 2.0 / 48);
  CGDocList empty;
  EXPECT_FALSE(empty.IsAnyVisible());
  EXPECT_DOUBLE_EQ(empty.GetMinWidth(0), 0);
  // A row without icons asks for no width, but its height still holds the gaps above and below:
  // 2/48, or 1/24.
  EXPECT_DOUBLE_EQ(empty.GetMinHeight(0), 1.0 / 24);
  EXPECT_DOUBLE_EQ(row.GetMinHeight(0), 0.25 + 1.0 / 24);
}

TEST_F(DocListTest, IconsStandRightAlignedOrFromTheLeft) {
  CGDocList row;
  row.AbsSize(1, 1, 3, 1.5);
  for (Type t : {kDocument, kPicture, kUrl}) row.SetVisible(t, true);
  // Each icon brings one gap and the row closes with one more: 3 * 0.2708 + 0.0208 = 0.8333 inch.
  EXPECT_DOUBLE_EQ(row.GetMinWidth(0), 3 * (0.25 + 1.0 / 48) + 1.0 / 48);
  const double g = 1.0 / 48;
  // The row spans 1 to 3 inches. Right-aligned, the first icon starts at 3 - 0.8125 = 2.1875 and
  // the last ends one gap before 3. DIR_TOP is laid out like DIR_RIGHT, while DIR_LEFT starts one
  // gap after 1.
  struct Case {
    int32_t direction;
    double documentLeft;
  } cases[] = {{DIR_RIGHT, 3 - 3 * (0.25 + g)}, {DIR_TOP, 3 - 3 * (0.25 + g)}, {DIR_LEFT, 1 + g}};
  for (const Case& c : cases) {
    Canvas canvas(400, 200);
    row.Draw(&canvas.dc, CTRect<double>(0, 0, 4, 2), CTRect<double>(0, 0, 4, 2), c.direction);
    EXPECT_NEAR(row.IconRect(kDocument).left, c.documentLeft, 1e-12) << c.direction;
    EXPECT_NEAR(row.IconRect(kPicture).left, c.documentLeft + 0.25 + g, 1e-12) << c.direction;
    EXPECT_NEAR(row.IconRect(kUrl).right, c.documentLeft + 3 * 0.25 + 2 * g, 1e-12) << c.direction;
    // An icon's rectangle fills the row's height less a gap at top and bottom, here 0.4583 inch,
    // while its width stays at 0.25.
    EXPECT_DOUBLE_EQ(row.IconRect(kUrl).top, 1 + g);
    EXPECT_DOUBLE_EQ(row.IconRect(kUrl).bottom, 1.5 - g);
    // A type that is not shown has an empty rectangle at the origin, not at the row's corner.
    EXPECT_EQ(row.IconRect(CGDocList::MAIL), CTRect<double>(0, 0, 0, 0));
  }
  // The row still has the layout of the last case, DIR_LEFT, so the icons and the two gaps between
  // them are measured from the left.
  EXPECT_NEAR(row.IconRect(kUrl).right - (1 + g), 3 * 0.25 + 2 * g, 1e-12);
}

TEST_F(DocListTest, PointsFindTheIconUnderThemButNotOnItsRightEdge) {
  CGDocList row;
  row.AbsSize(0, 0, 2, 0.5);
  row.SetVisible(kPicture, true);
  row.SetVisible(kUrl, true);
  Canvas canvas(200, 50);
  row.Draw(&canvas.dc, CTRect<double>(0, 0, 2, 0.5), CTRect<double>(0, 0, 2, 0.5), DIR_RIGHT);
  // Two icons right-aligned in a row 2 inches wide: the URL spans about 1.729 to 1.979 and the
  // picture 1.458 to 1.708. The last point below, at x 0.1, is inside the row but left of both.
  const CTRect<double> url = row.IconRect(kUrl);
  EXPECT_EQ(row.PointToDocType(CTPoint<double>(url.left, url.top)), kUrl);
  EXPECT_EQ(row.PointToDocType(CTPoint<double>(url.right, url.top + 0.1)), CGDocList::kNoType);
  EXPECT_EQ(row.PointToDocType(CTPoint<double>(row.IconRect(kPicture).left + 0.1, 0.2)), kPicture);
  EXPECT_EQ(row.PointToDocType(CTPoint<double>(0.1, 0.2)), CGDocList::kNoType);
}

TEST_F(DocListTest, CopiesKeepTheIconsTheyWereLaidOutWith) {
  CGDocList row;
  row.AbsSize(1, 1, 3, 1.5);
  row.SetVisible(kUrl, true);
  LayOut(row);
  const CTRect<double> url = row.IconRect(kUrl);
  // Without this check, an icon that was never placed would let the later comparisons pass on
  // empty rectangles.
  ASSERT_GT(url.Width(), 0);
  const CGDocList copied(row);
  // This one begins with a placed icon, so that assigning an empty row has something to overwrite,
  // both the rectangle and the visible flag.
  CGDocList assigned, emptied(row);
  assigned = row;
  emptied = CGDocList();  // a row never laid out

  // Moving the row and drawing it from the left takes the URL icon from about 2.729 to 0.021.
  // Copies that shared their rectangles with the row would move along with it.
  row.AbsSize(0, 0, 1, 0.5);
  LayOut(row, DIR_LEFT);
  EXPECT_NE(row.IconRect(kUrl), url);
  for (const CGDocList* other : {&copied, static_cast<const CGDocList*>(&assigned)}) EXPECT_EQ(other->IconRect(kUrl), url);
  row.Clear();
  EXPECT_EQ(row.IconRect(kUrl), CTRect<double>(0, 0, 0, 0));
  EXPECT_EQ(copied.IconRect(kUrl), url);
  EXPECT_EQ(emptied.IconRect(kUrl), CTRect<double>(0, 0, 0, 0));
  EXPECT_FALSE(emptied.IsVisible(kUrl));
}

class DocListJournal : public testing_support::StartedJournalTest {
 protected:
  void SetUp() override {
    StartedJournalTest::SetUp();
    LoadPictures();
  }
  void TearDown() override {
    DropPictures();
    StartedJournalTest::TearDown();
  }
  // The icon rectangles end the record, before its 4-byte trailer: per type top, left, bottom, right.
  static double Edge(const std::string& record, int type, int edge) {
    double value = 0;
    // Counted from the end, a type's block starts 4 + 32 * (kTypes - type) bytes back. For the
    // URL, type 5 of 6, that is 36 bytes, and its right edge at 24 bytes into the block is the
    // last value before the trailer. Copying bytes avoids reading a double from an unaligned
    // address.
    std::memcpy(&value, record.data() + record.size() - 4 - 8 * 4 * (CGDocList::kTypes - type) + 8 * edge, 8);
    return value;
  }
};

TEST_F(DocListJournal, TheIconsAreRecordedEmptyUntilLaidOutAndComeBackFromTheRecord) {
  CGDocList row;
  row.AbsSize(1, 1, 3, 1.5);
  row.SetVisible(kUrl, true);
  // The URL is already visible here, so the zeros show that the rectangles come from the layout
  // and not from the flag.
  const std::string before = Written(row);
  for (int t = 0; t < CGDocList::kTypes; ++t)
    for (int edge = 0; edge < 4; ++edge) EXPECT_EQ(Edge(before, t, edge), 0.0) << t << " " << edge;

  LayOut(row);
  const std::string after = Written(row);
  const double g = 1.0 / 48;
  EXPECT_DOUBLE_EQ(Edge(after, kUrl, 0), 1 + g);
  EXPECT_DOUBLE_EQ(Edge(after, kUrl, 1), 3 - g - 0.25);
  EXPECT_DOUBLE_EQ(Edge(after, kUrl, 2), 1.5 - g);
  EXPECT_DOUBLE_EQ(Edge(after, kUrl, 3), 3 - g);
  EXPECT_EQ(Edge(after, kDocument, 1), 0.0);

  CGDocList read;
  ASSERT_TRUE(ReadLast(read));
  EXPECT_EQ(read.IconRect(kUrl), row.IconRect(kUrl));
  // Comparing the whole record also covers the fields that are not looked at one by one above.
  EXPECT_EQ(Written(read), after);
}

TEST(DocListNames, NamesAndTheirTypes) {
  // Lower case finds the type too, whereas the way back gives the one fixed spelling.
  EXPECT_EQ(CGDocList::StringToDocType(L"movie"), CGDocList::MOVIE);
  EXPECT_EQ(CGDocList::StringToDocType(L"URL"), kUrl);
  // Plain numbers instead of the enumerators pin the values themselves, which also index the
  // pictures and the recorded rectangles.
  EXPECT_EQ(CGDocList::DocTypeToString(3), L"Picture");
  EXPECT_EQ(CGDocList::DocTypeToString(5), L"URL");
  // A name that is none of the six is no type, and a value past URL has no name.
  for (const wchar_t* name : {L"Spreadsheet", L"", L"Movies"}) {
    // "Movies" begins with a valid name, so a match on the beginning alone would fail here.
    EXPECT_EQ(CGDocList::StringToDocType(name), CGDocList::kNoType) << name;
  }
  EXPECT_EQ(CGDocList::DocTypeToString(6), L"");
  EXPECT_EQ(CGDocList::DocTypeToString(CGDocList::kNoType), L"");
}

TEST_F(DocListTest, TheSixPicturesInARow) {
  CGDocList row;
  // The row is exactly as wide as its icons need, 158 by 28 pixels, so even right-aligned the
  // first icon starts one gap from the left edge.
  row.AbsSize(0, 0, 6 * (0.25 + 1.0 / 48) + 1.0 / 48, 0.25 + 2.0 / 48);
  for (int t = 0; t < CGDocList::kTypes; ++t) row.SetVisible(static_cast<Type>(t), true);
  const CTRect<double> all(0, 0, row.right, row.bottom);
  Canvas canvas(ConvertPix::InchToPix(all, nullptr).Width(), ConvertPix::InchToPix(all, nullptr).Height());
  row.Draw(&canvas.dc, all, all, DIR_RIGHT);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "doc_type_pictures.png"), 0.01);
  // Each picture lies inside its own icon, 24 pixels wide, 2 pixels apart: the first starts at x 2.
  for (int t = 0; t < CGDocList::kTypes; ++t) {
    const CRect icon = ConvertPix::InchToPix(row.IconRect(static_cast<Type>(t)), nullptr);
    EXPECT_EQ(icon.Width(), 24) << t;
    // A step is 24 pixels of icon and 2 of gap, so the third icon, t = 2, starts at 54.
    EXPECT_EQ(icon.left, 2 + t * 26) << t;
    bool inked = false;
    // Looks along the icon's middle line for one pixel that is not the canvas's white.
    for (int x = icon.left; x < icon.right; ++x) inked = inked || canvas.target->Pixel(x, icon.top + 12) != RGB(255, 255, 255);
    EXPECT_TRUE(inked) << t;
    EXPECT_EQ(canvas.target->Pixel(icon.left - 1, icon.top + 12), RGB(255, 255, 255)) << t;  // the gap
  }
  // Pixels the drawings place: the film strip's dark body, the envelope's yellow, the globe's blue.
  const auto at = [&](Type t, int x, int y) {
    const CRect icon = ConvertPix::InchToPix(row.IconRect(t), nullptr);
    return canvas.target->Pixel(icon.left + x, icon.top + y);
  };
  // Coordinates count from the icon's own corner. These exact colours also tell the pictures
  // apart, so a swapped pair would show.
  EXPECT_EQ(at(CGDocList::MOVIE, 7, 12), RGB(51, 51, 63));
  EXPECT_EQ(at(CGDocList::MAIL, 12, 17), RGB(255, 239, 183));
  EXPECT_EQ(at(kUrl, 6, 9), RGB(140, 191, 242));
  EXPECT_EQ(at(kPicture, 4, 6), RGB(191, 224, 255));
}

}  // namespace
