// The editors' input mask: the positions a mask text stands for, typing into a masked editor (literals
// put in, characters refused, the selection replaced), the character classes, and whole texts passed
// through a mask.
#include "app/grid/edit_mask.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An editor's text, caret and selection, with the length limit a mask sets on it.
class TypedText : public UGMaskedText {
 public:
  TypedText(std::wstring text, long selStart, long selEnd, size_t limit)
      : m_text(std::move(text)), m_selStart(selStart), m_selEnd(selEnd), m_limit(limit) {}
  void DeleteSelection() override {
    m_text.erase(static_cast<size_t>(m_selStart), static_cast<size_t>(m_selEnd - m_selStart));
    m_selEnd = m_selStart;
  }
  long CaretPosition() const override { return m_selEnd; }
  void InsertAsTyped(wchar_t c) override {
    if (m_selStart != m_selEnd) DeleteSelection();
    if (m_text.size() >= m_limit) return;
    m_text.insert(static_cast<size_t>(m_selEnd), 1, c);
    m_selStart = ++m_selEnd;
  }
  std::wstring m_text;
  long m_selStart, m_selEnd;
  size_t m_limit;
};

struct TypingCase {
  const char* name;
  const wchar_t* mask;
  const wchar_t* start;
  long selStart, selEnd;
  const wchar_t* typed;
  const wchar_t* text;
  long caret;
  const wchar_t* rejected;
};

class MaskedTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(MaskedTyping, PutsInLiteralsAndRefusesWhatThePositionDoesNotTake) {
  const TypingCase c = GetParam();
  UGEditMask mask;
  mask.Set(c.mask);
  const size_t limit = mask.IsActive() ? static_cast<size_t>(mask.LengthLimit()) : std::wstring::npos;
  TypedText edit(c.start, c.selStart, c.selEnd, limit);
  std::wstring rejected;
  for (const wchar_t* t = c.typed; *t; ++t) {
    if (mask.CheckTyped(edit, *t)) edit.InsertAsTyped(*t);
    else rejected += *t;
  }
  EXPECT_EQ(edit.m_text, c.text);
  EXPECT_EQ(edit.CaretPosition(), c.caret);
  EXPECT_EQ(rejected, c.rejected);
}

constexpr const wchar_t* kPhone = L"(999) 000-0000";

INSTANTIATE_TEST_SUITE_P(
    Masks, MaskedTyping,
    ::testing::Values(
        TypingCase{"AFirstDigitBringsTheBracket", kPhone, L"", 0, 0, L"5", L"(5", 2, L""},
        // After the closing bracket the next digit takes the space's place: one literal per character.
        TypingCase{"ANumberTypedThrough", kPhone, L"", 0, 0, L"5125550199", L"(512)5550-199", 13, L""},
        TypingCase{"ALetterAtADigitPosition", kPhone, L"(512) ", 6, 6, L"x", L"(512) ", 6, L"x"},
        TypingCase{"BeyondTheLastPosition", L"99", L"12", 2, 2, L"3", L"12", 2, L"3"},
        TypingCase{"TheSelectionGoesFirst", L"9999", L"1234", 1, 3, L"7", L"174", 2, L""},
        TypingCase{"ALiteralInTheLastPositionLeavesNoPlace", L"99)", L"12", 2, 2, L"3", L"12)", 3, L"3"},
        TypingCase{"SignsAndSpacesWhereAHashStands", L"###", L"", 0, 0, L"+ -x", L"+ -", 3, L"x"},
        TypingCase{"AnEscapedAlphabetCharacterIsALiteral", L"\\99", L"", 0, 0, L"5", L"95", 2, L""},
        TypingCase{"NoMaskTakesEverything", L"", L"", 0, 0, L"x(", L"x(", 2, L""}),
    [](const auto& info) { return info.param.name; });

TEST(EditMask, AnEscapeIsOnePositionAndTheLimitCountsIt) {
  UGEditMask mask;
  mask.Set(L"99\\-99");
  EXPECT_TRUE(mask.IsActive());
  const wchar_t m = UGEditMask::kMarker;
  EXPECT_EQ(mask.MaskString(), (std::wstring{L'9', L'9', m, L'9', L'9'}));
  EXPECT_EQ(mask.LiteralString(), (std::wstring{m, m, L'-', m, m}));
  EXPECT_EQ(mask.LengthLimit(), 6);
  mask.Set(L"");
  EXPECT_FALSE(mask.IsActive());
  EXPECT_TRUE(mask.MaskString().empty());
}

TEST(EditMask, ACharacterThatCannotBePrintedPassesAndLeavesTheSelection) {
  UGEditMask mask;
  mask.Set(L"99");
  TypedText edit(L"12", 0, 2, 2);
  EXPECT_TRUE(mask.CheckTyped(edit, L'\b'));
  EXPECT_TRUE(mask.CheckTyped(edit, L'\r'));
  EXPECT_EQ(edit.m_text, L"12");
  EXPECT_EQ(edit.m_selStart, 0);
}

TEST(EditMask, EachPositionTakesItsClass) {
  struct Class {
    wchar_t maskChar;
    const wchar_t* takes;
    const wchar_t* refuses;
  } classes[] = {
      {L'0', L"0189", L" a+-"},
      {L'9', L"09 ", L"a+"},
      {L'#', L"09 +-", L"a*"},
      // Latin-1 letters count as letters, its multiplication sign does not; beyond it, the Unicode letters.
      {L'L', L"aZ\u00e9\u00ff\u0436\u4e2d", L"1 \u00d7_"},
      {L'?', L"a ", L"1"},
      {L'A', L"a1\u00e9", L" -"},
      {L'a', L"a1 ", L"-"},
      {L'&', L"a -\u00a0\u20ac", L"\u007f\u0085"},
      {L'C', L"~\u00e9", L"\u0001"},
      {L'x', L"\u0001x9", L""},
  };
  for (const Class& k : classes) {
    for (const wchar_t* c = k.takes; *c; ++c) EXPECT_TRUE(UGEditMask::Accepts(k.maskChar, *c)) << char(k.maskChar) << " " << int(*c);
    for (const wchar_t* c = k.refuses; *c; ++c) EXPECT_FALSE(UGEditMask::Accepts(k.maskChar, *c)) << char(k.maskChar) << " " << int(*c);
  }
}

TEST(EditMask, AWholeTextTakesTheLiteralsAndDropsWhatDoesNotFit) {
  struct Pass {
    const wchar_t* mask;
    const wchar_t* text;
    const wchar_t* result;
  } passes[] = {
      {L"99/99", L"12/34", L"12/34"},  // the input's slash is dropped at the next digit position
      {L"99/99", L"1234", L"12/34"},
      {L"99/99", L"12", L"12"},  // no literal once the input is used up
      {kPhone, L"5125550199", L"(512) 555-0199"},
      {L"00", L"a1b2c", L"12"},
      {L"LL", L"12", L""},
      {L"\\A9", L"5", L"A5"},
      {L"99", L"", L""},
  };
  for (const Pass& p : passes) {
    UGEditMask mask;
    mask.Set(p.mask);
    EXPECT_EQ(mask.Apply(p.text), p.result) << p.mask << " " << p.text;
  }
}

}  // namespace
