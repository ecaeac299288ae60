// GDI objects: creation, stock objects, deletion, selection and the LOGFONTW layout.
#include <gtest/gtest.h>

#include "canvas.h"
#include "platform/gdi/font_description.h"
#include "tests/support/log_font.h"

namespace {

using gditest::Canvas;

// Each description is read back through the typed getter, which answers the number of bytes
// written.
TEST(GdiObjects, GetObjectDescribesWhatWasCreated) {
  CPen pen(PS_DASH, 3, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(pen.GetLogPen(&lp), int(sizeof(LOGPEN)));
  EXPECT_EQ(lp.lopnStyle, PS_DASH);
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));

  CBrush hatch(HS_CROSS, RGB(9, 8, 7));
  LOGBRUSH lb{};
  EXPECT_EQ(hatch.GetLogBrush(&lb), int(sizeof(LOGBRUSH)));
  EXPECT_EQ(lb.lbStyle, BS_HATCHED);
  EXPECT_EQ(lb.lbHatch, ULONG_PTR(HS_CROSS));

  const LOGFONTW in = testing_support::LogFont({.face = L"Courier New", .height = -13, .italic = 1});
  CFont font;
  font.CreateFontIndirect(&in);
  LOGFONTW out{};
  // The size is five 4-byte fields, eight single bytes and 32 face units of two bytes: 20 + 8 + 64
  // = 92.
  EXPECT_EQ(font.GetLogFont(&out), 92);
  EXPECT_EQ(GetFaceName(out), L"Courier New");
  EXPECT_EQ(out.lfItalic, 1);

  EXPECT_EQ(GetObjectW(pen.m_hObject, 0, nullptr), int(sizeof(LOGPEN)));  // size query
  EXPECT_EQ(GetObjectW(pen.m_hObject, 4, &lp), 0);                       // too small
}

// Covers a new context's defaults, then deletion of a stock object: the call answers success, yet
// the handle must still describe a null brush afterwards. An index that names no stock object
// gives null.
TEST(GdiObjects, StockObjectsAreTheDefaultsAndSurviveDeletion) {
  Canvas c;
  const struct {
    UINT type;
    int stock;
  } defaults[] = {{OBJ_PEN, BLACK_PEN}, {OBJ_BRUSH, WHITE_BRUSH}, {OBJ_FONT, SYSTEM_FONT}};
  for (const auto& k : defaults) EXPECT_EQ(GetCurrentObject(c.dc, k.type), GetStockObject(k.stock));
  EXPECT_TRUE(DeleteObject(GetStockObject(NULL_BRUSH)));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectW(GetStockObject(NULL_BRUSH), sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbStyle, BS_NULL);
  EXPECT_EQ(GetStockObject(99), nullptr);
}

// Deleting a selected pen takes effect in two stages. At once the handle is refused for a second
// deletion or a new selection, while the context goes on drawing with it; once another pen
// replaces it, the handle names nothing and its type reads 0.
TEST(GdiObjects, DeletedWhileSelectedLivesUntilDeselected) {
  Canvas c;
  HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ previous = SelectObject(c.dc, red);
  EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
  EXPECT_TRUE(DeleteObject(red));
  EXPECT_FALSE(DeleteObject(red));  // already deleted
  // The context must hold its own reference to the pen for this line to come out red.
  c.dc.MoveTo(0, 5);
  c.dc.LineTo(10, 5);  // still draws with it
  EXPECT_EQ(c.target->Pixel(3, 5), RGB(255, 0, 0));
  EXPECT_EQ(SelectObject(c.dc, red), nullptr);  // a deleted object cannot be selected again
  SelectObject(c.dc, previous);                 // lets go of the last reference
  EXPECT_EQ(GetObjectType(red), 0u);
}

TEST(GdiObjects, InvalidHandlesAreRefused) {
  Canvas c;
  int notAnObject = 0;
  // A non-null address that was never given out as a handle, so a null check alone is not enough
  // to refuse it.
  HGDIOBJ forged = reinterpret_cast<HGDIOBJ>(&notAnObject);
  EXPECT_EQ(SelectObject(c.dc, forged), nullptr);
  EXPECT_FALSE(DeleteObject(forged));
  EXPECT_EQ(GetObjectW(forged, 0, nullptr), 0);
  EXPECT_EQ(CreatePen(9, 1, 0), nullptr);
  // Hatch styles run from 0 to HS_DIAGCROSS, which is 5, so 6 is the first value past the end.
  EXPECT_EQ(CreateHatchBrush(6, 0), nullptr);
  EXPECT_FALSE(FillRect(c.dc, nullptr, GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(GetDeviceCaps(reinterpret_cast<HDC>(&notAnObject), LOGPIXELSX), 0);
}

TEST(GdiObjects, SelectObjectAnswersTheReplacedWrapper) {
  Canvas c;
  CPen a(PS_SOLID, 1, RGB(1, 1, 1)), b(PS_SOLID, 1, RGB(2, 2, 2));
  CPen* first = c.dc.SelectObject(&a);
  ASSERT_NE(first, nullptr);
  // Wrappers are compared by the handle they hold, not by their own addresses.
  EXPECT_EQ(first->m_hObject, GetStockObject(BLACK_PEN));
  CPen* second = c.dc.SelectObject(&b);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->m_hObject, a.m_hObject);
  EXPECT_EQ(c.dc.GetCurrentPen()->m_hObject, b.m_hObject);
  // The pens are declared after the canvas and so are destroyed before it; putting the first pen
  // back means neither is selected by then.
  c.dc.SelectObject(first);
}

TEST(GdiObjects, LogFontLayoutMatchesStoredFiles) {
  // Four 4-byte fields precede the weight, which puts it at 16; a fifth ends at 20 and seven
  // single bytes follow, which puts the pitch at 27. A change of layout stops the build.
  static_assert(offsetof(LOGFONTW, lfWeight) == 16);
  static_assert(offsetof(LOGFONTW, lfPitchAndFamily) == 27);
  LOGFONTW lf{};
  SetFaceName(lf, std::wstring(40, L'x'));  // cut to 31 units and a terminator
  EXPECT_EQ(GetFaceName(lf).size(), 31u);
  // The name needs 30 + 2 = 32 units and only 31 fit before the terminator. Keeping the first half
  // of the pair would leave an unpaired surrogate, so 30 units remain.
  SetFaceName(lf, std::wstring(30, L'y') + L"\U0001F600");  // a pair that would be split is dropped
  EXPECT_EQ(GetFaceName(lf), std::wstring(30, L'y'));
  SetFaceName(lf, L"Arial");
  // Unit 5 held a 'y' from the name before, so this shows that the shorter name writes its own
  // terminator.
  EXPECT_EQ(lf.lfFaceName[5], u'\0');
  EXPECT_EQ(lf.lfFaceName[31], u'\0');
}

// Descriptions are alike by every field and by the face names up to their terminators, wherever the
// names end among the units compared together and whatever earlier names left behind.
TEST(GdiObjects, FontDescriptionsAreAlikeByTheirFieldsAndNamesUpToTheTerminator) {
  // Builds a description whose name lies over the remains of an earlier one. The left-over units
  // go in first and the name and terminator over them: "Arial" on "Courier New" leaves "r New"
  // from unit 6 on. Everything else is zero or equal, so only the names can differ between two
  // results.
  auto named = [](std::u16string name, std::u16string leftOver = u"") {
    LOGFONTW lf{};
    lf.lfHeight = -12;
    for (size_t i = 0; i < leftOver.size() && i < LF_FACESIZE; ++i) lf.lfFaceName[i] = leftOver[i];
    for (size_t i = 0; i < name.size(); ++i) lf.lfFaceName[i] = name[i];
    // A name of all 32 units has no room for a terminator; writing one would run past the array.
    if (name.size() < LF_FACESIZE) lf.lfFaceName[name.size()] = u'\0';
    return lf;
  };
  const std::u16string full(LF_FACESIZE, u'q');  // all 32 units, no terminator
  const struct {
    const char* what;
    LOGFONTW a, b;
    bool same;
  } cases[] = {
      {"alike", named(u"Arial"), named(u"Arial"), true},
      {"left over after the terminator", named(u"Arial"), named(u"Arial", u"Courier New"), true},
      {"ends on a group of four", named(u"Aria"), named(u"Aria", u"Arial Black"), true},
      {"empty", named(u""), named(u"", u"Arial"), true},
      {"longer", named(u"Arial"), named(u"Arial Black"), false},
      {"one unit apart at the end", named(u"Times New Roman"), named(u"Times New Romam"), false},
      {"the first unit", named(u"Arial"), named(u"Brial"), false},
      {"a whole name", named(full), named(full), true},
      {"a whole name apart in its last unit", named(full), named(full.substr(0, 31) + u"r"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameFontDescription(c.a, c.b), c.same) << c.what;
    // The comparison must be symmetric, whichever side carries the left-over units.
    EXPECT_EQ(SameFontDescription(c.b, c.a), c.same) << c.what << ", the other way";
  }
  // Same name and height, so only the weight can make these two differ.
  LOGFONTW bold = named(u"Arial");
  bold.lfWeight = FW_BOLD;
  EXPECT_FALSE(SameFontDescription(named(u"Arial"), bold)) << "another field";
}

}  // namespace
