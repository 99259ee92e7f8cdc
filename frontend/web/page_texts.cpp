// Asking the page for its catalogues, its language and its settings, and reading what it answers.
#include "frontend/web/page_texts.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

extern "C" {
char* web_language();
char* web_languages();
char* web_catalogue_text(const char* language);
char* web_settings_text();
int web_save_settings(const char* text, int length);
void web_set_settings_aside();
}

namespace web {
namespace {

// A string the page made with malloc, taken over.
std::optional<std::string> take(char* text) {
  if (!text) return std::nullopt;
  std::string s(text);
  std::free(text);
  return s;
}

}  // namespace

i18n::Catalogues site_catalogues() {
  std::vector<std::string> languages;
  const std::string names = take(web_languages()).value_or("");
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = std::min(names.find('\n', at), names.size());
    if (end > at) languages.push_back(names.substr(at, end - at));
    at = end + 1;
  }
  return i18n::Catalogues(std::move(languages), [](std::string_view language) {
    return take(web_catalogue_text(std::string(language).c_str()));
  });
}

std::string page_language() { return take(web_language()).value_or(std::string(i18n::kSourceLanguage)); }

settings::Settings load_settings() {
  const std::string text = take(web_settings_text()).value_or("");
  std::string error;
  if (std::optional<settings::Settings> s = settings::Settings::parse(text, error)) return *s;
  web_set_settings_aside();
  std::fprintf(stderr, "orbovarn: the settings the browser kept are bad (%s); they are kept aside and the game starts "
                       "with its defaults\n", error.c_str());
  return {};
}

bool save_settings(const settings::Settings& s) {
  const std::string text = s.text();
  return web_save_settings(text.data(), static_cast<int>(text.size())) != 0;
}

}  // namespace web
