/*
 * Measures how much a palette colour changes when an 8-bit screen shows it, and rejects a palette
 * with a colour that changes too much. EightBitColour finds the shown colour, and EightBitShift
 * turns both colours into L*a*b* and splits the distance between them. CheckEightBitColours holds
 * each named colour, see-through aside, to the bounds and throws at the first that breaks one, in
 * order of name.
 */
#include "tools/datagen/eight_bit_colour.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/standard_palette.h"
#include "tools/datagen/picture.h"

namespace {

using TLab = std::array<double, 3>;

// sRGB to CIE L*a*b* under daylight (D65).
TLab Lab(uint32_t Colour) {
  const auto Linear = [](uint32_t Part) {
    const double V = Part / 255.0;
    return V <= 0.04045 ? V / 12.92 : std::pow((V + 0.055) / 1.055, 2.4);
  };
  const double R = Linear(Colour >> 16 & 0xFF), G = Linear(Colour >> 8 & 0xFF),
               B = Linear(Colour & 0xFF);
  // Dividing by the white point brings white to about 1 in X, Y and Z, so its lightness is about
  // 100 and its a* and b* are near 0.
  const double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
  const double Y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
  const double Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
  const auto F = [](double T) {
    return T > 216.0 / 24389 ? std::cbrt(T) : (24389.0 / 27 * T + 16) / 116;
  };
  return {116 * F(Y) - 16, 500 * (F(X) - F(Y)), 200 * (F(Y) - F(Z))};
}

std::string Parts(uint32_t Colour) {
  return std::to_string(Colour >> 16 & 0xFF) + " " + std::to_string(Colour >> 8 & 0xFF) + " " +
         std::to_string(Colour & 0xFF);
}

std::string Number(double Value) {
  char Text[16];
  std::snprintf(Text, sizeof Text, "%.1f", Value);
  return Text;
}

}  // namespace

// For example, 0xFF8040 gives 0xE0 from red, 0x10 from green and 1 from blue, so entry 0xF1.
uint32_t EightBitColour(uint32_t Colour) {
  // The index is the colour's high bits: 3 of red, 3 of green, 2 of blue.
  return StandardColour((Colour >> 16 & 0xE0) | (Colour >> 11 & 0x1C) | (Colour >> 6 & 3));
}

TColourShift EightBitShift(uint32_t Colour) {
  const TLab From = Lab(Colour), To = Lab(EightBitColour(Colour));
  const double Lightness = To[0] - From[0];
  const double Chroma = std::hypot(To[1], To[2]) - std::hypot(From[1], From[2]);
  const double Distance = std::hypot(Lightness, To[1] - From[1], To[2] - From[2]);
  // The squares of the three parts add up to the squared distance: with distance 13, lightness 3
  // and chroma 4, 144 is left and the hue shift is 12. Rounding can bring this just below 0, where
  // a square root would give NaN.
  const double HueSquared = Distance * Distance - Lightness * Lightness - Chroma * Chroma;
  return {Lightness, HueSquared > 0 ? std::sqrt(HueSquared) : 0, Distance};
}

void CheckEightBitColours(const Palette& Colours) {
  for (const auto& [Name, Colour] : Colours.Names) {
    if (Colour == SeeThrough) continue;
    const TColourShift Shift = EightBitShift(Colour);
    if (Shift.Hue > MaxHueShift || std::abs(Shift.Lightness) > MaxLightnessShift ||
        Shift.Distance > MaxColourDistance) {
      throw std::runtime_error(
          Colours.Path.string() + ": \"" + Name + "\" " + Parts(Colour) + " shows as " +
          Parts(EightBitColour(Colour)) + " at 8 bits per pixel (hue " + Number(Shift.Hue) +
          ", lightness " + Number(Shift.Lightness) + ", distance " + Number(Shift.Distance) +
          "; at most " + Number(MaxHueShift) + ", " + Number(MaxLightnessShift) + " and " +
          Number(MaxColourDistance) + ")");
    }
  }
}
