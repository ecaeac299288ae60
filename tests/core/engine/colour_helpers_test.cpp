// The chart's colour arithmetic against values worked out by hand from its integer and single-precision steps.
#include "core/engine/colour_helpers.h"

#include <gtest/gtest.h>

#include "core/engine/report_engine.h"

namespace {

constexpr COLORREF kNoColor = 0xFFFFFFFF;
constexpr COLORREF kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

TEST(FadeColor, BlendsEachChannelTowardWhiteAndKeepsNoColour) {
  struct Case {
    COLORREF color;
    double fade;
    COLORREF faded;
  } cases[] = {
      {kBlack, 0.5, 0x7F7F7F},   {0x336699, 0.25, 0x668CB2}, {0x123456, 0.0, 0x123456},
      {0x123456, 1.0, kWhite},   {kNoColor, 0.3, kNoColor},  {kNoColor, 1.0, kNoColor},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CReportEngine::CreateFadeColor(c.color, c.fade), c.faded) << std::hex << c.color << " at " << c.fade;
  }

  ARRAY<COLORREF> none;
  CReportEngine::CreateFadeColors(none, 0.5);
  EXPECT_EQ(none.Length(), 0);
  ARRAY<COLORREF> colors;
  colors.Insert(kBlack);
  colors.Insert(kNoColor);
  colors.Insert(0x336699);
  CReportEngine::CreateFadeColors(colors, 0.25);
  EXPECT_EQ(colors[0], 0x3F3F3Fu);
  EXPECT_EQ(colors[1], kNoColor);
  EXPECT_EQ(colors[2], 0x668CB2u);
}

TEST(HlsConversion, IntegerStepsBothWays) {
  struct Case {
    COLORREF color;
    uint16_t hue, lightness, saturation;
  } cases[] = {
      {kWhite, 160, 240, 0},   {kBlack, 160, 0, 0},    {0x808080, 160, 120, 0}, {kRed, 0, 120, 240},
      {kGreen, 80, 120, 240},  {kBlue, 160, 120, 240}, {0x00FFFF, 40, 120, 240},  // yellow: red wins the tie
      {0xFF00FF, 200, 120, 240},                                                  // magenta: a negative hue wraps
  };
  for (const Case& c : cases) {
    uint16_t h = 0, l = 0, s = 0;
    RGBtoHLS(c.color, &h, &l, &s);
    EXPECT_EQ(h, c.hue) << std::hex << c.color;
    EXPECT_EQ(l, c.lightness) << std::hex << c.color;
    EXPECT_EQ(s, c.saturation) << std::hex << c.color;
  }
  for (const COLORREF pure : {kRed, kGreen, kBlue, COLORREF{0x00FFFF}, COLORREF{0xFF00FF}}) {
    uint16_t h = 0, l = 0, s = 0;
    RGBtoHLS(pure, &h, &l, &s);
    EXPECT_EQ(HLStoRGB(h, l, s), pure) << std::hex << pure;
  }
  // Without saturation the hue is ignored and the grey is L * 255 / 240, truncated.
  EXPECT_EQ(HLStoRGB(5, 120, 0), 0x7F7F7Fu);
  EXPECT_EQ(HLStoRGB(230, 60, 0), 0x3F3F3Fu);
  // A hue below zero, seen unsigned, gives the low channel as a hue past 240 would.
  EXPECT_EQ(HueToRGB(10, 200, static_cast<uint16_t>(-80)), 10);
  EXPECT_EQ(HueToRGB(10, 200, 260), HueToRGB(10, 200, 20));
}

TEST(HlsConversion, FractionsRoundTripThroughTheIntegerSteps) {
  struct Case {
    float red, green, blue, hue, lightness, saturation;
  } cases[] = {
      {1, 0, 0, 0, 120 / 240.0f, 1},  // red
      {1, 1, 1, 160 / 240.0f, 1, 0},  // white: a grey's hue
  };
  for (const Case& c : cases) {
    float h = -1, l = -1, s = -1;
    RGBToHLSFloat(c.red, c.green, c.blue, &h, &l, &s);
    EXPECT_FLOAT_EQ(h, c.hue);
    EXPECT_FLOAT_EQ(l, c.lightness);
    EXPECT_FLOAT_EQ(s, c.saturation);
    float r = -1, g = -1, b = -1;
    HLSToRGBFloat(h, l, s, &r, &g, &b);
    EXPECT_EQ(r, c.red);
    EXPECT_EQ(g, c.green);
    EXPECT_EQ(b, c.blue);
  }
  // Components are truncated to the 240 scale: 0.999 of 240 is 239, not 240.
  float r = 0, g = 0, b = 0;
  HLSToRGBFloat(0, 0.999f, 0, &r, &g, &b);
  EXPECT_EQ(r, static_cast<float>(239 * 255 / 240) / 255.0f);
}

TEST(ColorBrightness, WeighsTheChannels) {
  EXPECT_EQ(ColorBrightness(kBlack), 0.0f);
  EXPECT_EQ(ColorBrightness(kWhite), 255.0f);
  EXPECT_FLOAT_EQ(ColorBrightness(kRed), 76.245f);
  EXPECT_FLOAT_EQ(ColorBrightness(kBlue), 29.07f);
}

TEST(ReadableForeground, ChangesOnlyWhatWouldNotStandOut) {
  struct Case {
    const char* what;
    COLORREF background, wanted, drawn;
  } cases[] = {
      {"black on white stays", kWhite, kBlack, kBlack},
      {"white on black stays", kBlack, kWhite, kWhite},
      {"white on white turns darker than the background", kWhite, kWhite, 0x8C8C8C},
      {"black on black turns lighter than the background", kBlack, kBlack, 0x727272},
      {"red on red turns a darker red", kRed, kRed, 0x00001A},
  };
  for (const Case& c : cases) EXPECT_EQ(CReportEngine::GetFgColor(c.background, c.wanted), c.drawn) << c.what;

  // Mid grey is far in lightness and brightness from both ends of a white-to-black gradient.
  EXPECT_EQ(CReportEngine::GetFgColor(kWhite, kBlack, 0x808080), 0x808080u);
  // Neither lighter nor darker nor another saturation can help blue on black to white: its hue turns once,
  // to a violet.
  EXPECT_EQ(CReportEngine::GetFgColor(kBlack, kWhite, kBlue), 0xFF0080u);
  // On a dark grey gradient black is lifted above its lightest colour.
  EXPECT_EQ(CReportEngine::GetFgColor(0x202020, 0x606060, kBlack), 0xD2D2D2u);
  // On a picture the same: its darkest and lightest colours stand in for the span.
  EXPECT_EQ(CReportEngine::GetFgColor(0x202020, 0x606060, 0x404040, kBlack), 0xD2D2D2u);
  // A picture's third colour alone can make the wanted colour too close in brightness.
  EXPECT_EQ(CReportEngine::GetFgColor(kBlack, kBlack, kWhite, kWhite), 0x727272u);
}

TEST(ColorLightness, OffsetScaleAndAdjustHoldTheRange) {
  struct Case {
    const char* what;
    COLORREF changed, expected;
  } cases[] = {
      {"offset from black", OffsetColorLightness(kBlack, 0.5f), 0x7F7F7F},
      {"offset past white stops at white", OffsetColorLightness(kWhite, 0.5f), kWhite},
      {"offset below black stops at black", OffsetColorLightness(0x808080, -2.0f), kBlack},
      {"offset of nothing keeps a pure hue", OffsetColorLightness(kRed, 0.0f), kRed},
      {"scaled by a half more", ScaleColorLightness(0x808080, 0.5f), 0xBFBFBF},
      {"scaled beyond one stops at white", ScaleColorLightness(0x808080, 3.0f), kWhite},
      {"adjust past white goes down instead", AdjustColorLightness(kWhite, 0.25f), 0xBFBFBF},
      {"adjust from black goes up", AdjustColorLightness(kBlack, 0.25f), 0x3F3F3F},
      // The main window's pane colour: 0.97 of 240 is 232, a grey of 232 * 255 / 240.
      {"white adjusted by 0.03", AdjustColorLightness(kWhite, 0.03f), 0xF6F6F6},
  };
  for (const Case& c : cases) EXPECT_EQ(c.changed, c.expected) << c.what;
}

}  // namespace
