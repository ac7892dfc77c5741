// What the catalogue list panel and the entry editor panel both work on.
#pragma once

#include "base/process_control.h"
#include "base/working_set.h"
#include "catalogue/catalogue.h"
#include "catalogue/list_display.h"
#include "catalogue/settings/settings_view.h"
#include "i18n/language_texts.h"
#include "i18n/message_boxes_win.h"

namespace vantor {

struct CatalogueServices {
  Catalogue& catalogue;
  ListDisplay& display;          // AutoNumb, ShowStatus, ShowKeys and the row symbols
  const SettingsView& settings;  // the switches and the MESSAGES questions
  win::WinMessageBoxes& boxes;
  const LanguageTexts& texts;
  ProcessControl& processes;
  WorkingSet& workingSet;
};

}  // namespace vantor
