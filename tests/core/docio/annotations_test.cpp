// A chart's annotations, title and footer in a document, and the same records of old files.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/report_engine.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/memo_field.h"
#include "core/styles/embed_file_field.h"
#include "tests/core/docio/chart_part_fixture.h"
#include "tests/support/started_library.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;
using testing_support::Fill;

// Records of the first template each hold one annotation. Those of the second hold in field 123
// the position of an annotation in that chain, counted from 0.
constexpr int kAnnotationTemplate = 15, kIndexTemplate = 16;

// Where the three chains of a chart begin, with 0 for no chain. The titles and footers chains hold
// only positions into the annotation chain, so they mean nothing without the chain they were
// written with.
struct Heads {
  uint32_t chain = 0, titles = 0, footers = 0;
};

// An annotation is itself a CTRect<double>, so its place is set by assigning the rectangle, while
// its text lives in the object GetText answers.
CGAnnotation Annotation(const wchar_t* text, const CTRect<double>& rect) {
  CGAnnotation annotation(true, KcxTypes::KCX_CGAnnotation);
  annotation = rect;
  annotation.GetText().SetText(text);
  return annotation;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so a comparison with the expected bytes fails instead of throwing.
std::string Bytes(const std::wstring& path) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// WriteChart stores a chart's annotations and answers the heads of the chains. A test then looks
// at the raw records through those heads, reads them with ReadChart into another chart, or does
// both. Tests of old files build the records themselves and use only the reading half.
class AnnotationsTest : public docio_test::ChartPartTest {
 protected:
  // Reading goes into a chart made afresh, so that nothing found there can be left over from the
  // chart that was written.
  CReportEngine NewChart() { return CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE); }
  Heads WriteChart(CReportEngine& chart) {
    Heads heads;
    // The heads are captured by reference and filled while the part is being written, so they hold
    // nothing useful before WritePart returns.
    WritePart([&](CKCXDataFile& file) { return file.WriteChartAnnotations(chart, heads.chain, heads.titles, heads.footers); });
    return heads;
  }
  // The downcast is unchecked and relies on GetAnnotations handing out nothing but CGAnnotation
  // objects. The vector holds plain pointers, which are good only as long as the objects they
  // point to.
  std::vector<CGAnnotation*> FreeAnnotations(CReportEngine& chart) {
    ARRAY<CChartObject*> objects;
    chart.GetAnnotations(objects);
    std::vector<CGAnnotation*> annotations;
    for (int32_t i = 0; i < objects.Length(); ++i) annotations.push_back(static_cast<CGAnnotation*>(objects[i]));
    return annotations;
  }
  // The positions come in the order of the chain, so a comparison with a list checks their order
  // as well as their values.
  std::vector<LONG> StoredList(uint32_t head) {
    std::vector<LONG> positions;
    ForEachInChain(head, kIndexTemplate, [&](CDataRecord& r, size_t) { positions.push_back(record_chain::Number<LONG>(r, 123)); });
    return positions;
  }
  // The chart read from the document after a fresh start.
  void ReadChart(CReportEngine& chart, const Heads& heads) {
    CKCXDataFile file(2);
    OpenWithPools(file);
    // A failed ASSERT leaves only this helper and the calling test runs on, which is why the tests
    // check the number of annotations before they index them.
    ASSERT_EQ(file.ReadChartAnnotations(chart, heads.chain, heads.titles, heads.footers), 0);
  }
};

// The title and the footer go into the same chain as the free annotations, behind them: first,
// second, title and footer take positions 0 to 3. The index chains must therefore name 2 and 3,
// and reading must take those two out of the free ones again.
TEST_F(AnnotationsTest, TwoFreeAnnotationsWriteFourRecordsAndReadBackWithTheTitleAndFooter) {
  CReportEngine chart = NewChart();
  CGAnnotation first = Annotation(L"first", {1, 1, 3, 2});
  // A COLORREF holds red in its lowest byte and blue in its third, so 0x0000FF is red and the
  // fill's 0x00FF00 is green.
  const COLORREF red = 0x0000FF;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x00FF00);
  first.GetText().SetColor(&red);
  first.SetFill(&fill);
  chart.AddAnnotation(first);
  chart.AddAnnotation(Annotation(L"second", {4, 4, 6, 5}));
  chart.GetTitle().GetText().SetText(L"The title");
  chart.GetFooter().GetText().SetText(L"The footer");
  const Heads heads = WriteChart(chart);
  // In the order of the chain, since the k-th record is compared with the k-th text.
  const std::vector<std::wstring> texts = {L"first", L"second", L"The title", L"The footer"};
  EXPECT_EQ(ForEachInChain(heads.chain, kAnnotationTemplate,
                           [&](CDataRecord& r, size_t k) {
                             const CMemoField* text = r.GetFieldData<CMemoField>(120);
                             // A failed ASSERT inside the lambda ends the visit of this record
                             // only, but it keeps the next line from following a null pointer.
                             ASSERT_NE(text, nullptr);
                             EXPECT_EQ(std::wstring(text->GetValue().GetString()), texts[k]);
                           }),
            4u);
  EXPECT_EQ(StoredList(heads.titles), std::vector<LONG>{2});
  EXPECT_EQ(StoredList(heads.footers), std::vector<LONG>{3});
  EXPECT_EQ(FreeAnnotations(chart).size(), 2u) << "the writer leaves the chart's own list as it was";

  CReportEngine read = NewChart();
  ReadChart(read, heads);
  const std::vector<CGAnnotation*> annotations = FreeAnnotations(read);
  // Four records were stored, yet only two are free: positions 2 and 3 went to the title and the
  // footer.
  ASSERT_EQ(annotations.size(), 2u);
  EXPECT_EQ(annotations[0]->GetText().GetText(), L"first");
  EXPECT_EQ(*annotations[0]->GetText().GetColor(), red);
  ASSERT_NE(annotations[0]->GetFill(), nullptr);
  EXPECT_TRUE(*annotations[0]->GetFill() == fill);
  EXPECT_EQ(static_cast<const CTRect<double>&>(*annotations[0]), (CTRect<double>{1, 1, 3, 2}));
  EXPECT_EQ(annotations[1]->GetText().GetText(), L"second");
  // The second annotation never had a fill. It must come back without one, not with the fill of
  // the record before it.
  EXPECT_EQ(annotations[1]->GetFill(), nullptr);
  EXPECT_EQ(read.GetTitle().GetText().GetText(), L"The title");
  EXPECT_EQ(read.GetFooter().GetText().GetText(), L"The footer");
  // This test never sets the two flags, so their values come from the chart itself or from the
  // reading, not from anything given above.
  EXPECT_EQ(read.GetTitle().GetLockingFlag(), 12);
  EXPECT_EQ(read.GetFooter().GetSizingFlag(), 15u);
}

// Each attribute gets a value, then is checked twice: in the raw record, where fonts, colours,
// fills, node types, shadows and pens stand as positions in their pools and the rest by value, and
// again in the annotation read back.
TEST_F(AnnotationsTest, TheRecordHoldsEveryFieldOfTheAnnotation) {
  CReportEngine chart = NewChart();
  // The picture has to be on disk before the chart is written, because the record must carry its
  // bytes and not just its path.
  folder_.Put("logo.png", "logo bytes");
  CGAnnotation annotation = Annotation(L"boxed", {0.5, 0.25, 2, 1});
  const COLORREF blue = 0xFF0000, grey = 0x808080;
  const LOGFONTW font{};
  const CFillStyle fill = Fill(CFillStyle::FILL_GRADIENT, 1, 2);
  const CPenStyle pen(2, 0.05);
  CShadow shadow;
  const DIRECTION alignment = DIR_TOP_LEFT;
  const bool yes = true, no = false;
  // The two positions differ on purpose, so a mix-up of the text's with the picture's shows in
  // fields 665 and 666.
  const ANN_POSITION right = ANN_POS_RIGHT, left = ANN_POS_LEFT;
  annotation.GetText().SetColor(&blue);
  annotation.GetText().SetFont(&font);
  annotation.GetText().SetAlignment(&alignment);
  annotation.GetText().SetIsVisible(&no);
  annotation.SetFill(&fill);
  annotation.SetShadow(&shadow);
  annotation.GetNode().SetNodeType(static_cast<NODE_TYPE>(5));
  annotation.GetNode().SetFgStyle(&pen);
  annotation.GetNode().SetFgColor(&grey);
  annotation.GetNode().SetHasForegroundImage(&yes);
  annotation.GetNode().SetTextPosition(&right);
  annotation.GetNode().SetForegroundImagePosition(&left);
  annotation.GetNode().SetIsForegroundImageWatermark(&yes);
  annotation.GetNode().SetForegroundImageFileName(tagImagePath(folder_.Wide("logo.png").c_str(), 0, 0, 0, 0));
  chart.AddAnnotation(annotation);
  const Heads heads = WriteChart(chart);
  CPools& pools = *GetPools();
  // The number a record should hold for a pooled value. It is found by value in the pool, so the
  // checks do not depend on the order in which values were added.
  const auto position = [](auto& pool, const auto& value) { return record_chain::GetIndex(pool.Find(value)); };
  EXPECT_EQ(ForEachInChain(heads.chain, kAnnotationTemplate,
                           [&](CDataRecord& r, size_t k) {
                             // Only the first record is the annotation built above. The title and
                             // the footer follow it in the same chain, which makes three records
                             // in all.
                             if (k != 0) return;
                             ExpectNumber<LONG>(r, 118, position(pools.m_Fonts, font));
                             ExpectNumber<LONG>(r, 119, position(pools.m_Colors, blue));
                             const CBindingObjField* binding = r.GetFieldData<CBindingObjField>(121);
                             ASSERT_NE(binding, nullptr);
                             EXPECT_EQ(static_cast<const CTRect<double>&>(binding->GetValue()), (CTRect<double>{0.5, 0.25, 2, 1}));
                             ExpectNumber<LONG>(r, 203, position(pools.m_Fills, fill));
                             ExpectNumber<LONG>(r, 205, position(pools.m_NodeTypes, static_cast<NODE_TYPE>(5)));
                             ExpectNumber<LONG>(r, 213, position(pools.m_Shadows, shadow));
                             ExpectNumber<LONG>(r, 214, position(pools.m_Pens, pen));
                             ExpectNumber<LONG>(r, 215, position(pools.m_Colors, grey));
                             ExpectNumber<DIRECTION>(r, 311, DIR_TOP_LEFT);
                             ExpectNumber<bool>(r, 663, true);
                             // The text's visibility, the one flag set to false. The flags in 663
                             // and 667 are true, so a mix-up with either of them fails.
                             ExpectNumber<bool>(r, 664, false);
                             ExpectNumber<ANN_POSITION>(r, 665, ANN_POS_RIGHT);
                             ExpectNumber<ANN_POSITION>(r, 666, ANN_POS_LEFT);
                             ExpectNumber<bool>(r, 667, true);
                             const CEmbedFileField* picture = r.GetFieldData<CEmbedFileField>(668);
                             ASSERT_NE(picture, nullptr);
                             // The field answers a path, so the bytes behind it are compared
                             // rather than the name.
                             EXPECT_EQ(Bytes(picture->GetPath()), "logo bytes");
                           }),
            3u);
  // The checks above would also agree if a value were missing from its pool and both sides held
  // the number for that. A position of 0 or more shows that the value was really found.
  for (const LONG stored : {position(pools.m_Fonts, font), position(pools.m_Fills, fill), position(pools.m_Pens, pen)}) {
    EXPECT_GE(stored, 0);
  }

  CReportEngine read = NewChart();
  ReadChart(read, heads);
  ASSERT_EQ(FreeAnnotations(read).size(), 1u);
  // The reference outlives the temporary vector because the vector held only a pointer; the
  // annotation itself is not destroyed with it.
  const CGAnnotation& back = *FreeAnnotations(read)[0];
  EXPECT_EQ(*back.GetText().GetColor(), blue);
  EXPECT_EQ(*back.GetText().GetAlignment(), DIR_TOP_LEFT);
  EXPECT_FALSE(back.GetText().GetIsVisible());
  EXPECT_TRUE(*back.GetFill() == fill);
  EXPECT_TRUE(*back.GetShadow() == shadow);
  EXPECT_EQ(*back.GetNode().GetNodeType(), static_cast<NODE_TYPE>(5));
  EXPECT_TRUE(*back.GetNode().GetFgStyle() == pen);
  EXPECT_EQ(*back.GetNode().GetFgColor(), grey);
  EXPECT_TRUE(*back.GetNode().GetHasForegroundImage());
  EXPECT_EQ(*back.GetNode().GetTextPosition(), ANN_POS_RIGHT);
  EXPECT_EQ(*back.GetNode().GetForegroundImagePosition(), ANN_POS_LEFT);
  EXPECT_TRUE(*back.GetNode().GetIsForegroundImageWatermark());
  const tagImagePath& copy = back.GetNode().GetForegroundImageFileName();
  EXPECT_NE(std::wstring(copy.m_Path.GetString()), folder_.Wide("logo.png")) << "an extracted copy";
  // The extracted copy must hold the whole picture, although its name differs from that of the
  // file it was made from.
  EXPECT_EQ(Bytes(copy.m_Path.GetString()), "logo bytes");
  EXPECT_EQ(copy.m_nOffset, 0u);
  EXPECT_EQ(copy.m_nLength, 0u);
}

// Values from 1 to 63 are kept and all others become 16. So 0, 64 and -1 read as 16, while 63, the
// last one in range, stays 63.
TEST_F(AnnotationsTest, AnAlignmentOfNoneOrOutOfRangeReadsAsCentred) {
  const struct {
    int32_t stored, read;
  } cases[] = {{0, 16}, {64, 16}, {-1, 16}, {63, 63}, {DIR_BOTTOM_RIGHT, DIR_BOTTOM_RIGHT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    CReportEngine chart = NewChart();
    CGAnnotation annotation = Annotation(L"a", {0, 0, 1, 1});
    // The cast lets the test store numbers that are no proper alignment, such as -1.
    const DIRECTION stored = static_cast<DIRECTION>(c.stored);
    annotation.GetText().SetAlignment(&stored);
    chart.AddAnnotation(annotation);
    const Heads heads = WriteChart(chart);
    CReportEngine read = NewChart();
    ReadChart(read, heads);
    ASSERT_EQ(FreeAnnotations(read).size(), 1u);
    const DIRECTION* alignment = FreeAnnotations(read)[0]->GetText().GetAlignment();
    // The alignment is answered by pointer. For a bad value it must point to 16, not be null as if
    // no alignment had been given.
    ASSERT_NE(alignment, nullptr);
    EXPECT_EQ(*alignment, c.read);
  }
}

// The file is written record by record, with only the fields set here, so the footer's frame, fill
// and pen must be supplied by the reader. Position 0 is listed as the footer, 1 as the title, and
// 2 in neither list, which leaves it a free annotation.
TEST_F(AnnotationsTest, AVersion300FooterTakesTheTextAndTheOldFrame) {
  Heads heads;
  WriteOldFile(300, [&](CKCXDataFile& file) {
    StoredChain annotations(file, kAnnotationTemplate);
    // The right edge matters most here: the reader widens the footer from 5 to 5.15 and leaves the
    // other three edges alone.
    BINDING_OBJ footerRect(CTRect<double>{1, 7, 5, 7.5});
    Set(annotations.Record(), 120, CMemoField(L"Old footer"));
    Set(annotations.Record(), 121, CBindingObjField(footerRect));
    // A position of -1 stands for no pooled value, so the footer names neither a font nor a
    // colour.
    Set(annotations.Record(), 118, CNumberField<LONG>(-1));
    Set(annotations.Record(), 119, CNumberField<LONG>(-1));
    annotations.Write();
    // The record keeps its fields after Write, so only the text is replaced here and the title is
    // stored with the footer's rectangle as well.
    Set(annotations.Record(), 120, CMemoField(L"Old title"));
    annotations.Write();
    Set(annotations.Record(), 120, CMemoField(L"free"));
    annotations.Write();
    heads.chain = annotations.Head();
    // The index chains can be written after the annotations, since they name them by position and
    // not by where they lie in the file.
    StoredChain footers(file, kIndexTemplate);
    Set(footers.Record(), 123, CNumberField<LONG>(0));
    footers.Write();
    heads.footers = footers.Head();
    StoredChain titles(file, kIndexTemplate);
    Set(titles.Record(), 123, CNumberField<LONG>(1));
    titles.Write();
    Set(titles.Record(), 123, CNumberField<LONG>(7));  // names no annotation: passed over
    titles.Write();
    heads.titles = titles.Head();
  });
  CReportEngine chart = NewChart();
  // A copy of the rectangle, taken before the reading, so the later comparison is with the place a
  // new chart gives its title.
  const CTRect<double> titleRect = chart.GetTitle();
  ReadChart(chart, heads);
  const CGAnnotation& footer = chart.GetFooter();
  EXPECT_EQ(footer.GetText().GetText(), L"Old footer");
  EXPECT_EQ(static_cast<const CTRect<double>&>(footer), (CTRect<double>{1, 7, 5.15, 7.5}));
  EXPECT_EQ(*footer.GetNode().GetNodeType(), static_cast<NODE_TYPE>(3));
  ASSERT_NE(footer.GetFill(), nullptr);
  EXPECT_TRUE(*footer.GetFill() == Fill(CFillStyle::FILL_NONE, 0xFFFFFF));
  EXPECT_TRUE(*footer.GetNode().GetFgStyle() == CPenStyle(5, 0.0));
  EXPECT_EQ(*footer.GetNode().GetFgColor(), 0u);
  EXPECT_TRUE(footer.IsVisible());
  EXPECT_TRUE(footer.CanAutoArrange());
  const CGAnnotation& title = chart.GetTitle();
  EXPECT_EQ(title.GetText().GetText(), L"Old title");
  // The title's record carries the footer's rectangle, so this shows that the stored place was
  // passed over and not merely absent.
  EXPECT_EQ(static_cast<const CTRect<double>&>(title), titleRect) << "an old title keeps its own place";
  EXPECT_EQ(*title.GetNode().GetNodeType(), static_cast<NODE_TYPE>(3));
  EXPECT_EQ(title.GetNode().GetFgStyle()->m_nStyle, 0u);
  const std::vector<CGAnnotation*> annotations = FreeAnnotations(chart);
  // Of the three records only the one named by neither list is left.
  ASSERT_EQ(annotations.size(), 1u);
  EXPECT_EQ(annotations[0]->GetText().GetText(), L"free");
}

// The records are written without the picture's fields 663 to 668, so the reader must supply a
// value for each of them: visible text, no picture, the picture left, the text centred, no
// watermark and an empty path.
TEST_F(AnnotationsTest, AVersion350AnnotationGetsThePictureDefaults) {
  Heads heads;
  WriteOldFile(350, [&](CKCXDataFile& file) {
    StoredChain annotations(file, kAnnotationTemplate);
    Set(annotations.Record(), 120, CMemoField(L"old"));
    Set(annotations.Record(), 121, CBindingObjField(BINDING_OBJ(CTRect<double>{0, 0, 1, 1})));
    // None of the pooled attributes is given: -1 is stored for the font, the colours, the fill,
    // the node type, the shadow and the pen.
    for (const uint32_t field : {118u, 119u, 203u, 205u, 213u, 214u, 215u}) Set(annotations.Record(), field, CNumberField<LONG>(-1));
    Set(annotations.Record(), 311, CNumberField<DIRECTION>(DIR_LEFT));
    annotations.Write();
    // Writing the unchanged record again gives a second annotation equal to the first, so the
    // defaults are checked on both.
    annotations.Write();
    heads.chain = annotations.Head();
  });
  CReportEngine chart = NewChart();
  ReadChart(chart, heads);
  const std::vector<CGAnnotation*> annotations = FreeAnnotations(chart);
  ASSERT_EQ(annotations.size(), 2u);
  for (const CGAnnotation* annotation : annotations) {
    EXPECT_TRUE(annotation->GetText().GetIsVisible());
    EXPECT_FALSE(*annotation->GetNode().GetHasForegroundImage());
    EXPECT_EQ(*annotation->GetNode().GetForegroundImagePosition(), ANN_POS_LEFT);
    EXPECT_EQ(*annotation->GetNode().GetTextPosition(), ANN_POS_CENTER);
    EXPECT_FALSE(*annotation->GetNode().GetIsForegroundImageWatermark());
    EXPECT_TRUE(annotation->GetNode().GetForegroundImageFileName().m_Path.IsEmpty());
    // The alignment is in the record, so it must come from there: the defaults fill only what the
    // version did not store.
    EXPECT_EQ(*annotation->GetText().GetAlignment(), DIR_LEFT);
  }
}

// Two ways to have nothing to read: version 275 with a head of 40, and version 768 with a head of
// 0, which means no chain. Both must succeed and leave the chart's list empty.
TEST_F(AnnotationsTest, NoChainOrAFileBefore276LeavesNoFreeAnnotations) {
  // A file before 276 is not read at all: its head, which leads nowhere, is not followed.
  for (const uint32_t version : {275u, 768u}) {
    SCOPED_TRACE(version);
    WriteOldFile(version, [](CKCXDataFile&) {});
    CReportEngine chart = NewChart();
    // Put in before the reading, so that an empty list afterwards shows the old content was
    // dropped and not just that nothing was added.
    chart.AddAnnotation(Annotation(L"before", {0, 0, 1, 1}));
    ReadChart(chart, Heads{version == 768 ? 0u : 40u, 0, 0});
    EXPECT_TRUE(FreeAnnotations(chart).empty());
  }
}

}  // namespace
