// One language's texts: the game's own (Russian) text in, the translation out, with the right plural form for a count.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/plural_rule.h"

namespace i18n {

// The language the game is written in: every text in the sources is Russian.
inline constexpr std::string_view kSourceLanguage = "ru";

// Marks a text in a table for the catalogues (tools/po-extract.py finds it);
// it is translated where it is shown.
constexpr std::string_view N_(std::string_view text) { return text; }

// A counted text, marked for the catalogues the same way: the game's own
// three forms, for one (1, 21), a few (2 to 4, 22 to 24) and many (0, 5 to
// 20, 25 ...), each with "%d" where the count goes. The catalogues' msgid is
// the first, their msgid_plural the last.
struct CountedText {
  std::string_view one, few, many;
};
constexpr CountedText N_count(std::string_view one, std::string_view few, std::string_view many) {
  return {one, few, many};
}

// Which of the game's own forms (0, 1, 2) a count takes, by Russian's rule.
int source_form(std::uint64_t n);

class Catalog {
 public:
  // The game's own texts, as written.
  Catalog() = default;
  // The catalogue of `language` from its .po text; none, with `error` saying
  // why in one line, for a text that is no catalogue.
  static std::optional<Catalog> read(std::string_view language, std::string_view po_text, std::string& error);

  const std::string& language() const { return language_; }

  // The translation of `source`, or `source` itself where the catalogue has none.
  std::string_view tr(std::string_view source) const;
  // The form of a counted text for `n`, with each "%d" in it written as n: a
  // catalogue gives as many forms as its language has, and its own rule
  // chooses.
  std::string tr_count(const CountedText& text, std::int64_t n) const;

  // How many texts it translates (counted texts among them).
  std::size_t size() const { return texts_.size() + counted_.size(); }

 private:
  std::string language_{kSourceLanguage};
  std::map<std::string, std::string, std::less<>> texts_;
  std::map<std::string, std::vector<std::string>, std::less<>> counted_;  // by the form for 1
  PluralRule rule_;
};

// The game's catalogues by language, each read when it is first asked for.
class Catalogues {
 public:
  // The .po text of a language, or none when there is no catalogue for it.
  using Source = std::function<std::optional<std::string>(std::string_view language)>;

  Catalogues(std::vector<std::string> languages, Source source)
      : languages_(std::move(languages)), source_(std::move(source)) {}

  // The languages there are catalogues of, the source's among them.
  const std::vector<std::string>& languages() const { return languages_; }
  // The catalogue of `language`; the game's own texts, with one line in
  // `error`, when it has none or it cannot be read.
  const Catalog& get(std::string_view language, std::string& error);

 private:
  std::vector<std::string> languages_;
  Source source_;
  std::map<std::string, Catalog, std::less<>> read_;
  Catalog source_texts_;
};

}  // namespace i18n
