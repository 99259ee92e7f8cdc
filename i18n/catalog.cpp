// Building a catalogue from its entries, looking texts up, and choosing the plural form of a counted text.
#include "i18n/catalog.h"

#include "i18n/po_file.h"

namespace i18n {
namespace {

std::string with_count(std::string_view text, std::int64_t n) {
  const std::string number = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'd') {
      out += number;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::optional<Catalog> Catalog::read(std::string_view language, std::string_view po_text, std::string& error) {
  std::optional<PoFile> file = parse_po(po_text, error);
  if (!file) return std::nullopt;
  Catalog catalog;
  catalog.language_ = std::string(language);
  bool plural_rule = false;
  for (PoEntry& entry : file->entries) {
    if (entry.id.empty() && entry.context.empty()) {
      const std::string forms = header_field(entry.strings.empty() ? std::string() : entry.strings[0], "Plural-Forms");
      if (!forms.empty()) {
        std::optional<PluralRule> rule = PluralRule::parse(forms, error);
        if (!rule) return std::nullopt;
        catalog.rule_ = std::move(*rule);
        plural_rule = true;
      }
      continue;
    }
    // Texts told apart by a context are not the game's: it has none.
    if (entry.fuzzy || !entry.context.empty()) continue;
    if (entry.id_plural.empty()) {
      if (!entry.strings.empty() && !entry.strings[0].empty()) catalog.texts_[entry.id] = std::move(entry.strings[0]);
      continue;
    }
    bool whole = !entry.strings.empty();
    for (const std::string& s : entry.strings) whole = whole && !s.empty();
    if (whole) catalog.counted_[entry.id] = std::move(entry.strings);
  }
  if (!catalog.counted_.empty() && !plural_rule) {
    error = "the catalogue has counted texts but no Plural-Forms in its header";
    return std::nullopt;
  }
  for (const auto& [id, forms] : catalog.counted_) {
    if (static_cast<int>(forms.size()) != catalog.rule_.forms()) {
      error.assign(1, '"').append(id, 0, 40).append("\" has ").append(std::to_string(forms.size()));
      error.append(" forms, the plural rule ").append(std::to_string(catalog.rule_.forms()));
      return std::nullopt;
    }
  }
  return catalog;
}

std::string_view Catalog::tr(std::string_view source) const {
  if (source.empty()) return source;  // the empty text names the header
  const auto it = texts_.find(source);
  return it == texts_.end() ? source : std::string_view(it->second);
}

int source_form(std::uint64_t n) {
  if (n % 10 == 1 && n % 100 != 11) return 0;
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20)) return 1;
  return 2;
}

std::string Catalog::tr_count(const CountedText& text, std::int64_t n) const {
  const std::uint64_t count = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  const auto it = counted_.find(text.one);
  if (it == counted_.end()) {
    const std::string_view forms[] = {text.one, text.few, text.many};
    return with_count(forms[source_form(count)], n);
  }
  return with_count(it->second[static_cast<std::size_t>(rule_.form(count))], n);
}

const Catalog& Catalogues::get(std::string_view language, std::string& error) {
  if (const auto it = read_.find(language); it != read_.end()) return it->second;
  std::optional<std::string> text = source_ ? source_(language) : std::nullopt;
  if (!text) {
    error = "there is no catalogue of the language \"" + std::string(language.substr(0, 20)) + "\"";
    return source_texts_;
  }
  std::string why;
  std::optional<Catalog> catalog = Catalog::read(language, *text, why);
  if (!catalog) {
    error = "the catalogue of \"" + std::string(language) + "\" cannot be read: " + why;
    return source_texts_;
  }
  return read_.emplace(std::string(language), std::move(*catalog)).first->second;
}

}  // namespace i18n
