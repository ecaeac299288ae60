// The format bundle's merges: a further object clears exactly the items it does not share with the
// bundle, by the comparison rules of its kind, and never sets a flag or changes a value.
#include "app/shell/preferences_bundle.h"

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/annotation.h"
#include "core/engine/graphic_event_flag.h"
#include "core/engine/legend.h"
#include "core/engine/time_line_event.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;
using testing_support::LogFont;

// A time-line event with a box, a shadow, a caption and a text font of its own.
void Shape(CGEVENT& event, COLORREF boxColor, LONG caption, const wchar_t* face) {
  // CGEVENT's node, shadow, caption and text are set here explicitly, so two events shaped with
  // the same arguments agree in what these helpers give them. Width, outline and shadow are fixed;
  // callers vary the box colour, caption and face.
  event.GetNode().SetNodeType(NODE_RECTANGLE);
  const CPenStyle pen(0, 0.02);
  event.GetNode().SetFgStyle(&pen);
  const COLORREF outline = 0x202020;
  event.GetNode().SetFgColor(&outline);
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, boxColor);
  event.GetNode().SetFill(&fill);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  event.SetShadow(&shadow);
  event.SetCaptionOptions(caption);
  const LOGFONTW font = LogFont({.face = face, .height = 10, .weight = 400});
  event.GetText().SetFont(&font);
}

// The first look is loaded and each later one merged, so an item stays valid only while the looks
// agree on it. Colours 0x0000FF and 0x00FF00, for example, leave item 8 cleared. An empty list
// gives back a new bundle with nothing loaded.
CPreferencesBundle Events(std::vector<std::tuple<COLORREF, LONG, const wchar_t*>> looks) {
  CPreferencesBundle bundle;
  for (size_t i = 0; i < looks.size(); ++i) {
    CGEVENT event;
    Shape(event, std::get<0>(looks[i]), std::get<1>(looks[i]), std::get<2>(looks[i]));
    // Load has to come before merge: a new bundle has no valid item, and a merge can clear flags
    // but not set them.
    i == 0 ? bundle.LoadFromEvent(event) : bundle.MergeEvent(event);
  }
  return bundle;
}

void Face(CGAnnotation& box, const wchar_t* face) {
  const LOGFONTW font = LogFont({.face = face, .height = 10});
  box.GetText().SetFont(&font);
}

// The pools share fonts whose faces differ only in case, so the bundle's face is the one set apart.
CPreferencesBundle TextBoxes(const wchar_t* bundleFace, const wchar_t* boxFace, uint32_t kind = BUNDLE_ANNOTATION) {
  // The same box is loaded and then merged, so the overwritten face is the one thing that can
  // differ between bundle and box.
  CGAnnotation box;
  Face(box, boxFace);
  CPreferencesBundle bundle;
  // The load receives nothing but the box, so the kind has to be in the bundle beforehand to say
  // which record is filled.
  bundle.m_nKind = kind;
  bundle.LoadFromTextBox(box);
  // Both records get the face, which spares the helper from knowing which one the kind selects.
  // This must sit between load and merge, or the load would overwrite it.
  for (auto* record : {&bundle.m_Annotation, &bundle.m_Title}) SetFaceName(record->m_Font, bundleFace);
  bundle.MergeTextBox(box);
  return bundle;
}

// Works like TextBoxes for an event: one event is loaded and merged, and the bundle's face is
// replaced in between, so the remaining font items 207 to 209 have to agree.
CPreferencesBundle EventFaces(const wchar_t* bundleFace, const wchar_t* eventFace) {
  CGEVENT event;
  Shape(event, 1, 0x13, eventFace);
  CPreferencesBundle bundle;
  bundle.LoadFromEvent(event);
  SetFaceName(bundle.m_EventFont, bundleFace);
  bundle.MergeEvent(event);
  return bundle;
}

// A null pointer stands for a picture without a shadow and may be passed for either side.
CPreferencesBundle Pictures(const CShadow* first, const CShadow* second) {
  CDeviceNode a(KcxTypes::KCX_CDeviceNode), b(KcxTypes::KCX_CDeviceNode);
  a.SetShadow(first);
  b.SetShadow(second);
  CPreferencesBundle bundle;
  bundle.LoadFromPicture(a);
  bundle.MergePicture(b);
  return bundle;
}

// The two axes differ in the pen style of their label nodes and share the width 0.02, so item 109
// can fall while its neighbours 108 and 110 stay valid.
CPreferencesBundle Scales(uint32_t firstPenStyle, uint32_t secondPenStyle) {
  CDeviceAxis a, b;
  for (auto [axis, style] : {std::pair{&a, firstPenStyle}, std::pair{&b, secondPenStyle}}) {
    axis->GetLabelNode().SetNodeType(NODE_RECTANGLE);
    const CPenStyle pen(style, 0.02);
    axis->GetLabelNode().SetFgStyle(&pen);
  }
  CPreferencesBundle bundle;
  bundle.LoadFromTimeScale(a);
  bundle.MergeTimeScale(b);
  return bundle;
}

// Both frames get the same solid colour and differ in the bevel byte alone, which ties the
// clearing of item 188 to that byte.
CPreferencesBundle Legends(uint8_t firstBevel, uint8_t secondBevel) {
  CGLegend a, b;
  for (auto [legend, bevel] : {std::pair{&a, firstBevel}, std::pair{&b, secondBevel}}) {
    CFillStyle fill = Fill(CFillStyle::FILL_SOLID, 0x335577);
    fill.m_nBevel = bevel;
    legend->GetFrame().SetFill(&fill);
  }
  CPreferencesBundle bundle;
  bundle.LoadFromLegend(a);
  bundle.MergeLegend(b);
  return bundle;
}

// The outer pens share style 0, so item 171 stays valid whatever the widths are. A NaN passed for
// both widths still counts as a difference, because NaN never compares equal to itself.
CPreferencesBundle Connectors(double firstWidth, double secondWidth) {
  CConnector a, b;
  for (auto [connector, width] : {std::pair{&a, firstWidth}, std::pair{&b, secondWidth}}) {
    const CPenStyle pen(0, width);
    connector->SetOuterPenStyle(&pen);
  }
  CPreferencesBundle bundle;
  bundle.LoadFromConnectors(a);
  bundle.MergeConnectors(b);
  return bundle;
}

class BundleMerge : public testing_support::StartedLibrary {};

TEST_F(BundleMerge, FurtherObjectsClearWhatTheyDoNotShare) {
  // Some builders in the table capture these locals by reference. They are called in the loop
  // below, while the locals still exist.
  const CShadow bottom = CShadow::GetStandardShadow(DIR_BOTTOM), top = CShadow::GetStandardShadow(DIR_TOP);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each row builds its bundle when the loop calls it. The caption rows start from 0x13: against
  // 0x17 the difference is 0x04 and item 2 survives, against 0x12 it is 0x01 and item 2 falls. In
  // the row with colours 1, 2 and 1 the third event matches the first again, yet item 8 stays
  // cleared.
  struct Case {
    const char* what;
    std::function<CPreferencesBundle()> build;
    // Items named in neither list go unchecked, so a row states just what its case is about.
    std::vector<int32_t> valid, cleared;
  } cases[] = {
      {"event box colours differ", [] { return Events({{0x0000FF, 0x13, L"Arial"}, {0x00FF00, 0x13, L"Arial"}}); },
       {0, 3, 4, 5, 6, 7, 2, 206}, {8}},
      {"caption differs in bit 0x04", [] { return Events({{1, 0x13, L"Arial"}, {1, 0x17, L"Arial"}}); }, {2}, {}},
      {"caption differs in bit 0x01", [] { return Events({{1, 0x13, L"Arial"}, {1, 0x12, L"Arial"}}); }, {}, {2}},
      {"event face differs in case", [] { return EventFaces(L"ARIAL", L"Arial"); },
       {206, 207, 208, 209}, {}},
      {"event face differs", [] { return EventFaces(L"Tahoma", L"Arial"); }, {207, 208, 209},
       {206}},
      {"cleared stays cleared", [] { return Events({{1, 0, L"A"}, {2, 0, L"A"}, {1, 0, L"A"}}); }, {7}, {8}},
      {"text-box face differs in case", [] { return TextBoxes(L"Arial", L"arial"); }, {30, 31, 32}, {29}},
      {"title face differs in case", [] { return TextBoxes(L"Arial", L"arial", BUNDLE_TITLE); }, {56, 57, 58},
       {55}},
      {"text box of another kind", [] { return TextBoxes(L"Arial", L"Tahoma", BUNDLE_TITLE_CONTENT); }, {55}, {}},
      {"picture shadows agree", [&] { return Pictures(&bottom, &bottom); }, {130}, {}},
      {"picture without shadow against 0", [] { return Pictures(nullptr, nullptr); }, {130}, {}},
      {"picture shadows differ", [&] { return Pictures(&bottom, &top); }, {}, {130}},
      {"time-scale pen style differs", [] { return Scales(0, 2); }, {108, 110}, {109}},
      {"legend 3D flag differs", [] { return Legends(0, 1); }, {180, 181}, {188}},
      {"connector widths agree", [] { return Connectors(0.1, 0.1); }, {171, 172}, {}},
      {"connector width not a number", [&] { return Connectors(nan, nan); }, {171}, {172}},
  };
  for (const Case& c : cases) {
    const CPreferencesBundle bundle = c.build();
    for (int32_t item : c.valid) EXPECT_TRUE(bundle.IsItemValid(item)) << c.what << ": item " << item;
    for (int32_t item : c.cleared) EXPECT_FALSE(bundle.IsItemValid(item)) << c.what << ": item " << item;
  }
}

TEST_F(BundleMerge, AMergeChangesNoValueAndSetsNoFlag) {
  CPreferencesBundle loaded = Events({{0x0000FF, 0x13, L"Arial"}});
  // Clearing item 8 by hand gives the loop below a flag that a load had set and that the merge
  // must not bring back.
  loaded.SetItemValid(8, false);
  CPreferencesBundle merged = loaded;
  CGEVENT other;
  Shape(other, 0x00FF00, 0x00, L"Tahoma");
  merged.MergeEvent(other);
  for (int32_t item = 0; item < bundle_items::kCount; ++item)
    if (merged.IsItemValid(item)) EXPECT_TRUE(loaded.IsItemValid(item)) << item;
  // Caption 0x13 against 0x00 has to clear item 2. This shows that the merge did its work, since
  // the loop above would also pass if it had done nothing.
  EXPECT_FALSE(merged.IsItemValid(0x02));
  // Equality compares the valid flags too, so they are levelled first; otherwise the cleared items
  // would hide whether a value changed.
  merged.m_bValid = loaded.m_bValid;
  EXPECT_TRUE(merged == loaded) << "no value changed";

  CPreferencesBundle legend = Legends(0, 1);
  // The bundle was loaded with bevel 0 and merged with bevel 1. The difference clears the item's
  // flag, while the stored value remains the loaded one.
  EXPECT_EQ(legend.m_LegendFill.m_nBevel, 0) << "the bundle's flag stays clear";

  CPreferencesBundle legendKind;
  legendKind.m_nKind = BUNDLE_LEGEND;
  // With each flag set beforehand, a single item cleared by the text-box merge would show up
  // below.
  legendKind.m_bValid.fill(1);
  CGAnnotation box;
  Face(box, L"Arial");
  legendKind.MergeTextBox(box);
  // The text-box byte is expected to be 1 even for a kind whose item flags the merge leaves alone.
  EXPECT_EQ(legendKind.m_bTextBox, 1);
  for (uint8_t flag : legendKind.m_bValid) EXPECT_EQ(flag, 1) << "another kind merges nothing";
}

TEST_F(BundleMerge, AnObjectWithoutAValueClearsTheItems) {
  CPreferencesBundle bundle = Events({{1, 0x13, L"Arial"}});
  CGEVENT bare;
  // Shadow, fill and font are removed explicitly, so the case does not depend on what a new event
  // starts with.
  bare.SetShadow(nullptr);
  bare.GetNode().SetFill(nullptr);
  bare.GetText().SetFont(nullptr);
  bundle.MergeEvent(bare);
  for (int32_t item : {6, 7, 8, 9, 10, 11, 12, 13, 1, 206, 207, 208, 209})
    EXPECT_FALSE(bundle.IsItemValid(item)) << item;

  CFlagEventShape shape;
  CGFlagEvent withShape, without;
  withShape.SetShape(&shape);
  without.SetShape(nullptr);
  CPreferencesBundle flags;
  flags.LoadFromFlagEvent(withShape);
  // Merging the flag it was loaded from keeps item 170, so the clearing after the next merge can
  // be put down to the null shape.
  flags.MergeFlagEvent(withShape);
  EXPECT_TRUE(flags.IsItemValid(170));
  flags.MergeFlagEvent(without);
  EXPECT_FALSE(flags.IsItemValid(170));
}

}  // namespace
