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

struct PixelSize {
  int width = 0, height = 0;
  constexpr bool operator==(const PixelSize& other) const {
    return width == other.width && height == other.height;
  }
};

// A rectangle of a layout: its top left corner and its size.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

constexpr PixelSize ScaleToDpi(PixelSize size96, int dpi) {
  return {ScaleToDpi(size96.width, dpi), ScaleToDpi(size96.height, dpi)};
}

// Each edge is rounded on its own, as a control is placed: its far edge is
// where its scaled corner and scaled size put it.
constexpr PixelBox ScaleToDpi(PixelBox box96, int dpi) {
  return {ScaleToDpi(box96.x, dpi), ScaleToDpi(box96.y, dpi), ScaleToDpi(box96.width, dpi),
          ScaleToDpi(box96.height, dpi)};
}

// True when `box96`, scaled to `dpi`, lies wholly inside a client area of
// `client96` scaled to `dpi`.
constexpr bool InsideScaled(PixelBox box96, PixelSize client96, int dpi) {
  const PixelBox box = ScaleToDpi(box96, dpi);
  const PixelSize client = ScaleToDpi(client96, dpi);
  return box.x >= 0 && box.y >= 0 && box.x + box.width <= client.width && box.y + box.height <= client.height;
}

// The outer size of a window whose client area is `client96` scaled to `dpi`,
// given the frame's thickness around the client area at that DPI.
constexpr PixelSize OuterSize(PixelSize client96, int dpi, PixelSize frameAround) {
  const PixelSize client = ScaleToDpi(client96, dpi);
  return {client.width + frameAround.width, client.height + frameAround.height};
}

}  // namespace vantor
