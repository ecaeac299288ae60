// The legend record of a chart, the chain of its item records and each item's chain of swatch records.
// A written legend's swatch chains come first, then the items, then the legend record, so that every
// record can name the chains below it.
#include <vector>

#include "core/docio/pooled_members.h"
#include "core/engine/legend.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/memo_field.h"

namespace {

// Writes a legend as three levels of chained records and reads it back in the opposite direction.
// WriteLegend has WriteLegendItems store the swatch chains and the items, then puts the head of
// the item chain into its own record. ReadLegend starts from that record and follows the heads
// down to items and swatches. Fonts, colours, fills, pens, shadows and node types are not stored
// here but referred to through the pools of GetPools(), so those have to be filled before a legend
// is read.
constexpr int kLegendTemplate = 24, kItemTemplate = 25, kSwatchTemplate = 32;
constexpr uint32_t kFrameFill = 221, kFrameNodeType = 222, kFrameShadow = 223, kFramePen = 224, kFrameColour = 225,
                   kVisible = 226, kBinding = 227, kItems = 228;
// Each cap: background, font, text colour, visible.
struct CapFields {
  uint32_t background, font, colour, visible;
};
// Filled by position in the order of CapFields, so 571 is the right cap's background and 574 its
// visible flag. Reordering the struct's members would silently move the stored fields.
constexpr CapFields kLeftCap{567, 568, 569, 570}, kRightCap{571, 572, 573, 574};
constexpr uint32_t kItemFont = 229, kItemColour = 230, kItemVisible = 231, kItemText = 232, kItemBinding = 233,
                   kSwatches = 234;
constexpr uint32_t kSwatchFill = 235;
// Files from version 323 to 345 hold a legend but no cap fields; reading one leaves the legend's
// caps as they were.
constexpr uint32_t kFirstVersion = 323, kCapVersion = 346;
constexpr COLORREF kWhite = 0xFFFFFF;

// The fill a cap shows: the stored one when it paints a colour, else white.
CFillStyle CapBackground(const CFillStyle* stored) {
  // Both tests are needed: a fill may have a kind but no first colour. A null pointer, a kind of
  // FILL_NONE and a missing colour all end in solid white.
  if (stored && stored->m_nKind != CFillStyle::FILL_NONE && stored->m_Color1 != CFillStyle::kNoColor) return *stored;
  CFillStyle white;
  white.m_nKind = CFillStyle::FILL_SOLID;
  white.m_Color1 = kWhite;
  return white;
}

// Adds one cap's four fields to the legend record the caller is filling; it does not write the
// record. A hidden cap passes a null fill to PositionOf, whatever swatch it has, while its font
// and colour are stored all the same.
void WriteCap(record_chain::ChainWriter& record, const CGLegendItem& cap, const CapFields& fields) {
  CPools& pools = *GetPools();
  const CFillStyle* background = cap.GetVisibility() ? cap.GetSwatch(0) : nullptr;
  record.Set(fields.background, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, background)));
  record.Set(fields.font, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fonts, cap.GetFont())));
  record.Set(fields.colour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, cap.GetFontColor())));
  record.Set(fields.visible, CNumberField<bool>(cap.GetVisibility()));
}

// Removes from the end, so the items still in the legend keep their index.
void EmptyItems(CGLegend& legend) {
  CGLegendItem removed;
  while (legend.Count() > 0) legend.RemoveItem(legend.Count() - 1, removed);
}

}  // namespace

int CKCXDataFile::WriteLegendItemSwatches(const CGLegendItem& item, uint32_t& head) {
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kSwatchTemplate);
  int result = 0;
  // Stops at the first record that fails. The head is handed out even then, so callers have to go
  // by the result.
  for (int32_t i = 0; i < item.GetSwatchCount() && result == 0; ++i) {
    chain.Set(kSwatchFill, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, item.GetSwatch(i))));
    result = chain.Write();
  }
  head = chain.Head();
  return result;
}

int CKCXDataFile::WriteLegendItems(CGLegend& legend, uint32_t& head) {
  head = 0;
  // One slot per item, matched by index in the second loop, so the legend must not change between
  // the two. With three items, all three swatch chains are finished before the first item record
  // is set, and item 2 then takes swatches[2].
  std::vector<uint32_t> swatches(static_cast<size_t>(legend.Count()), 0);
  for (int32_t i = 0; i < legend.Count(); ++i) {
    if (const int result = WriteLegendItemSwatches(*legend.Get(i), swatches[static_cast<size_t>(i)]); result != 0) return result;
  }
  CPools& pools = *GetPools();
  record_chain::ChainWriter chain(*this, kItemTemplate);
  int result = 0;
  for (int32_t i = 0; i < legend.Count() && result == 0; ++i) {
    const CGLegendItem& item = *legend.Get(i);
    chain.Set(kItemFont, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fonts, item.GetFont())));
    chain.Set(kItemColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, item.GetFontColor())));
    chain.Set(kItemText, CMemoField(item.GetText()));
    chain.Set(kItemVisible, CNumberField<bool>(item.GetVisibility()));
    chain.Set(kItemBinding, CBindingObjField(item));
    chain.Set(kSwatches, CNumberField<ULONG>(swatches[static_cast<size_t>(i)]));
    result = chain.Write();
  }
  head = chain.Head();
  return result;
}

int CKCXDataFile::WriteLegend(CGLegend& legend, uint32_t& head) {
  uint32_t items = 0;
  // Has to come first, since the legend record below stores the head of the item chain.
  if (const int result = WriteLegendItems(legend, items); result != 0) return result;
  CPools& pools = *GetPools();
  const CDeviceNode& frame = legend.GetFrame();
  record_chain::ChainWriter chain(*this, kLegendTemplate);
  chain.Set(kFrameFill, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, frame.GetFill())));
  chain.Set(kFrameNodeType, CNumberField<LONG>(record_chain::PositionOf(pools.m_NodeTypes, frame.GetNodeType())));
  chain.Set(kFrameShadow, CNumberField<LONG>(record_chain::PositionOf(pools.m_Shadows, frame.GetShadow())));
  chain.Set(kFramePen, CNumberField<LONG>(record_chain::PositionOf(pools.m_Pens, frame.GetFgStyle())));
  chain.Set(kFrameColour, CNumberField<LONG>(record_chain::PositionOf(pools.m_Colors, frame.GetFgColor())));
  chain.Set(kVisible, CNumberField<bool>(legend.IsVisible()));
  chain.Set(kBinding, CBindingObjField(legend));
  chain.Set(kItems, CNumberField<ULONG>(items));
  // Both caps go into this same record, each under its own field numbers, and so must be set
  // before the write.
  WriteCap(chain, legend.GetLeftCap(), kLeftCap);
  WriteCap(chain, legend.GetRightCap(), kRightCap);
  const int result = chain.Write();
  // The caller's head changes only on success, so it does not name a legend that was not written.
  if (result == 0) head = chain.Head();
  return result;
}

int CKCXDataFile::ReadLegendItemSwatches(CGLegendItem& item, uint32_t head) {
  if (GetFileVersion() < kFirstVersion) return 0;
  CPools& pools = *GetPools();
  // Collected first and handed over after the chain is read, in place of the item's present
  // swatches. If the chain breaks off, the item still receives the fills read so far, and the
  // failure is returned.
  std::vector<const CFillStyle*> fills;
  const int result = record_chain::ReadChain(*this, head, kSwatchTemplate, [&](CDataRecord& record) {
    fills.push_back(record_chain::PooledAt(*this, record, kSwatchFill, pools.m_Fills));
    return 0;
  });
  while (item.GetSwatchCount() > 0) item.RemoveSwatch(item.GetSwatchCount() - 1);
  // A swatch the fill table cannot name has no fill to show, and the item's list holds fills only.
  for (const CFillStyle* fill : fills) {
    if (fill && item.AddSwatch(fill) < 0) return -1;
  }
  return result;
}

int CKCXDataFile::ReadLegendItems(CGLegend& legend, uint32_t head) {
  if (GetFileVersion() < kFirstVersion) return 0;
  // Emptied before the read, so that the new items start at index 0 and line up with the swatch
  // heads gathered below.
  EmptyItems(legend);
  CPools& pools = *GetPools();
  std::vector<uint32_t> swatches;
  int result = record_chain::ReadChain(*this, head, kItemTemplate, [&](CDataRecord& record) {
    // Kept for later, because the swatches are to be added to the item held by the legend, not to
    // the local one filled here.
    swatches.push_back(record_chain::ChainHead(record, kSwatches));
    CGLegendItem item;
    const CMemoField* text = record_chain::Field<CMemoField>(record, kItemText);
    item.SetText(text ? text->GetValue().GetString() : L"");
    item.SetFont(record_chain::PooledAt(*this, record, kItemFont, pools.m_Fonts));
    item.SetFontColor(record_chain::PooledAt(*this, record, kItemColour, pools.m_Colors));
    item.SetVisibility(record_chain::Number<bool>(record, kItemVisible));
    if (const CBindingObjField* binding = record_chain::Field<CBindingObjField>(record, kItemBinding)) {
      // Hands only the rectangle of the stored binding to the item; text, font, colour and
      // visibility come from their own fields.
      item = static_cast<const CTRect<double>&>(binding->GetValue());
    }
    return legend.InsertItem(item, -1) < 0 ? -1 : 0;
  });
  // Runs only if the whole item chain was read. Heads and items were added in step, so the second
  // head belongs to item 1; this relies on each insertion at -1 going to the end.
  for (size_t i = 0; i < swatches.size() && result == 0; ++i) {
    result = ReadLegendItemSwatches(*legend.Get(static_cast<int32_t>(i)), swatches[i]);
  }
  return result;
}

int CKCXDataFile::ReadLegend(CGLegend& legend, uint32_t head) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  record_chain::ChainReader chain(*this, head, kLegendTemplate);
  // One record makes up the legend. Without it the reader's result tells a missing record from a
  // failed read, and the legend is not touched.
  CDataRecord* record = chain.Next();
  if (!record) return chain.Result();
  CPools& pools = *GetPools();
  CDeviceNode& frame = legend.GetFrame();
  frame.SetFill(record_chain::PooledAt(*this, *record, kFrameFill, pools.m_Fills), false);
  // The node type is set by value, so one that cannot be found leaves the frame's present type in
  // place.
  if (const NODE_TYPE* type = record_chain::PooledAt(*this, *record, kFrameNodeType, pools.m_NodeTypes)) frame.SetNodeType(*type);
  frame.SetShadow(record_chain::PooledAt(*this, *record, kFrameShadow, pools.m_Shadows));
  frame.SetFgStyle(record_chain::PooledAt(*this, *record, kFramePen, pools.m_Pens));
  frame.SetFgColor(record_chain::PooledAt(*this, *record, kFrameColour, pools.m_Colors));
  // The placement carries a visibility of its own; the legend's field has the last word.
  if (const CBindingObjField* binding = record_chain::Field<CBindingObjField>(*record, kBinding)) legend = binding->GetValue();
  legend.Show(record_chain::Number<bool>(*record, kVisible));
  if (version >= kCapVersion) {
    legend.SetLeftCapText(L"");
    legend.SetLeftCapFont(record_chain::PooledAt(*this, *record, kLeftCap.font, pools.m_Fonts));
    legend.SetLeftCapFontColor(record_chain::PooledAt(*this, *record, kLeftCap.colour, pools.m_Colors));
    legend.SetLeftCapVisibility(record_chain::Number<bool>(*record, kLeftCap.visible));
    const CFillStyle left = CapBackground(record_chain::PooledAt(*this, *record, kLeftCap.background, pools.m_Fills));
    legend.SetLeftCapBackground(&left);
    legend.SetRightCapFont(record_chain::PooledAt(*this, *record, kRightCap.font, pools.m_Fonts));
    legend.SetRightCapVisiblity(record_chain::Number<bool>(*record, kRightCap.visible));
    const CFillStyle right = CapBackground(record_chain::PooledAt(*this, *record, kRightCap.background, pools.m_Fills));
    legend.SetRightCapBackground(&right);
  }
  return ReadLegendItems(legend, record_chain::ChainHead(*record, kItems));
}
