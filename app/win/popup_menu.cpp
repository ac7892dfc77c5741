#include "win/popup_menu.h"

#include "base/wide_text_win.h"

namespace vantor::win {

HMENU PopupMenu::Build(int parent) const {
  HMENU menu = CreatePopupMenu();
  for (int position = 0; position < Count(); ++position) {
    const Item& item = items_[static_cast<std::size_t>(position)];
    if (item.parent != parent || !item.visible) continue;
    switch (item.kind) {
      case Kind::Separator: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); break;
      case Kind::Submenu:
        AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(Build(position)),
                    Wide(item.caption).c_str());
        break;
      case Kind::Item:
        AppendMenuW(menu, MF_STRING, kFirstCommand + static_cast<UINT>(position), Wide(item.caption).c_str());
        break;
    }
  }
  if (parent < 0 && defaultItem_ >= 0) SetMenuDefaultItem(menu, kFirstCommand + static_cast<UINT>(defaultItem_), FALSE);
  return menu;
}

int PopupMenu::Track(HWND owner, POINT at) const {
  HMENU menu = Build(-1);
  const UINT chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x, at.y, 0, owner, nullptr));
  DestroyMenu(menu);  // the submenus go with it
  // The menu closes properly when the owner gets a message after it (a known
  // need of notification-area menus).
  PostMessageW(owner, WM_NULL, 0, 0);
  return PositionOf(chosen);
}

int PopupMenu::PositionOf(UINT commandId) const {
  if (commandId < kFirstCommand || commandId >= kFirstCommand + static_cast<UINT>(Count())) return -1;
  return static_cast<int>(commandId - kFirstCommand);
}

}  // namespace vantor::win
