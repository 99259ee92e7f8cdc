// Parsing .po text: keywords, quoted strings with their escapes, continued lines, comments and flags.
#include "i18n/po_file.h"

namespace i18n {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One quoted string, the quotes included, with C's escapes; false with `why` for anything else.
bool unquote(std::string_view s, std::string& out, std::string& why) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
    why = "a text must be in double quotes";
    return false;
  }
  s = s.substr(1, s.size() - 2);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      why = "a double quote inside a text must be written \\\"";
      return false;
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i == s.size()) {
      why = "a text ends in a lone backslash";
      return false;
    }
    switch (const char e = s[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '\\': case '"': case '\'': case '?': out += e; break;
      case 'x': {
        int value = 0, digits = 0;
        while (i + 1 < s.size() && hex_digit(s[i + 1]) >= 0 && digits < 2) value = value * 16 + hex_digit(s[++i]), ++digits;
        if (digits == 0) {
          why = "\\x without hex digits";
          return false;
        }
        out += static_cast<char>(value);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          int value = e - '0', digits = 1;
          while (i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7' && digits < 3) value = value * 8 + (s[++i] - '0'), ++digits;
          out += static_cast<char>(value & 0xFF);
          break;
        }
        why = std::string("unknown escape \\") + e;
        return false;
    }
  }
  return true;
}

// Whether `s` is well-formed UTF-8.
bool is_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 4;
    if (extra == 4 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::optional<PoFile> parse_po(std::string_view text, std::string& error) {
  if (!is_utf8(text)) {
    error = "the catalogue is not UTF-8";
    return std::nullopt;
  }
  PoFile file;
  PoEntry entry;
  bool fuzzy_next = false;
  // What the last keyword started, so continued lines go to it.
  std::string* open = nullptr;
  enum class Part { None, Context, Id, Plural, Str } last = Part::None;
  int line_no = 0;
  const auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(line_no) + ": " + why;
    return std::nullopt;
  };
  const auto finish = [&] {
    if (last != Part::None) file.entries.push_back(std::move(entry));
    entry = PoEntry{};
    last = Part::None;
    open = nullptr;
  };
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = trim(text.substr(at, end - at));
    at = end + 1;
    ++line_no;
    if (line.empty()) continue;
    if (line.front() == '#') {
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
        // A flag belongs to the entry after it.
        if (last == Part::Str) finish();
        fuzzy_next = true;
      }
      continue;
    }
    if (line.front() == '"') {
      if (!open) return fail("a continued text with nothing before it");
      std::string why;
      if (!unquote(line, *open, why)) return fail(why);
      continue;
    }
    const std::size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos) return fail("a keyword without its text");
    const std::string_view keyword = line.substr(0, space);
    const std::string_view rest = trim(line.substr(space));
    Part part;
    if (keyword == "msgctxt") {
      part = Part::Context;
    } else if (keyword == "msgid") {
      part = Part::Id;
    } else if (keyword == "msgid_plural") {
      part = Part::Plural;
    } else if (keyword == "msgstr" || keyword.starts_with("msgstr[")) {
      part = Part::Str;
    } else {
      return fail("unknown keyword \"" + std::string(keyword.substr(0, 40)) + "\"");
    }
    // msgctxt or msgid after a msgstr starts the next entry.
    if ((part == Part::Context || part == Part::Id) && last == Part::Str) finish();
    if (part == Part::Id && last != Part::None && last != Part::Context) return fail("msgid twice in one entry");
    if (part == Part::Context && last != Part::None) return fail("msgctxt in the middle of an entry");
    if (part == Part::Plural && last != Part::Id) return fail("msgid_plural must follow msgid");
    if (part == Part::Str && last == Part::None) return fail("msgstr without msgid");
    if (part == Part::Str && last == Part::Context) return fail("msgstr without msgid");
    if (last == Part::None) {
      entry.fuzzy = fuzzy_next;
      fuzzy_next = false;
    }
    std::string value;
    std::string why;
    if (!unquote(rest, value, why)) return fail(why);
    switch (part) {
      case Part::Context:
        entry.context = std::move(value), open = &entry.context;
        break;
      case Part::Id:
        entry.id = std::move(value), open = &entry.id;
        break;
      case Part::Plural:
        entry.id_plural = std::move(value), open = &entry.id_plural;
        break;
      case Part::Str: {
        std::size_t index = 0;
        if (keyword != "msgstr") {
          const std::string_view digits = keyword.substr(7, keyword.size() - 8);
          if (!keyword.ends_with("]") || digits.empty() || digits.size() > 2 ||
              digits.find_first_not_of("0123456789") != std::string_view::npos) {
            return fail("a bad plural index \"" + std::string(keyword.substr(0, 20)) + "\"");
          }
          index = std::stoul(std::string(digits));
          if (entry.id_plural.empty()) return fail("msgstr[" + std::to_string(index) + "] without msgid_plural");
        } else if (!entry.id_plural.empty()) {
          return fail("an entry with msgid_plural needs msgstr[N]");
        }
        if (index != entry.strings.size()) return fail("plural forms out of order");
        entry.strings.push_back(std::move(value));
        open = &entry.strings.back();
        break;
      }
      case Part::None:
        break;
    }
    last = part;
  }
  if (last != Part::None && last != Part::Str) return fail("the last entry has no msgstr");
  finish();
  return file;
}

std::string header_field(std::string_view header, std::string_view name) {
  std::size_t at = 0;
  while (at < header.size()) {
    const std::size_t end = std::min(header.find('\n', at), header.size());
    const std::string_view line = header.substr(at, end - at);
    at = end + 1;
    if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
      return std::string(trim(line.substr(name.size() + 1)));
    }
  }
  return {};
}

}  // namespace i18n
