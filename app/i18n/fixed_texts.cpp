#include "i18n/fixed_texts.h"

namespace vantor {

const char* FatalTextUtf8(FatalText text) {
  switch (text) {
    case FatalText::UnsupportedSystem: return "Программа не поддерживает эту операционную систему!";
    case FatalText::AlreadyRunning: return "Программа уже запущена!";
    case FatalText::DataDamaged: return "Данные программы повреждены или отсутствуют!";
  }
  return "";
}

}  // namespace vantor
