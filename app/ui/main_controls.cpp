#include "ui/main_controls.h"

namespace vantor {

bool MainControls::Create(HWND window, HFONT font, int& id) {
  using win::EditBox;
  using win::Placement;
  bool ok = true;
  auto check = [&ok](bool created) { ok = ok && created; };

  check(catalogueGroup.Create(window, "", {8, 8, 433, 537}, font, true));
  check(listGroup.Create(window, "", {16, 24, 225, 513}, font));
  check(editorGroup.Create(window, "", {248, 24, 185, 449}, font));
  check(programOptionsGroup.Create(window, "", {448, 8, 193, 313}, font, true));
  check(listOptionsGroup.Create(window, "", {448, 323, 193, 222}, font, true));
  check(addPositionGroup.Create(window, "", {456, 452, 177, 86}, font));
  // The frames overlap: the catalogue frame lies under the two inside it, the
  // list options frame under the add-position frame.
  for (win::GroupBox* under : {&listOptionsGroup, &catalogueGroup})
    SetWindowPos(under->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  check(entryList.Create(listGroup.Handle(), {8, 15, 209, 490}, id++, font));

  HWND editor = editorGroup.Handle();
  check(nameLabel.Create(editor, "", {8, 14, 169, 15}, id++, font, true));
  check(nameBox.Create(editor, {8, 29, 169, 17}, id++, font, EditBox::Options{}));
  check(pathLabel.Create(editor, "", {8, 50, 169, 15}, id++, font, true));
  check(pathBox.Create(editor, {8, 65, 129, 17}, id++, font, EditBox::Options{}));
  check(browseProgramButton.Create(editor, "...", {140, 65, 17, 17}, id++, font));
  check(testRunButton.Create(editor, ">", {160, 65, 17, 17}, id++, font));
  check(keysLabel.Create(editor, "", {8, 86, 169, 15}, id++, font, true));
  for (int i = 0; i < 4; ++i) {
    check(modifierBoxes[i].Create(editor, {59, 101 + 24 * i, 70, 0}, id++, font));
    const int plusY[4] = {104, 129, 152, 176};
    check(plusSigns[i].Create(editor, "+", {130, plusY[i], 15, 15}, id++, font, true));
  }
  EditBox::Options keyBoxOptions;
  keyBoxOptions.readOnly = true;
  keyBoxOptions.tabStop = false;
  keyBoxOptions.wantAllKeys = true;
  check(keyBox.Create(editor, {59, 197, 70, 17}, id++, font, keyBoxOptions));
  check(windowLabel.Create(editor, "", {8, 217, 169, 15}, id++, font, true));
  check(windowBox.Create(editor, {32, 232, 121, 0}, id++, font));
  check(entryPriorityLabel.Create(editor, "", {8, 257, 169, 15}, id++, font, true));
  check(entryPriorityBox.Create(editor, {32, 272, 121, 0}, id++, font));
  check(soundCheck.Create(editor, "", {8, 298, 46, 17}, id++, font));
  check(soundBox.Create(editor, {56, 298, 81, 17}, id++, font, EditBox::Options{}));
  check(browseSoundButton.Create(editor, "...", {140, 298, 17, 17}, id++, font));
  check(playSoundButton.Create(editor, ">", {160, 298, 17, 17}, id++, font));
  for (int i = 0; i < 8; ++i) check(entryOptions[i].Create(editor, "", {8, 315 + 16 * i, 169, 17}, id++, font));

  HWND catalogue = catalogueGroup.Handle();
  check(addButton.Create(catalogue, "", {240, 472, 185, 25}, id++, font));
  check(saveButton.Create(catalogue, "", {240, 504, 89, 25}, id++, font));
  check(deleteButton.Create(catalogue, "", {337, 504, 88, 25}, id++, font));

  // Added later: identifiers of their own, so those of every other control stay as they were.
  int addedId = 900;
  check(keyConflictLabel.Create(editor, "", {6, 101, 51, 94}, addedId++, font, false));
  // A word wider than this narrow column breaks inside rather than being cut off.
  const HWND warning = keyConflictLabel.Handle();
  SetWindowLongPtrA(warning, GWL_STYLE, GetWindowLongPtrA(warning, GWL_STYLE) | SS_EDITCONTROL);
  check(launchOptionsButton.Create(editor, "", {6, 197, 51, 17}, addedId++, font));

  // The state of a new window: the three buttons and the sound controls off.
  for (win::Control* off : std::initializer_list<win::Control*>{&soundBox, &browseSoundButton, &playSoundButton,
                                                                &addButton, &saveButton, &deleteButton})
    off->Enable(false);

  for (win::Control* hand : std::initializer_list<win::Control*>{
           &entryList, &browseProgramButton, &testRunButton, &browseSoundButton, &playSoundButton, &addButton,
           &saveButton, &deleteButton, &launchOptionsButton, &soundCheck, &windowBox, &entryPriorityBox, &keyBox})
    hand->UseHandCursor();
  for (auto& box : modifierBoxes) box.UseHandCursor();
  for (auto& box : entryOptions) box.UseHandCursor();
  return ok;
}

}  // namespace vantor
