// The integer RGB/HLS conversion, and the single-precision HLS fractions the foreground and lightness rules
// work on; the colour members of the report engine.
#include "core/engine/colour_helpers.h"

#include <algorithm>
#include <cmath>

#include "core/engine/report_engine.h"

namespace {

// Converts colours between RGB and a hue, lightness and saturation form in whole steps of 240, and
// builds on it the rules that change lightness or pick a readable foreground. Those rules go
// through HlsFractions, which uses the integer conversion in both directions, so a round trip can
// shift a channel slightly. The GetFgColor overloads measure the backgrounds against the wanted
// colour and leave the decision to ReadableColour. Fading works on the channels directly.
constexpr COLORREF kNoColor = 0xFFFFFFFF;

int Red(COLORREF color) { return static_cast<int>(color & 0xFF); }
int Green(COLORREF color) { return static_cast<int>((color >> 8) & 0xFF); }
int Blue(COLORREF color) { return static_cast<int>((color >> 16) & 0xFF); }

// Red sits in the lowest byte: Pack(255, 128, 0) is 0x0080FF. A channel is masked, not clamped, so
// 256 would become 0.
COLORREF Pack(int red, int green, int blue) {
  return static_cast<COLORREF>(red & 0xFF) | static_cast<COLORREF>(green & 0xFF) << 8 |
         static_cast<COLORREF>(blue & 0xFF) << 16;
}

bool IsGrey(COLORREF color) { return Red(color) == Green(color) && Green(color) == Blue(color); }

// A colour's hue, lightness and saturation as fractions of 240, reached through its channel fractions.
struct HlsFractions {
  float h = 0, l = 0, s = 0;

  static HlsFractions Of(COLORREF color) {
    auto fraction = [](int channel) { return static_cast<float>(channel) / 255.0f; };
    HlsFractions f;
    RGBToHLSFloat(fraction(Red(color)), fraction(Green(color)), fraction(Blue(color)), &f.h, &f.l, &f.s);
    return f;
  }
  COLORREF ToColor() const {
    float red = 0, green = 0, blue = 0;
    HLSToRGBFloat(h, l, s, &red, &green, &blue);
    // Truncates towards zero, so 127.9 becomes 127.
    auto byte = [](float channel) { return static_cast<int>(channel * 255.0f); };
    return Pack(byte(red), byte(green), byte(blue));
  }
};

bool Within(float a, float b, float distance) { return std::fabs(a - b) <= distance; }

// What the background spans, and what was found of the wanted colour against it.
struct Background {
  HlsFractions low, high;  // minimum and maximum of each component
  bool grey = false, nearLightness = false, nearBrightness = false;
  bool lightnessRulesMeasure = true;  // rules a and b also ask for nearness in lightness
};

// On the 240 scale this is just under 20 steps: hues 19 steps apart are near, 20 apart are not.
constexpr float kHueDistance = 0.083f;
constexpr float kDistance = 0.35f;

// Nearness to either end is enough. The difference is taken straight, not around the colour
// circle, so 0.02 and 0.98 count as far apart.
bool NearInHue(const Background& b, const HlsFractions& f) {
  return Within(b.low.h, f.h, kHueDistance) || Within(f.h, b.high.h, kHueDistance);
}

// Returns the wanted colour untouched unless it is too close to the background: near in
// brightness, or near in lightness and also near in hue or saturation or with a grey involved.
// Otherwise the first rule that has room moves one component: lightness below the background,
// lightness above it, saturation down, saturation up, and hue as the last resort.
COLORREF ReadableColour(const Background& b, COLORREF wanted) {
  HlsFractions f = HlsFractions::Of(wanted);
  const bool nearSaturation = Within(b.low.s, f.s, kDistance) && Within(f.s, b.high.s, kDistance);
  if (!(b.nearLightness && (NearInHue(b, f) || b.grey || nearSaturation)) && !b.nearBrightness) return wanted;

  const float k = b.nearBrightness ? 0.45f : 0.35f;
  const bool measureLow = !b.lightnessRulesMeasure || b.nearBrightness || Within(b.low.l, f.l, kDistance);
  const bool measureHigh = !b.lightnessRulesMeasure || b.nearBrightness || Within(f.l, b.high.l, kDistance);
  // Black wanted on black has k = 0.45: 0 - 0.45 leaves the range, so the next rule applies and
  // the lightness becomes 0 + 0.45.
  if (measureLow && b.low.l - k >= 0) {
    f.l = b.low.l - k;
  } else if (measureHigh && b.high.l + k <= 1) {
    f.l = b.high.l + k;
  } else if (Within(b.low.s, f.s, kDistance) && f.s - k >= 0) {
    f.s = f.s - k;
  } else if (Within(f.s, b.high.s, kDistance) && b.high.s + 0.5f <= 1) {
    f.s = b.high.s + k;
  } else {
    // Each turn moves just over the near distance, and 12 turns of 0.084 make 1.008, once round
    // the circle, so the search ends even if no hue is far enough away.
    for (int turn = 0; turn < 12 && NearInHue(b, f); ++turn) {
      f.h = f.h + 0.084f;
      if (f.h > 1) f.h = 0;
    }
  }
  return f.ToColor();
}

// Hue and saturation are kept. The change is a plain function pointer, which only a lambda without
// captures converts to, hence the amount passed as an argument.
COLORREF WithLightness(COLORREF color, float (*change)(float, float), float amount) {
  HlsFractions f = HlsFractions::Of(color);
  f.l = change(f.l, amount);
  return f.ToColor();
}

}  // namespace

void RGBtoHLS(COLORREF color, uint16_t* hue, uint16_t* lightness, uint16_t* saturation) {
  const int r = Red(color), g = Green(color), b = Blue(color);
  const int max = std::max({r, g, b}), min = std::min({r, g, b});
  // Adding 255, half the divisor, rounds to nearest. Pure red gives (255 * 240 + 255) / 510 = 120.
  const int l = ((max + min) * 240 + 255) / 510;
  *lightness = static_cast<uint16_t>(l);
  // A grey has no hue, and leaving here keeps d below from being a zero divisor.
  if (max == min) {
    *saturation = 0;
    *hue = 160;
    return;
  }
  const int d = max - min, sum = max + min;
  *saturation = static_cast<uint16_t>(l <= 120 ? (d * 240 + sum / 2) / sum : (d * 240 + (510 - sum) / 2) / (510 - sum));
  // Each channel's distance from the maximum, scaled to 0..40, a sixth of the circle. For (255,
  // 128, 0) rd is 0, gd 20 and bd 40, and with red the maximum the hue is 40 - 20 = 20.
  const int rd = ((max - r) * 40 + d / 2) / d;
  const int gd = ((max - g) * 40 + d / 2) / d;
  const int bd = ((max - b) * 40 + d / 2) / d;
  int h = r == max ? bd - gd : g == max ? 80 + rd - bd : 160 + gd - rd;
  // Red the maximum with more blue than green falls below zero: (255, 0, 128) gives 20 - 40 = -20,
  // stored as 220.
  if (h < 0) h += 240;
  if (h > 240) h -= 240;
  *hue = static_cast<uint16_t>(h);
}

uint16_t HueToRGB(uint16_t m1, uint16_t m2, uint16_t hue) {
  int h = hue;
  if (h > 240) h -= 240;
  // The channel climbs from m1 to m2 over the first 40 steps, stays at m2 up to 120 and falls back
  // by 160; the 20 rounds the division by 40.
  if (h < 40) return static_cast<uint16_t>(m1 + ((m2 - m1) * h + 20) / 40);
  if (h < 120) return m2;
  if (h < 160) return static_cast<uint16_t>(m1 + ((m2 - m1) * (160 - h) + 20) / 40);
  return m1;
}

COLORREF HLStoRGB(uint16_t hue, uint16_t lightness, uint16_t saturation) {
  const int l = lightness, s = saturation;
  if (s == 0) {
    // Truncated, so greys need not survive a round trip: 128 has lightness 120 and comes back as
    // 127.
    const int grey = l * 255 / 240;
    return Pack(grey, grey, grey);
  }
  // The channels' upper and lower bounds, with lightness midway between them. Lightness 120 at
  // saturation 240 gives m2 = 240 and m1 = 0.
  const int m2 = l <= 120 ? (l * (240 + s) + 120) / 240 : l + s - (l * s + 120) / 240;
  const int m1 = 2 * l - m2;
  auto channel = [&](int h) {
    return (HueToRGB(static_cast<uint16_t>(m1), static_cast<uint16_t>(m2), static_cast<uint16_t>(h)) * 255 + 120) /
           240;
  };
  // For a hue below 80 the last argument is negative and wraps when cast. Its proper place on the
  // circle, 160..239, yields m1 as well, so the result is the same.
  return Pack(channel(hue + 80), channel(hue), channel(hue - 80));
}

void RGBToHLSFloat(float red, float green, float blue, float* hue, float* lightness, float* saturation) {
  auto byte = [](float channel) { return static_cast<int>(channel * 255.0f); };
  uint16_t h = 0, l = 0, s = 0;
  RGBtoHLS(Pack(byte(red), byte(green), byte(blue)), &h, &l, &s);
  *hue = h / 240.0f;
  *lightness = l / 240.0f;
  *saturation = s / 240.0f;
}

void HLSToRGBFloat(float hue, float lightness, float saturation, float* red, float* green, float* blue) {
  auto scaled = [](float component) { return static_cast<uint16_t>(static_cast<int>(component * 240.0f)); };
  const COLORREF color = HLStoRGB(scaled(hue), scaled(lightness), scaled(saturation));
  *red = static_cast<float>(Red(color)) / 255.0f;
  *green = static_cast<float>(Green(color)) / 255.0f;
  *blue = static_cast<float>(Blue(color)) / 255.0f;
}

float ColorBrightness(COLORREF color) {
  // The weights add up to 1000, so pure green gives about 149.7.
  return (299.0f * static_cast<float>(Red(color)) + 587.0f * static_cast<float>(Green(color)) +
          114.0f * static_cast<float>(Blue(color))) /
         1000.0f;
}

COLORREF OffsetColorLightness(COLORREF color, float delta) {
  return WithLightness(
      color,
      [](float l, float d) {
        if (l + d > 1) d = 1 - l;
        if (l + d < 0) d = -l;
        return l + d;
      },
      delta);
}

COLORREF ScaleColorLightness(COLORREF color, float factor) {
  return WithLightness(color, [](float l, float k) { return std::clamp(l + l * k, 0.0f, 1.0f); }, factor);
}

COLORREF AdjustColorLightness(COLORREF color, float delta) {
  // For example, 0.75 with a delta of 0.5 would reach 1.25, so it becomes 0.25.
  return WithLightness(color, [](float l, float d) { return l + d > 1 ? l - d : l + d; }, delta);
}

COLORREF CReportEngine::CreateFadeColor(COLORREF color, double fade) {
  // Packing would clear the top byte, and the value would no longer compare equal to the marker.
  if (color == kNoColor) return color;
  // Blends towards white: fade 0 keeps the channel, 1 makes it 255, and 100 at 0.5 gives 177.
  auto faded = [fade](int channel) { return static_cast<int>(channel * (1 - fade) + 255 * fade); };
  return Pack(faded(Red(color)), faded(Green(color)), faded(Blue(color)));
}

void CReportEngine::CreateFadeColors(ARRAY<COLORREF>& colors, double fade) {
  for (int32_t i = 0; i < colors.Length(); ++i) colors[i] = CreateFadeColor(colors[i], fade);
}

COLORREF CReportEngine::GetFgColor(const COLORREF& background, const COLORREF& wanted) {
  return GetFgColor(background, background, wanted);
}

COLORREF CReportEngine::GetFgColor(const COLORREF& from, const COLORREF& to, const COLORREF& wanted) {
  const HlsFractions a = HlsFractions::Of(from), b = HlsFractions::Of(to), f = HlsFractions::Of(wanted);
  Background span;
  // Extremes are taken per component, so low and high may each mix parts of both colours and match
  // neither.
  span.low = {std::min(a.h, b.h), std::min(a.l, b.l), std::min(a.s, b.s)};
  span.high = {std::max(a.h, b.h), std::max(a.l, b.l), std::max(a.s, b.s)};
  span.grey = IsGrey(from) || IsGrey(to) || IsGrey(wanted);
  // The wanted lightness must be near both ends and their midpoint to count as near.
  span.nearLightness = Within(span.low.l, f.l, kDistance) && Within(f.l, span.high.l, kDistance) &&
                       Within((span.low.l + span.high.l) * 0.5f, f.l, kDistance);
  const float y = ColorBrightness(wanted);
  span.nearBrightness = Within(ColorBrightness(from), y, 125) || Within(ColorBrightness(to), y, 125);
  return ReadableColour(span, wanted);
}

COLORREF CReportEngine::GetFgColor(const COLORREF& darkest, const COLORREF& lightest, const COLORREF& third,
                                   const COLORREF& wanted) {
  const HlsFractions f = HlsFractions::Of(wanted);
  Background picture;
  // The caller's order is trusted here: nothing sorts the components, so low is the darkest colour
  // itself and not a minimum per component.
  picture.low = HlsFractions::Of(darkest);
  picture.high = HlsFractions::Of(lightest);
  picture.grey = IsGrey(darkest) || IsGrey(lightest) || IsGrey(wanted);
  // Nearness to either end is enough here, whereas the two-colour form asks for both. The third
  // colour counts only through its brightness below.
  picture.nearLightness = Within(picture.low.l, f.l, kDistance) || Within(f.l, picture.high.l, kDistance);
  const float y = ColorBrightness(wanted);
  picture.nearBrightness = Within(ColorBrightness(darkest), y, 125) || Within(ColorBrightness(lightest), y, 125) ||
                           Within(ColorBrightness(third), y, 125);
  picture.lightnessRulesMeasure = false;
  return ReadableColour(picture, wanted);
}
