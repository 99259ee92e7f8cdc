// A catalogue's plural rule ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : ...);"): which form a count takes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

class PluralRule {
 public:
  // One form for 1, another for every other count, as in English.
  PluralRule();
  // The rule of a Plural-Forms header field; none, with `error` saying why,
  // for one that is not gettext's C-like expression of n.
  static std::optional<PluralRule> parse(std::string_view plural_forms, std::string& error);

  int forms() const { return forms_; }
  // The form, from 0 to forms() - 1, that the count `n` takes.
  int form(std::uint64_t n) const;

 private:
  struct Node {
    enum class Op : std::uint8_t { N, Number, Not, Mul, Div, Mod, Add, Sub, Less, More, LessEq, MoreEq, Eq, NotEq,
                                   And, Or, Choose } op;
    std::uint64_t value = 0;  // Number
    int a = -1, b = -1, c = -1;  // operands, by index
  };
  class Parser;
  std::uint64_t eval(int node, std::uint64_t n) const;

  int forms_ = 2;
  std::vector<Node> nodes_;
  int root_ = -1;
};

}  // namespace i18n
