// CString: formatting, editing and its buffer.
#include "platform/win/cstring.h"

#include <gtest/gtest.h>

namespace {

// Checks CString's formatting, slicing, editing and direct buffer access. Left, Right and Mid give
// new strings, while Trim, Replace and MakeUpper change the string they are called on.
TEST(CStringFormat, MfcMeaningsOfConversions) {
  struct Case {
    CString got;
    const wchar_t* expected;
  };
  CString a, b, c, d, e;
  a.Format(L"%s-%c", L"wide", L'x');
  // Both conversions take narrow text here, whereas plain %s takes a wide string, unlike in
  // standard wprintf.
  b.Format(L"%hs|%S", "narrow", "also");
  c.Format(L"undoredo_%04ld.tlj", static_cast<LONG>(7));
  // %5.2f pads 3.14 to five characters, which is why two spaces are expected before it.
  d.Format(L"%lx %I64d %5.2f %%", static_cast<DWORD>(0xBEEF), static_cast<int64_t>(-5000000000), 3.14159);
  e.Format(L"%08X", 0xABCu);
  Case cases[] = {{a, L"wide-x"}, {b, L"narrow|also"}, {c, L"undoredo_0007.tlj"},
                  {d, L"beef -5000000000  3.14 %"}, {e, L"00000ABC"}};
  for (const Case& k : cases) EXPECT_EQ(k.got.str(), k.expected);
}

TEST(CStringFormat, LongOutputGrowsTheBuffer) {
  std::wstring big(5000, L'q');
  CString s;
  s.Format(L"[%s]", big.c_str());
  EXPECT_EQ(s.GetLength(), 5002);
}

TEST(CStringEdit, SlicesClampOutOfRange) {
  CString s(L"Exhibit.PDF");
  EXPECT_EQ(s.Left(100), CString(L"Exhibit.PDF"));
  EXPECT_EQ(s.Right(3), CString(L"PDF"));
  EXPECT_EQ(s.Mid(8), CString(L"PDF"));
  // A negative start is raised to 0 and the count stays 2.
  EXPECT_EQ(s.Mid(-2, 2), CString(L"Ex"));
  EXPECT_EQ(s.Mid(20), CString());
  EXPECT_EQ(s.ReverseFind(L'.'), 7);
  EXPECT_EQ(s.Find(L"PDF", 9), -1);
}

TEST(CStringEdit, TrimReplaceTokenize) {
  CString s(L"  a,b,,c  ");
  s.Trim();
  EXPECT_EQ(s, CString(L"a,b,,c"));
  std::vector<std::wstring> tokens;
  int pos = 0;
  // Tokenize moves pos forward and sets it to -1 when nothing is left, which ends the loop. The
  // empty piece between the two commas is skipped.
  for (CString t = s.Tokenize(L",", pos); pos != -1; t = s.Tokenize(L",", pos)) tokens.push_back(t.str());
  EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"b", L"c"}));
  CString r(L"aaa");
  // Inserted text is not searched again, so three matches give six letters.
  EXPECT_EQ(r.Replace(L"a", L"aa"), 3);
  EXPECT_EQ(r, CString(L"aaaaaa"));
  CString u(L"\u00E9t\u00E9");
  EXPECT_EQ(u.MakeUpper(), CString(L"\u00C9T\u00C9"));
}

TEST(CStringBuffer, ReleaseTakesLengthToFirstZero) {
  CString s;
  wchar_t* p = s.GetBuffer(10);
  p[0] = L'h';
  p[1] = L'i';
  p[2] = L'\0';
  // Has to follow the writes, because it sets the length from the zero at p[2].
  s.ReleaseBuffer();
  EXPECT_EQ(s, CString(L"hi"));
}

}  // namespace
