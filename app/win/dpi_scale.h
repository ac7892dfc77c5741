// Lengths of the window's layout are given for 96 DPI, the platform's 100 %;
// on a screen of another DPI each is scaled by dpi / 96 and rounded to the
// nearest pixel, so that at 96 DPI nothing moves.
#pragma once

namespace vantor {

constexpr int kBaseDpi = 96;

// Rounds halves away from zero, as the platform's MulDiv does, so that a
// negative font height scales like its positive size.
constexpr int ScaleToDpi(int length96, int dpi) {
  const long long product = static_cast<long long>(length96) * dpi;
  const long long half = kBaseDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / kBaseDpi : -((-product + half) / kBaseDpi));
}

}  // namespace vantor
