// The style previews: each kind's sample drawn into a small cell, compared with its stored reference and
// checked where its geometry puts the sample, the shadow and the caption; the style and the context's
// viewport origin and clip as they were, also when the sample picture is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/styles/object_styles.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "platform/proc/beside_program.h"
#include "tests/support/log_font.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;
using testing_support::Near;

constexpr int kPreviewWidth = 160, kPreviewHeight = 60;
constexpr COLORREF kPreviewWhite = RGB(255, 255, 255), kPreviewInk = RGB(0, 0, 0), kPreviewOutline = RGB(0, 0, 120);
constexpr COLORREF kNote = RGB(255, 240, 150), kTitle = RGB(150, 200, 255), kFooter = RGB(200, 240, 200);
constexpr COLORREF kBar = RGB(60, 160, 90), kFrame = RGB(250, 230, 210), kCap = RGB(210, 210, 210),
                   kPreviewPaper = RGB(230, 220, 250), kFlagHead = RGB(120, 170, 240), kFlagBody = RGB(255, 245, 190);
const CShadow kBelowRight = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
const CShadow kAboveLeft = CShadow::GetStandardShadow(DIR_TOP_LEFT);

void TextLook(CDeviceTextProperties& text, LONG points) {
  const LOGFONTW font = testing_support::LogFont({.face = L"Arial", .height = points});
  text.SetFont(&font);
  text.SetColor(&kPreviewInk);
}

void Outline(CDeviceNodeProperties& node) {
  node.SetNodeType(NODE_RECTANGLE);
  const CPenStyle pen(PS_SOLID, 1.0 / 96);
  node.SetFgStyle(&pen);
  node.SetFgColor(&kPreviewOutline);
}

void BoxLook(CDeviceNodePropertiesEx& node, COLORREF fill) {
  Outline(node);
  const CFillStyle solid = Fill(CFillStyle::FILL_SOLID, fill);
  node.SetFill(&solid);
}

// A look for the three text boxes: a 24-point font shown at 10 points, a framed box and a shadow.
CAnnotationPropertySet Note(COLORREF fill, const CShadow* shadow) {
  CAnnotationPropertySet set;
  TextLook(set.m_Text, 24);
  BoxLook(set.m_Node, fill);
  set.m_Annotation.SetShadow(shadow);
  return set;
}

CBarEventPropertySet Bar() {
  CBarEventPropertySet set;
  TextLook(set.m_Text, 12);
  BoxLook(set.m_Node, kBar);
  set.m_Event.SetShadow(&kBelowRight);
  return set;
}

// A blue head over a pale body, each text in its own size, with a shadow below right.
CFlagEventPropertySet Flag() {
  CFlagEventPropertySet set;
  BoxLook(set.m_HeadNode, kFlagHead);
  BoxLook(set.m_BodyNode, kFlagBody);
  TextLook(set.m_HeadText, 14);
  TextLook(set.m_BodyText, 8);
  set.m_FlagEvent.SetShadow(&kBelowRight);
  const CFlagEventShape shape(FLAG_SHAPE_RECT);
  set.m_FlagEvent.SetShape(&shape);
  return set;
}

CGLegendPropertySet LegendPreview() {
  CGLegendPropertySet set;
  BoxLook(set.m_Node, kFrame);
  set.m_Node.SetShadow(&kAboveLeft);
  TextLook(set.m_LeftCapText, 14);
  set.m_LeftCap.SetVisibility(true);
  const CFillStyle cap = Fill(CFillStyle::FILL_SOLID, kCap);
  set.m_LeftCap.AddSwatch(&cap);
  return set;
}

CImagePropertySet Picture() {
  CImagePropertySet set;
  Outline(set.m_Node);
  set.m_Node.SetShadow(&kBelowRight);
  return set;
}

CBackgroundPropertySet Paper() {
  CBackgroundPropertySet set;
  const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, kPreviewPaper);
  set.m_Background.SetFill(&fill);
  return set;
}

// Where some pixel of a region (a point when right and bottom are left out) is expected to show a
// colour (within tolerance), or to differ from white (kShaded).
struct Probe {
  int x, y;
  COLORREF colour;
  int tolerance;
  const char* what;
  int right = 0, bottom = 0;
};
constexpr COLORREF kShaded = 0xFFFFFFFF;  // any colour darker than white

struct PreviewKind {
  const char* name;
  std::function<std::unique_ptr<CGBaseObjectStyle>()> make;
  std::vector<Probe> probes;
};

// The cell is 160 × 60 pixels: the sample is inset by 6 pixels each way (6.9 for the picture) and starts
// at the solid shadow's parent offset: (0, 0) for a shadow below right, (13, 13) above left, and (6, 6)
// without one.
const PreviewKind kPreviewKinds[] = {
    {"annotation",
     [] { return std::make_unique<CGAnnotationStyle>(Note(kNote, &kBelowRight)); },
     {{3, 3, kNote, 4, "box from the origin"},
      {144, 44, kNote, 4, "box to the inset size"},
      {151, 30, kShaded, 0, "shadow right"},
      {40, 15, kPreviewInk, 80, "sample text inside", 120, 35}}},
    {"title",
     [] { return std::make_unique<CGTitleStyle>(Note(kTitle, &kAboveLeft)); },
     {{16, 16, kTitle, 4, "box from the shadow's parent offset"}, {8, 30, kShaded, 0, "shadow left"}}},
    {"footer",
     [] { return std::make_unique<CGFooterStyle>(Note(kFooter, nullptr)); },
     {{9, 9, kFooter, 4, "box from the inset"},
      {3, 3, kPreviewWhite, 0, "inset left free"},
      {150, 50, kFooter, 4, "box to the inset size"},
      {157, 57, kPreviewWhite, 0, "inset right free"}}},
    {"bar event",
     [] { return std::make_unique<CGEventStyle>(Bar()); },
     {{3, 3, kBar, 4, "box from the origin"},
      {20, 40, kPreviewWhite, 0, "no box in the lower half"},
      {50, 30, kPreviewInk, 80, "caption alone in the lower half", 110, 45}}},
    {"flag event",
     [] { return std::make_unique<CGFlagEventStyle>(Flag()); },
     {{3, 3, kFlagHead, 4, "head from the origin"},
      {3, 40, kFlagBody, 4, "body below it"},
      {40, 3, kPreviewInk, 80, "head sample text", 120, 18},
      {40, 25, kPreviewInk, 80, "body sample text", 120, 45},
      {30, 52, kShaded, 0, "shadow below"}}},
    {"legend",
     [] { return std::make_unique<CGLegendStyle>(LegendPreview()); },
     {{16, 16, kCap, 4, "cap column from the shadow's parent offset"},
      {8, 25, kShaded, 0, "shadow left"},
      {16, 14, kPreviewInk, 80, "caption in the cap", 60, 30}}},
    {"picture",
     [] { return std::make_unique<CGImageStyle>(Picture()); },
     {{3, 3, RGB(91, 151, 230), 30, "the sample picture's sky from the origin"},
      {90, 5, RGB(250, 200, 40), 30, "its sun", 130, 25},
      {150, 30, kShaded, 0, "shadow right"}}},
    {"background",
     [] { return std::make_unique<CGBackgroundStyle>(Paper()); },
     {{2, 1, kPreviewPaper, 2, "the cell's clip"},
      {kPreviewWidth - 2, kPreviewHeight - 3, kPreviewPaper, 2, "the cell's clip"},
      {0, 0, kPreviewWhite, 0, "nothing outside the clip"}}},
};

// The context's state a preview must hand back.
struct ContextState {
  CPoint origin;
  CRect clip;
  bool operator==(const ContextState& other) const { return origin == other.origin && clip == other.clip; }
};

class StylePreviews : public testing_support::StartedLibrary {
 protected:
  // Draws into a fresh picture whose context clips to the cell, as a style list's cell would.
  ContextState Preview(const CGBaseObjectStyle& style, gdi::ImageTarget& picture, ContextState& before) {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    const CRect cell(0, 0, kPreviewWidth, kPreviewHeight);
    dc.IntersectClipRect(2, 1, kPreviewWidth - 1, kPreviewHeight - 2);
    before = State(dc);
    style.Draw(&dc, cell, cell);
    return State(dc);
  }

  static ContextState State(const CDC& dc) {
    ContextState state{dc.GetViewportOrg(), CRect()};
    dc.GetClipBox(&state.clip);
    return state;
  }
};

TEST_F(StylePreviews, EachKindMatchesItsReferenceAndLeavesStyleAndContextAsTheyWere) {
  for (const PreviewKind& kind : kPreviewKinds) {
    SCOPED_TRACE(kind.name);
    const std::unique_ptr<CGBaseObjectStyle> style = kind.make();
    const std::unique_ptr<CGBaseObjectStyle> copy(style->Copy());
    gdi::ImageTarget picture(kPreviewWidth, kPreviewHeight);
    ContextState before;
    EXPECT_TRUE(Preview(*style, picture, before) == before);
    EXPECT_EQ(style->Compare(*copy), 0);

    std::string file = std::string("preview_") + kind.name + ".png";
    for (char& c : file)
      if (c == ' ') c = '_';
    EXPECT_LT(testing_support::DifferenceFromReference(picture, file), 0.01);
    for (const Probe& probe : kind.probes) {
      bool met = false;
      for (int y = probe.y; y <= std::max(probe.y, probe.bottom); ++y)
        for (int x = probe.x; x <= std::max(probe.x, probe.right); ++x) {
          const COLORREF seen = picture.Pixel(x, y);
          met |= probe.colour == kShaded ? GetBValue(seen) < 240 : Near(seen, probe.colour, probe.tolerance);
        }
      EXPECT_TRUE(met) << probe.what << " at " << probe.x << "," << probe.y;
    }
  }

  // The picture style without its sample picture: the context comes back all the same. Hidden here
  // rather than in a test of its own, so that no other test can miss the picture meanwhile.
  namespace fs = std::filesystem;
  const fs::path sample = proc::BesideProgram("SampleImg.jpg"), hidden = sample.string() + ".hidden";
  ASSERT_TRUE(fs::exists(sample));
  fs::rename(sample, hidden);
  gdi::ImageTarget picture(kPreviewWidth, kPreviewHeight);
  ContextState before;
  const ContextState after = Preview(CGImageStyle(Picture()), picture, before);
  fs::rename(hidden, sample);
  EXPECT_TRUE(after == before);
}

}  // namespace
