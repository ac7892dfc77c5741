// The language pack's texts go to the window's captions, lists and menus.
#include "ui/main_window.h"

namespace vantor {

void MainWindow::SetTitle(const std::string& title) { SetWindowTextA(Handle(), title.c_str()); }

void MainWindow::SetCaption(GuiCaption control, const std::string& text) {
  MainControls& c = controls_;
  win::Control* target = nullptr;
  const int index = static_cast<int>(control);
  if (control >= GuiCaption::NotRunCheck && control <= GuiCaption::NotKeysCheck) {
    target = &c.entryOptions[static_cast<std::size_t>(index - static_cast<int>(GuiCaption::NotRunCheck))];
  } else {
    switch (control) {
      case GuiCaption::CatalogueGroup: target = &c.catalogueGroup; break;
      case GuiCaption::ListGroup: target = &c.listGroup; break;
      case GuiCaption::EditorGroup: target = &c.editorGroup; break;
      case GuiCaption::NameLabel: target = &c.nameLabel; break;
      case GuiCaption::PathLabel: target = &c.pathLabel; break;
      case GuiCaption::KeysLabel: target = &c.keysLabel; break;
      case GuiCaption::WindowLabel: target = &c.windowLabel; break;
      case GuiCaption::EntryPriorityLabel: target = &c.entryPriorityLabel; break;
      case GuiCaption::SoundCheck: target = &c.soundCheck; break;
      case GuiCaption::AddButton: target = &c.addButton; break;
      case GuiCaption::SaveButton: target = &c.saveButton; break;
      case GuiCaption::DeleteButton: target = &c.deleteButton; break;
      case GuiCaption::ProgramOptionsGroup: target = &c.programOptionsGroup; break;
      case GuiCaption::ListOptionsGroup: target = &c.listOptionsGroup; break;
      case GuiCaption::AddPositionGroup: target = &c.addPositionGroup; break;
      default: prefs_->SetCaption(control, text); break;
    }
  }
  if (target) target->SetText(text);
}

void MainWindow::GuiText(int key, const std::string& text) { prefs_->GuiText(key, text); }

void MainWindow::AddItem(GuiList list, const std::string& text) {
  MainControls& c = controls_;
  switch (list) {
    case GuiList::EntryList: c.entryList.Append(text); break;
    case GuiList::ModifierBox1: c.modifierBoxes[0].Append(text); break;
    case GuiList::ModifierBox2: c.modifierBoxes[1].Append(text); break;
    case GuiList::ModifierBox3: c.modifierBoxes[2].Append(text); break;
    case GuiList::ModifierBox4: c.modifierBoxes[3].Append(text); break;
    case GuiList::WindowBox: c.windowBox.Append(text); break;
    case GuiList::EntryPriorityBox: c.entryPriorityBox.Append(text); break;
    case GuiList::ProgramPriorityBox: prefs_->AddPriorityItem(text); break;
  }
}

void MainWindow::SetMenuItem(GuiMenu menu, int position, const std::string& text) {
  (menu == GuiMenu::TrayMenu ? trayMenu_ : listMenu_).SetCaption(position, text);
}

void MainWindow::ShowAddedCaptions(const AddedTexts& texts) {
  controls_.launchOptionsButton.SetText(texts[AddedText::LaunchOptionsButton]);
}

void MainWindow::FitFixedLists() {
  MainControls& c = controls_;
  for (win::DropDownList& box : c.modifierBoxes) {
    box.FitHorizontalExtent();
    box.Select(0);
  }
  for (win::DropDownList* box : {&c.windowBox, &c.entryPriorityBox}) {
    box->FitHorizontalExtent();
    box->Select(0);
  }
  prefs_->FitPriorityList();
  c.entryList.Select(0);
}

}  // namespace vantor
