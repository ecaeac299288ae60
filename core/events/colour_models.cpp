// The hexcone HSV model and the process-colour shares of RGB colours.
#include "core/events/colour_models.h"

#include <algorithm>
#include <cmath>

// Converts colours between RGB and two other models, HSV and CMYK, with plain arithmetic on shares
// and no shared state. ScaleSaturation unpacks a colour, takes it through RGBtoHSV, scales the
// saturation and returns through HSVtoRGB. The hue of -1 that a grey gets on the way does no harm,
// because a saturation of 0 returns before the hue is used.
void HSVtoRGB(double* red, double* green, double* blue, double hue, double saturation, double value) {
  if (saturation == 0.0) {
    *red = *green = *blue = value;
    return;
  }
  // Hue 210, saturation 0.5 and value 0.8 give sector 3 and f 0.5, so p is 0.4, q is 0.6 and the
  // result is (0.4, 0.6, 0.8).
  const double sector = std::floor(hue / 60.0);
  const int i = static_cast<int>(sector);
  const double f = hue / 60.0 - sector;
  const double p = value * (1.0 - saturation);
  const double q = value * (1.0 - saturation * f);
  const double t = value * (1.0 - saturation * (1.0 - f));
  switch (i) {
    case 0: *red = value, *green = t, *blue = p; break;
    case 1: *red = q, *green = value, *blue = p; break;
    case 2: *red = p, *green = value, *blue = t; break;
    case 3: *red = p, *green = q, *blue = value; break;
    case 4: *red = t, *green = p, *blue = value; break;
    default: *red = value, *green = p, *blue = q; break;
  }
}

void RGBtoHSV(double red, double green, double blue, double* hue, double* saturation, double* value) {
  const double largest = std::max({red, green, blue});
  const double smallest = std::min({red, green, blue});
  *value = largest;
  // Keeps both divisions below from dividing by zero.
  if (largest == 0.0 || largest == smallest) {
    *saturation = 0.0;
    *hue = -1.0;
    return;
  }
  const double difference = largest - smallest;
  *saturation = difference / largest;
  double h = 0.0;
  if (red == largest) h = (green - blue) / difference;
  else if (green == largest) h = 2.0 + (blue - red) / difference;
  else h = 4.0 + (red - green) / difference;
  // Only the red case can be negative: (1, 0, 0.5) gives -0.5, then -30 degrees, which wraps to
  // 330.
  h *= 60.0;
  *hue = h < 0.0 ? h + 360.0 : h;
}

uint32_t ScaleSaturation(uint32_t color, double factor) {
  double hue, saturation, value;
  RGBtoHSV((color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0, &hue, &saturation,
           &value);
  // A saturation beyond 1 would give negative shares, and their bytes would wrap.
  saturation = std::clamp(saturation * factor, 0.0, 1.0);
  double r, g, b;
  HSVtoRGB(&r, &g, &b, hue, saturation, value);
  // The cast drops the fraction, so a share of 0.5 becomes 127.
  auto byte = [](double share) { return static_cast<uint32_t>(static_cast<int>(share * 255.0)) & 0xFFu; };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

void CMYKtoRGB(double cyan, double magenta, double yellow, double black, double* red, double* green, double* blue) {
  *red = 1.0 - std::min(1.0, cyan - cyan * black + black);
  *green = 1.0 - std::min(1.0, magenta - magenta * black + black);
  *blue = 1.0 - std::min(1.0, yellow - yellow * black + black);
}

void RGBtoCMYK(double red, double green, double blue, double* cyan, double* magenta, double* yellow, double* black) {
  // Black is the part common to all three inks: (0.2, 0.4, 0.6) has inks 0.8, 0.6 and 0.4, so
  // black is 0.4 and yellow 0.
  const double c = 1.0 - red, m = 1.0 - green, y = 1.0 - blue;
  *black = std::min({c, m, y});
  if (*black >= 1.0) {
    *cyan = *magenta = *yellow = 0.0;
    *black = 1.0;
    return;
  }
  *cyan = (c - *black) / (1.0 - *black);
  *magenta = (m - *black) / (1.0 - *black);
  *yellow = (y - *black) / (1.0 - *black);
}
