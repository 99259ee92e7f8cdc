// Reading a gettext catalogue (.po) as the translators' tools write it: its entries, nothing compiled.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

struct PoEntry {
  std::string context;               // msgctxt, or empty
  std::string id;                    // msgid; empty for the header
  std::string id_plural;             // msgid_plural, or empty
  std::vector<std::string> strings;  // msgstr, or msgstr[0], msgstr[1] ...
  bool fuzzy = false;                // a guess the translator has not checked: never shown
};

struct PoFile {
  std::vector<PoEntry> entries;  // in file order, the header among them; obsolete ones (#~) left out
};

// The entries of a catalogue in UTF-8; none, with `error` saying at which
// line and why, for a text that is no catalogue.
std::optional<PoFile> parse_po(std::string_view text, std::string& error);

// A field of a catalogue's header ("Plural-Forms"), or empty.
std::string header_field(std::string_view header, std::string_view name);

}  // namespace i18n
