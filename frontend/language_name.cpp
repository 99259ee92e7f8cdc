// Asking a catalogue for its language's name.
#include "frontend/language_name.h"

namespace frontend {

std::string language_name(const i18n::Catalog& texts) {
  // TRANSLATORS: the name of this catalogue's own language, in that language ("English", "Deutsch").
  const std::string_view own = texts.tr("Русский");
  if (texts.language() != i18n::kSourceLanguage && own == "Русский") return texts.language();
  return std::string(own);
}

}  // namespace frontend
