// Conversions between the RGB, HSV and CMYK colour models.
#pragma once

#include <cstdint>

// Hue in degrees, every other share from 0 to 1.
void HSVtoRGB(double* red, double* green, double* blue, double hue, double saturation, double value);
// A grey or black gives hue -1 (undefined) and saturation 0.
void RGBtoHSV(double red, double green, double blue, double* hue, double* saturation, double* value);
// The colour (0x00BBGGRR) with its saturation times the factor, held within 0 to 1.
uint32_t ScaleSaturation(uint32_t color, double factor);
// Each share from 0 to 1; a black of 1 gives black whatever the others are.
void CMYKtoRGB(double cyan, double magenta, double yellow, double black, double* red, double* green, double* blue);
// Black gives (0, 0, 0, 1).
void RGBtoCMYK(double red, double green, double blue, double* cyan, double* magenta, double* yellow, double* black);
