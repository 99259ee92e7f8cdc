// The embedded .po files as catalogues: "en.po" is the language "en".
#include "i18n/builtin.h"

#include <string>
#include <vector>

#include "embedded_catalogues.h"

namespace i18n {
namespace {

std::string language_of(std::string_view file) { return std::string(file.substr(0, file.rfind('.'))); }

}  // namespace

Catalogues builtin_catalogues() {
  std::vector<std::string> languages;
  for (std::size_t i = 0; i < orbovarn_catalogues::kFileCount; ++i) {
    languages.push_back(language_of(orbovarn_catalogues::kFiles[i].name));
  }
  return Catalogues(std::move(languages), [](std::string_view language) -> std::optional<std::string> {
    for (std::size_t i = 0; i < orbovarn_catalogues::kFileCount; ++i) {
      const orbovarn::EmbeddedFile& file = orbovarn_catalogues::kFiles[i];
      if (language_of(file.name) == language) {
        return std::string(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
      }
    }
    return std::nullopt;
  });
}

}  // namespace i18n
