// Which language to speak: from a locale ("en_US.UTF-8", "C") or a browser's tag ("en-US"), among the catalogues there are.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace i18n {

// The language of `locale` among `available` (catalogue names such as "en"
// or "pt_BR"): its language and country if there is such a catalogue, else
// its language alone; the source language for "C", "POSIX", an empty
// locale and any language without a catalogue.
std::string choose_language(std::string_view locale, std::span<const std::string> available);

// What the environment asks for, as gettext reads it: LC_ALL, else
// LC_MESSAGES, else LANG, the first that is set and not empty; unless that is
// "C" or "POSIX", LANGUAGE may list languages to try first ("en:ru").
std::string language_from_environment(const char* (*get)(const char* name), std::span<const std::string> available);

}  // namespace i18n
