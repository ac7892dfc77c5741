#include "win/dpi_win.h"

#include <gtest/gtest.h>

#include <string>

namespace vantor::win {
namespace {

constexpr ScaledFrame kFrame{{320, 150}, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
constexpr Placement kOk{150, 118, 75, 23};
constexpr Placement kList{10, 10, 140, 100};

Placement PlacementIn(HWND parent, HWND child) {
  RECT box{};
  GetWindowRect(child, &box);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&box), 2);
  return {box.left, box.top, box.right - box.left, box.bottom - box.top};
}

void ExpectPlaced(HWND parent, HWND child, Placement at96, int dpi) {
  const Placement at = PlacementIn(parent, child), expected = ScaleToDpi(at96, dpi);
  EXPECT_EQ(at.x, expected.x) << dpi;
  EXPECT_EQ(at.y, expected.y) << dpi;
  EXPECT_EQ(at.width, expected.width) << dpi;
  EXPECT_EQ(at.height, expected.height) << dpi;
}

struct FramedWindow {
  FramedWindow() {
    const int dpi = WindowDpi(nullptr);
    const SIZE outer = kFrame.OuterSize(dpi);
    window = CreateWindowExA(kFrame.ExStyle(), "STATIC", "", kFrame.Style(), 0, 0, outer.cx, outer.cy, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    font = CreateUiFont(dpi);
  }
  ~FramedWindow() {
    DestroyWindow(window);
    DeleteObject(font);
  }
  HWND window;
  HFONT font;
};

TEST(ScaledFrame, ClientAreaIsTheLayoutScaledToTheWindowsDpi) {
  FramedWindow w;
  ASSERT_TRUE(w.window);
  const int dpi = WindowDpi(w.window);
  RECT client{};
  GetClientRect(w.window, &client);
  EXPECT_EQ((PixelSize{client.right, client.bottom}), ScaleToDpi(PixelSize{320, 150}, dpi));

  // The answer to WM_GETDPISCALEDSIZE is the outer size at the DPI it names.
  for (int next : {96, 144, 192}) {
    SIZE answer{1, 1};
    EXPECT_EQ(kFrame.AnswerScaledSize(static_cast<WPARAM>(next), reinterpret_cast<LPARAM>(&answer)), TRUE);
    const SIZE outer = kFrame.OuterSize(next);
    EXPECT_EQ(answer.cx, outer.cx);
    EXPECT_EQ(answer.cy, outer.cy);
    EXPECT_GE(outer.cx, ScaleToDpi(320, next));
    EXPECT_GE(outer.cy, ScaleToDpi(150, next));
  }
}

TEST(ScaledFrame, RescalePlacesControlsAnewAndRefitsListExtents) {
  FramedWindow w;
  ASSERT_TRUE(w.window);
  PushButton ok;
  ListBox list;
  ASSERT_TRUE(ok.Create(w.window, "OK", kOk, 1, w.font));
  ASSERT_TRUE(list.Create(w.window, kList, 2, w.font));
  list.Append("A row much wider than the list that holds it, to scroll");
  list.FitHorizontalExtent();
  const auto extent = [&list] { return SendMessageA(list.Handle(), LB_GETHORIZONTALEXTENT, 0, 0); };
  const LRESULT extent96 = extent();

  const HFONT large = kFrame.Rescale(w.window, 192, RECT{40, 30, 0, 0});
  RECT frame{};
  GetWindowRect(w.window, &frame);
  EXPECT_EQ(frame.left, 40);  // at the suggested place, at its own size for the DPI
  EXPECT_EQ(frame.top, 30);
  EXPECT_EQ(frame.right - frame.left, kFrame.OuterSize(192).cx);
  EXPECT_EQ(frame.bottom - frame.top, kFrame.OuterSize(192).cy);
  ExpectPlaced(w.window, ok.Handle(), kOk, 192);
  ExpectPlaced(w.window, list.Handle(), kList, 192);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(ok.Handle(), WM_GETFONT, 0, 0)), large);
  EXPECT_GT(extent(), extent96 * 3 / 2);  // fitted again in the larger font

  const HFONT back = kFrame.Rescale(w.window, 96, RECT{40, 30, 0, 0});
  DeleteObject(large);
  ExpectPlaced(w.window, ok.Handle(), kOk, 96);
  EXPECT_EQ(extent(), extent96);
  DestroyWindow(w.window);  // before the wrappers and the font go
  w.window = nullptr;
  DeleteObject(back);
}

}  // namespace
}  // namespace vantor::win
