// Parsing and evaluating the plural expression, as gettext reads it: C's operators on an unsigned n.
#include "i18n/plural_rule.h"

#include <cctype>

namespace i18n {

class PluralRule::Parser {
 public:
  Parser(std::string_view text, std::vector<Node>& nodes) : s_(text), nodes_(nodes) {}

  int parse() {
    const int root = choose();
    skip();
    if (ok_ && at_ != s_.size()) fail("unexpected \"" + std::string(s_.substr(at_, 10)) + "\"");
    return ok_ ? root : -1;
  }
  const std::string& error() const { return error_; }

 private:
  // Nested deeper than any rule needs: a text made to exhaust the stack is refused.
  static constexpr int kDeepest = 64;
  static constexpr std::size_t kLargest = 256;

  void fail(std::string why) {
    if (ok_) error_ = std::move(why);
    ok_ = false;
  }
  void skip() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  bool take(std::string_view token) {
    skip();
    if (!s_.substr(at_).starts_with(token)) return false;
    // "<" is not "<=", nor "!" "!=", nor "=" anything but "==".
    if (token.size() == 1 && at_ + 1 < s_.size() && s_[at_ + 1] == '=' && (token == "<" || token == ">" || token == "!")) {
      return false;
    }
    at_ += token.size();
    return true;
  }
  int add(Node::Op op, int a = -1, int b = -1, int c = -1, std::uint64_t value = 0) {
    if (!ok_) return -1;
    if (nodes_.size() >= kLargest) {
      fail("the rule is too long");
      return -1;
    }
    nodes_.push_back(Node{op, value, a, b, c});
    return static_cast<int>(nodes_.size()) - 1;
  }

  int choose() {
    if (++depth_ > kDeepest) {
      fail("the rule is nested too deep");
      return -1;
    }
    const int condition = either();
    int result = condition;
    if (take("?")) {
      const int yes = choose();
      if (!take(":")) fail("\"?\" without \":\"");
      const int no = choose();
      result = add(Node::Op::Choose, condition, yes, no);
    }
    --depth_;
    return result;
  }
  int either() {
    int a = both();
    while (ok_ && take("||")) a = add(Node::Op::Or, a, both());
    return a;
  }
  int both() {
    int a = equality();
    while (ok_ && take("&&")) a = add(Node::Op::And, a, equality());
    return a;
  }
  int equality() {
    int a = relation();
    while (ok_) {
      if (take("==")) {
        a = add(Node::Op::Eq, a, relation());
      } else if (take("!=")) {
        a = add(Node::Op::NotEq, a, relation());
      } else {
        break;
      }
    }
    return a;
  }
  int relation() {
    int a = sum();
    while (ok_) {
      if (take("<=")) {
        a = add(Node::Op::LessEq, a, sum());
      } else if (take(">=")) {
        a = add(Node::Op::MoreEq, a, sum());
      } else if (take("<")) {
        a = add(Node::Op::Less, a, sum());
      } else if (take(">")) {
        a = add(Node::Op::More, a, sum());
      } else {
        break;
      }
    }
    return a;
  }
  int sum() {
    int a = product();
    while (ok_) {
      if (take("+")) {
        a = add(Node::Op::Add, a, product());
      } else if (take("-")) {
        a = add(Node::Op::Sub, a, product());
      } else {
        break;
      }
    }
    return a;
  }
  int product() {
    int a = unary();
    while (ok_) {
      if (take("*")) {
        a = add(Node::Op::Mul, a, unary());
      } else if (take("/")) {
        a = add(Node::Op::Div, a, unary());
      } else if (take("%")) {
        a = add(Node::Op::Mod, a, unary());
      } else {
        break;
      }
    }
    return a;
  }
  int unary() {
    if (++depth_ > kDeepest) {
      fail("the rule is nested too deep");
      return -1;
    }
    int result;
    if (take("!")) {
      result = add(Node::Op::Not, unary());
    } else {
      result = primary();
    }
    --depth_;
    return result;
  }
  int primary() {
    skip();
    if (take("(")) {
      const int inner = choose();
      if (!take(")")) fail("\"(\" without \")\"");
      return inner;
    }
    if (take("n")) return add(Node::Op::N);
    if (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      std::uint64_t value = 0;
      while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
        if (value > 100000000) {
          fail("a number too large");
          return -1;
        }
        value = value * 10 + static_cast<std::uint64_t>(s_[at_++] - '0');
      }
      return add(Node::Op::Number, -1, -1, -1, value);
    }
    fail(at_ < s_.size() ? "unexpected \"" + std::string(s_.substr(at_, 10)) + "\"" : "the rule ends too soon");
    return -1;
  }

  std::string_view s_;
  std::vector<Node>& nodes_;
  std::size_t at_ = 0;
  int depth_ = 0;
  bool ok_ = true;
  std::string error_;
};

PluralRule::PluralRule() {
  // n != 1
  nodes_ = {Node{Node::Op::N}, Node{Node::Op::Number, 1}, Node{Node::Op::NotEq, 0, 0, 1}};
  root_ = 2;
}

std::optional<PluralRule> PluralRule::parse(std::string_view plural_forms, std::string& error) {
  // nplurals=N; plural=EXPRESSION;
  const std::size_t forms_at = plural_forms.find("nplurals=");
  const std::size_t rule_at = plural_forms.find("plural=", forms_at == std::string_view::npos ? 0 : forms_at + 9);
  if (forms_at == std::string_view::npos || rule_at == std::string_view::npos) {
    error = "the plural rule must read \"nplurals=N; plural=EXPRESSION;\"";
    return std::nullopt;
  }
  std::size_t i = forms_at + 9;
  int forms = 0;
  while (i < plural_forms.size() && std::isdigit(static_cast<unsigned char>(plural_forms[i])) && forms < 100) {
    forms = forms * 10 + (plural_forms[i++] - '0');
  }
  if (forms < 1 || forms > 6) {
    error = "nplurals must be a number from 1 to 6";
    return std::nullopt;
  }
  std::string_view expression = plural_forms.substr(rule_at + 7);
  if (const std::size_t semicolon = expression.find(';'); semicolon != std::string_view::npos) {
    expression = expression.substr(0, semicolon);
  }
  PluralRule rule;
  rule.nodes_.clear();
  Parser parser(expression, rule.nodes_);
  rule.root_ = parser.parse();
  if (rule.root_ < 0) {
    error = "the plural rule: " + parser.error();
    return std::nullopt;
  }
  rule.forms_ = forms;
  return rule;
}

std::uint64_t PluralRule::eval(int index, std::uint64_t n) const {
  const Node& node = nodes_[static_cast<std::size_t>(index)];
  const auto a = [&] { return eval(node.a, n); };
  const auto b = [&] { return eval(node.b, n); };
  switch (node.op) {
    case Node::Op::N: return n;
    case Node::Op::Number: return node.value;
    case Node::Op::Not: return a() == 0;
    case Node::Op::Mul: return a() * b();
    // Dividing by zero gives zero rather than ending the game.
    case Node::Op::Div: { const std::uint64_t d = b(); return d ? a() / d : 0; }
    case Node::Op::Mod: { const std::uint64_t d = b(); return d ? a() % d : 0; }
    case Node::Op::Add: return a() + b();
    case Node::Op::Sub: return a() - b();
    case Node::Op::Less: return a() < b();
    case Node::Op::More: return a() > b();
    case Node::Op::LessEq: return a() <= b();
    case Node::Op::MoreEq: return a() >= b();
    case Node::Op::Eq: return a() == b();
    case Node::Op::NotEq: return a() != b();
    case Node::Op::And: return a() && b();
    case Node::Op::Or: return a() || b();
    case Node::Op::Choose: return a() ? b() : eval(node.c, n);
  }
  return 0;
}

int PluralRule::form(std::uint64_t n) const {
  const std::uint64_t f = eval(root_, n);
  // A rule that names a form the catalogue lacks gets the first.
  return f < static_cast<std::uint64_t>(forms_) ? static_cast<int>(f) : 0;
}

}  // namespace i18n
