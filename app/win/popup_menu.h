// A popup menu whose items are numbered by position (separators and the
// submenu count). Windows menus cannot hide an item, so the menu is built
// afresh from its visible items each time it opens; the command identifier of
// an item is its position plus kFirstCommand.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vantor::win {

class PopupMenu {
 public:
  static constexpr UINT kFirstCommand = 1000;

  enum class Kind { Item, Separator, Submenu };
  struct Item {
    Kind kind = Kind::Item;
    std::string caption;
    int parent = -1;  // the position of the submenu holding it, or -1
    bool visible = true;
  };

  explicit PopupMenu(std::vector<Item> items, int defaultItem = -1)
      : items_(std::move(items)), defaultItem_(defaultItem) {}

  int Count() const { return static_cast<int>(items_.size()); }
  void SetCaption(int position, const std::string& caption) { items_.at(position).caption = caption; }
  const std::string& Caption(int position) const { return items_.at(position).caption; }
  void SetVisible(int position, bool visible) { items_.at(position).visible = visible; }
  bool Visible(int position) const { return items_.at(position).visible; }

  // Shows the menu at a screen point; returns the chosen position or -1.
  int Track(HWND owner, POINT at) const;
  // The position a WM_COMMAND identifier names, or -1.
  int PositionOf(UINT commandId) const;

 private:
  HMENU Build(int parent) const;
  std::vector<Item> items_;
  int defaultItem_;
};

}  // namespace vantor::win
