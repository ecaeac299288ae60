// A chart's legend with its caps, items and swatches in a document, and the legend records of old files.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/legend.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/chart_part_fixture.h"
#include "tests/support/started_library.h"

namespace {

using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;
using testing_support::Fill;

// The templates nest: a legend record (24) holds the head of its item chain in field 228, and each
// item record (25) holds the head of its swatch chain in field 234, whose records (32) name one
// fill each in field 235. A test must therefore read the legend first to learn where the items
// start.
constexpr int kLegendTemplate = 24, kItemTemplate = 25, kSwatchTemplate = 32;
const CFillStyle kRedFill = Fill(CFillStyle::FILL_SOLID, 0x0000FF), kBlueFill = Fill(CFillStyle::FILL_SOLID, 0xFF0000),
                 kWhiteFill = Fill(CFillStyle::FILL_SOLID, 0xFFFFFF);

// Assigning the rectangle replaces only the item's CTRect part, so the text and visibility set
// before it stay. Swatches keep the order of the list, and an empty list gives an item whose
// stored swatch head is 0.
CGLegendItem Item(const wchar_t* text, std::initializer_list<const CFillStyle*> swatches) {
  CGLegendItem item;
  item.SetText(text);
  item.SetVisibility(true);
  item = CTRect<double>(0, 0, 1, 0.25);
  for (const CFillStyle* swatch : swatches) item.AddSwatch(swatch);
  return item;
}

// Copies the fills by value, so one comparison checks the number, the order and the content of the
// swatches.
std::vector<CFillStyle> Swatches(const CGLegendItem& item) {
  std::vector<CFillStyle> fills;
  for (int32_t i = 0; i < item.GetSwatchCount(); ++i) fills.push_back(*item.GetSwatch(i));
  return fills;
}

class LegendTest : public docio_test::ChartPartTest {
 protected:
  // The head is filled in through the reference while WritePart runs the callback, so it is
  // returned only afterwards. It is the number a later ReadLegend needs to find the record.
  uint32_t WriteLegend(CGLegend& legend) {
    uint32_t head = 0;
    WritePart([&](CKCXDataFile& file) { return file.WriteLegend(legend, head); });
    return head;
  }
  void ReadLegend(CGLegend& legend, uint32_t head) {
    // The record stores fills, pens and colours as pool positions, not values, so the file is
    // opened together with its pools before the legend is read. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    CKCXDataFile file(2);
    OpenWithPools(file);
    ASSERT_EQ(file.ReadLegend(legend, head), 0);
  }
  // The stored legend record's fields, through visit.
  void VisitLegendRecord(uint32_t head, const std::function<void(CDataRecord&)>& visit) {
    // A legend is a chain of exactly one record. The count also catches a head that leads nowhere,
    // in which case visit would not run and its checks would be skipped silently.
    EXPECT_EQ(ForEachInChain(head, kLegendTemplate, [&](CDataRecord& r, size_t) { visit(r); }), 1u);
  }
};

TEST_F(LegendTest, TheLegendItemsAndSwatchesRoundTripFieldByField) {
  CGLegend legend;
  legend = CTRect<double>(1, 2, 4, 3);
  const COLORREF grey = 0x808080;
  const CPenStyle pen(3, 0.03);
  // The frame gets a fill, a node type, a pen and a colour. Its remaining stored attribute, field
  // 223, is left unset and is expected below as -1, which names no pool entry.
  legend.GetFrame().SetFill(&kBlueFill, false);
  legend.GetFrame().SetNodeType(static_cast<NODE_TYPE>(4));
  legend.GetFrame().SetFgStyle(&pen);
  legend.GetFrame().SetFgColor(&grey);
  legend.SetLeftCapVisibility(true);
  legend.SetLeftCapBackground(&kRedFill);
  legend.SetLeftCapFontColor(&grey);
  legend.SetRightCapVisiblity(true);
  legend.SetRightCapBackground(&kBlueFill);
  CGLegendItem first = Item(L"Meetings", {});
  first.SetFontColor(&grey);
  // Index -1 appends, so Meetings becomes item 0 and Calls item 1. The checks on the item chain
  // and on the legend read back rely on that order.
  legend.InsertItem(first, -1);
  legend.InsertItem(Item(L"Calls", {&kRedFill, &kBlueFill}), -1);
  const uint32_t head = WriteLegend(legend);
  CPools& pools = *GetPools();
  // Asks the pool where the value is instead of expecting a fixed number, so the checks hold
  // whatever order the entries were added in.
  const auto position = [](auto& pool, const auto& value) { return record_chain::GetIndex(pool.Find(value)); };
  uint32_t items = 0;
  VisitLegendRecord(head, [&](CDataRecord& r) {
    ExpectNumber<LONG>(r, 221, position(pools.m_Fills, kBlueFill));
    ExpectNumber<LONG>(r, 222, position(pools.m_NodeTypes, static_cast<NODE_TYPE>(4)));
    ExpectNumber<LONG>(r, 223, -1);
    ExpectNumber<LONG>(r, 224, position(pools.m_Pens, pen));
    ExpectNumber<LONG>(r, 225, position(pools.m_Colors, grey));
    // The visibility is not set anywhere in this test, so field 226 shows the value a new legend
    // starts with.
    ExpectNumber<bool>(r, 226, true);
    const CBindingObjField* binding = r.GetFieldData<CBindingObjField>(227);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(static_cast<const CTRect<double>&>(binding->GetValue()), (CTRect<double>{1, 2, 4, 3}));
    // Kept outside the callback because the item chain is walked only after the legend record has
    // been visited.
    items = record_chain::Number<ULONG>(r, 228);
    ExpectNumber<LONG>(r, 567, position(pools.m_Fills, kRedFill));
    ExpectNumber<LONG>(r, 568, -1);
    ExpectNumber<LONG>(r, 569, position(pools.m_Colors, grey));
    ExpectNumber<bool>(r, 570, true);
    ExpectNumber<LONG>(r, 571, position(pools.m_Fills, kBlueFill));
    ExpectNumber<bool>(r, 574, true);
  });
  std::vector<uint32_t> swatchHeads;
  // The second argument k is the record's place in the chain, so k == 0 is Meetings, the item with
  // a font colour and no swatches, and k == 1 is Calls.
  EXPECT_EQ(ForEachInChain(items, kItemTemplate,
                           [&](CDataRecord& r, size_t k) {
                             const CMemoField* text = r.GetFieldData<CMemoField>(232);
                             ASSERT_NE(text, nullptr);
                             EXPECT_EQ(std::wstring(text->GetValue().GetString()), k == 0 ? L"Meetings" : L"Calls");
                             ExpectNumber<LONG>(r, 229, -1);
                             ExpectNumber<LONG>(r, 230, k == 0 ? position(pools.m_Colors, grey) : -1);
                             ExpectNumber<bool>(r, 231, true);
                             swatchHeads.push_back(record_chain::Number<ULONG>(r, 234));
                           }),
            2u);
  // The heads are indexed below, so a short chain must end the test here.
  ASSERT_EQ(swatchHeads.size(), 2u);
  EXPECT_EQ(swatchHeads[0], 0u) << "an item without swatches";
  std::vector<LONG> swatches;
  // The number of records needs no check of its own, since comparing the whole list also fails on
  // a missing, extra or swapped swatch.
  ForEachInChain(swatchHeads[1], kSwatchTemplate, [&](CDataRecord& r, size_t) { swatches.push_back(record_chain::Number<LONG>(r, 235)); });
  EXPECT_EQ(swatches, (std::vector<LONG>{position(pools.m_Fills, kRedFill), position(pools.m_Fills, kBlueFill)}));
  // Every record names chains written before it.
  EXPECT_LT(swatchHeads[1], items);
  EXPECT_LT(items, head);

  CKCXDataFile file(2);
  OpenWithPools(file);
  CGLegend read;
  // This item must be gone after the read: the count of 2 below would be 3 if ReadLegend added to
  // the list instead of replacing it.
  read.InsertItem(Item(L"stale", {&kRedFill}), -1);
  ASSERT_EQ(file.ReadLegend(read, head), 0);
  EXPECT_EQ(static_cast<const CTRect<double>&>(read), (CTRect<double>{1, 2, 4, 3}));
  EXPECT_TRUE(read.IsVisible());
  EXPECT_TRUE(*read.GetFrame().GetFill() == kBlueFill);
  EXPECT_EQ(*read.GetFrame().GetNodeType(), static_cast<NODE_TYPE>(4));
  EXPECT_TRUE(*read.GetFrame().GetFgStyle() == pen);
  EXPECT_EQ(*read.GetFrame().GetFgColor(), grey);
  EXPECT_TRUE(read.IsLeftCapVisible());
  EXPECT_EQ(*read.GetLeftCapColor(), grey);
  // A cap is itself a legend item, and its background comes back as that item's single swatch.
  EXPECT_EQ(Swatches(read.GetLeftCap()), std::vector<CFillStyle>{kRedFill});
  EXPECT_EQ(Swatches(read.GetRightCap()), std::vector<CFillStyle>{kBlueFill});
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read.Get(0)->GetText(), L"Meetings");
  EXPECT_EQ(*read.Get(0)->GetFontColor(), grey);
  EXPECT_TRUE(Swatches(*read.Get(0)).empty()) << "no swatches, also when the next item has some";
  EXPECT_EQ(read.Get(1)->GetText(), L"Calls");
  EXPECT_EQ(Swatches(*read.Get(1)), (std::vector<CFillStyle>{kRedFill, kBlueFill}));
  EXPECT_EQ(static_cast<const CTRect<double>&>(*read.Get(1)), (CTRect<double>{0, 0, 1, 0.25}));
}

// The white comes from two different sides. For a hidden cap or a missing swatch the writer stores
// -1 in field 567; for the other two cases it stores a valid fill position, and the reader turns
// that fill into white.
TEST_F(LegendTest, ACapThatIsHiddenOrShowsNoColourReadsBackWhite) {
  CFillStyle picture = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  picture.m_Picture.m_Path = L"nowhere.png";
  // The fill carries green, yet white is expected, so the fill's kind decides and not its colour
  // value.
  const CFillStyle none = Fill(CFillStyle::FILL_NONE, 0x00FF00);
  const struct {
    const char* name;
    bool visible;
    const CFillStyle* swatch;
    bool stored;  // 567 names the swatch
  } cases[] = {
      {"hidden", false, &kRedFill, false},
      {"no swatch", true, nullptr, false},
      {"a fill of type 0", true, &none, true},
      {"a fill without colour", true, &picture, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    CGLegend legend;
    legend.SetLeftCapVisibility(c.visible);
    legend.SetLeftCapBackground(c.swatch);
    const uint32_t head = WriteLegend(legend);
    VisitLegendRecord(head, [&](CDataRecord& r) {
      const LONG background = record_chain::Number<LONG>(r, 567);
      if (c.stored) EXPECT_GE(background, 0);
      else EXPECT_EQ(background, -1);
      ExpectNumber<ULONG>(r, 228, 0);  // no items
    });
    CGLegend read;
    ReadLegend(read, head);
    EXPECT_EQ(Swatches(read.GetLeftCap()), std::vector<CFillStyle>{kWhiteFill});
    // The visibility is stored apart from the swatch, so a hidden cap stays hidden although its
    // red background is lost.
    EXPECT_EQ(read.IsLeftCapVisible(), c.visible);
    EXPECT_EQ(read.Count(), 0);
  }
}

// The record written here sets fields 221 to 228 and none of the cap fields from 567 on, so the
// reader must leave the caps the target legend already has.
TEST_F(LegendTest, AVersion340LegendKeepsItsCaps) {
  uint32_t head = 0;
  WriteOldFile(340, [&](CKCXDataFile& file) {
    // The items are written first because the legend's field 228 needs the head of their chain.
    StoredChain items(file, kItemTemplate);
    Set(items.Record(), 232, CMemoField(L"old item"));
    Set(items.Record(), 231, CNumberField<bool>(true));
    Set(items.Record(), 233, CBindingObjField(BINDING_OBJ(CTRect<double>{0, 0, 2, 1})));
    Set(items.Record(), 234, CNumberField<ULONG>(0));
    for (const uint32_t field : {229u, 230u}) Set(items.Record(), field, CNumberField<LONG>(-1));
    items.Write();
    StoredChain legend(file, kLegendTemplate);
    for (const uint32_t field : {221u, 222u, 223u, 224u, 225u}) Set(legend.Record(), field, CNumberField<LONG>(-1));
    Set(legend.Record(), 226, CNumberField<bool>(false));
    Set(legend.Record(), 227, CBindingObjField(BINDING_OBJ(CTRect<double>{5, 5, 6, 6})));
    Set(legend.Record(), 228, CNumberField<ULONG>(items.Head()));
    legend.Write();
    head = legend.Head();
  });
  CKCXDataFile file(2);
  OpenWithPools(file);
  // Caps made in the fresh pools the document is read into.
  CGLegend read;
  read.SetLeftCapVisibility(true);
  read.SetLeftCapBackground(&kRedFill);
  read.SetRightCapBackground(&kBlueFill);
  ASSERT_EQ(file.ReadLegend(read, head), 0);
  EXPECT_TRUE(read.IsLeftCapVisible());
  EXPECT_EQ(Swatches(read.GetLeftCap()), std::vector<CFillStyle>{kRedFill});
  EXPECT_EQ(Swatches(read.GetRightCap()), std::vector<CFillStyle>{kBlueFill});
  // Together with the rectangle and the item, this shows that the rest of the legend is replaced
  // while the caps are kept.
  EXPECT_FALSE(read.IsVisible());
  EXPECT_EQ(static_cast<const CTRect<double>&>(read), (CTRect<double>{5, 5, 6, 6}));
  ASSERT_EQ(read.Count(), 1);
  EXPECT_EQ(read.Get(0)->GetText(), L"old item");
}

TEST_F(LegendTest, AFileBefore323OrAHeadOfNoLegendLeavesTheLegend) {
  for (const uint32_t version : {322u, 768u}) {
    SCOPED_TRACE(version);
    WriteOldFile(version, [](CKCXDataFile&) {});
    CGLegend read;
    read.InsertItem(Item(L"kept", {}), -1);
    // Each version tests one reason to stop. At 322 the head is a nonzero 40, so only the version
    // can prevent the read; at 768 the version is fine and the head 0 means no legend.
    ReadLegend(read, version == 768 ? 0u : 40u);
    EXPECT_EQ(read.Count(), 1);
  }
}

}  // namespace
