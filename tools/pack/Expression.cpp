/*
 * Replaces each `{...}` in a text by the value of the expression inside. The evaluator is a
 * recursive descent parser with one method per level of precedence, from the loosest, `? :`, down
 * to single values, and all of them advance the same cursor, `rest_`. It stops after the closing
 * brace, and interpolation goes on from there. Branches that aren't taken must still be parsed to
 * move the cursor, so `live_` decides whether names, calls and items are looked up.
 */
#include "pack/Expression.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "pack/Functions.h"
#include "pack/Sources.h"

namespace quorrel::pack {

namespace {

bool isWordCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Two numbers add up and two lists join; any other pair is joined as text, also a number beside a
// text.
Value add(const Value& a, const Value& b) {
  if (a.isNumber() && b.isNumber()) return a.number() + b.number();
  if (!a.isList() || !b.isList()) return a.text() + b.text();
  Value::List joined = a.list();
  joined.insert(joined.end(), b.list().begin(), b.list().end());
  return joined;
}

Value divide(char operation, double a, double b) {
  if (b == 0) throw Mistake("division by zero");
  // The remainder takes the sign of the divisor: -1 % 3 is -1 - 3 * floor(-1/3) = 2, where
  // std::fmod would give -1.
  return operation == '/' ? a / b : a - b * std::floor(a / b);
}

Value itemOf(const Value& list, int index) {
  const Value::List items = itemsOf(list);
  // Items count from 1, so 0 is refused like an index past the end.
  if (index < 1 || index > std::ssize(items)) {
    throw Mistake("[" + list.text() + "] has no item " + std::to_string(index));
  }
  return items[index - 1];
}

// Evaluates while it parses. A branch that is not taken is parsed with `live_` off, and computes nothing.
class Evaluator {
 public:
  // Keeps a view of the text and a reference to the scope, so both must outlive the evaluator.
  Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Value untilBrace() {
    Value value = choice();
    expect("}");
    return value;
  }

  std::string_view rest() const { return rest_; }

 private:
  using Rule = Value (Evaluator::*)();

  void skipSpace() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_[0]))) rest_.remove_prefix(1);
  }

  // Leading space is consumed even when the token doesn't match. A token that is a word must also
  // end there, so `or` isn't found in `order`; a symbol matches as a bare prefix.
  bool take(std::string_view token) {
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    if (isWordCharacter(token[0]) && rest_.size() > token.size() && isWordCharacter(rest_[token.size()])) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void expect(std::string_view token) {
    if (!take(token)) throw Mistake("'" + std::string(token) + "' is expected before '" + std::string(rest_) + "'");
  }

  Value onlyIf(bool wanted, Rule rule) {
    const bool before = live_;
    // Combined with the old state, so that a branch wanted inside a dead one stays dead.
    live_ = live_ && wanted;
    Value value = (this->*rule)();
    live_ = before;
    return value;
  }

  // Both branches are parsed, one of them dead. In `n == 0 ? 0 : 6 / n` with n = 0, the division
  // is read without failing and the result is 0.
  Value choice() {
    Value test = either();
    if (!take("?")) return test;
    Value yes = onlyIf(test.truth(), &Evaluator::choice);
    expect(":");
    Value no = onlyIf(!test.truth(), &Evaluator::choice);
    return test.truth() ? yes : no;
  }

  // The result is the operand that decided, not a plain true or false; both() does the same.
  Value either() {
    Value left = both();
    while (take("or")) {
      Value right = onlyIf(!left.truth(), &Evaluator::both);
      if (!left.truth()) left = right;
    }
    return left;
  }

  Value both() {
    Value left = negation();
    while (take("and")) {
      Value right = onlyIf(left.truth(), &Evaluator::negation);
      if (left.truth()) left = right;
    }
    return left;
  }

  // Binds looser than a comparison: `not a == b` negates the whole of `a == b`.
  Value negation() { return take("not") ? Value(!negation().truth()) : comparison(); }

  // In a dead branch each operand counts as 1, so a value that isn't a number can't fail there and
  // divide() never meets a zero.
  double numberOf(const Value& value) const { return live_ ? value.number() : 1; }

  Value comparison() {
    Value left = sum();
    if (take("==")) return left == sum();
    if (take("!=")) return left != sum();
    // `<=` is tried before `<`, which would match its first character and leave the `=` behind.
    // Comparisons don't chain: a second operator is left to the caller.
    if (take("le") || take("<=")) return numberOf(left) <= numberOf(sum());
    if (take("ge") || take(">=")) return numberOf(left) >= numberOf(sum());
    if (take("lt") || take("<")) return numberOf(left) < numberOf(sum());
    if (take("gt") || take(">")) return numberOf(left) > numberOf(sum());
    return left;
  }

  // Looping rather than recursing on the right groups from the left: 7 - 2 - 1 is 4, not 6.
  Value sum() {
    for (Value left = product();;) {
      if (take("+")) {
        left = add(left, product());
      } else if (take("-")) {
        left = numberOf(left) - numberOf(product());
      } else {
        return left;
      }
    }
  }

  Value product() {
    for (Value left = sign();;) {
      if (take("*")) {
        left = numberOf(left) * numberOf(sign());
      } else if (take("/")) {
        left = divide('/', numberOf(left), numberOf(sign()));
      } else if (take("%")) {
        left = divide('%', numberOf(left), numberOf(sign()));
      } else {
        return left;
      }
    }
  }

  Value sign() {
    // An index binds tighter than the minus, so `-a[2]` negates the item.
    if (take("-")) return -numberOf(sign());
    Value value = primary();
    while (take("[")) {
      const Value index = choice();
      expect("]");
      if (live_) value = itemOf(value, index.integer());
    }
    return value;
  }

  Value::List listUntil(std::string_view closer) {
    Value::List items;
    // The opening token is already taken. Checking for the closer first allows an empty list, but
    // after a comma a value must follow.
    if (take(closer)) return items;
    do {
      items.push_back(choice());
    } while (take(","));
    expect(closer);
    return items;
  }

  // There are no escapes: the text runs to the next quote of the same kind, and may hold the other
  // kind or a brace.
  Value quoted(char quote) {
    const std::size_t end = rest_.find(quote);
    if (end == rest_.npos) throw Mistake("a text is not closed");
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return text;
  }

  Value primary() {
    if (take("[")) return listUntil("]");
    if (take("'")) return quoted('\'');
    if (take("\"")) return quoted('"');
    if (take("(")) {
      Value value = choice();
      expect(")");
      return value;
    }
    // The attempts above have skipped any space, so the first character here belongs to the value.
    if (rest_.empty() || !(std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) return word();
    double number = 0;
    rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
    return number;
  }

  Value word() {
    std::size_t length = 0;
    while (length < rest_.size() && isWordCharacter(rest_[length])) ++length;
    if (length == 0) throw Mistake("a value is expected before '" + std::string(rest_) + "'");
    const std::string_view name = rest_.substr(0, length);
    rest_.remove_prefix(length);
    if (take("(")) {
      const Value::List arguments = listUntil(")");
      return live_ ? callFunction(name, arguments) : Value();
    }
    // Names in a dead branch aren't looked up, so an unknown one passes there. In a live one the
    // scope comes first and can redefine `true` and `false`.
    if (!live_) return {};
    if (const Value* value = scope_.find(name)) return *value;
    if (name == "true" || name == "false") return Value::plain(name);
    throw Mistake("unknown name '" + std::string(name) + "'");
  }

  std::string_view rest_;
  const Scope& scope_;
  bool live_ = true;
};

// Expects `text` to start at a brace. One digit, as in `{1}`, stays in the result as it is, while
// `{12}` is evaluated to 12.
bool isPlaceholder(std::string_view text) {
  return text.size() >= 3 && std::isdigit(static_cast<unsigned char>(text[1])) && text[2] == '}';
}

}  // namespace

Value interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  const std::size_t wholeLength = text.size();
  for (std::size_t open; (open = text.find('{')) != text.npos;) {
    result += text.substr(0, open);
    text.remove_prefix(open);
    if (isPlaceholder(text)) {
      result += text.substr(0, 3);
      text.remove_prefix(3);
      continue;
    }
    Evaluator evaluator(text.substr(1), scope);
    Value value = evaluator.untilBrace();
    // An expression that makes up the whole text keeps its type, so a list or number comes back as
    // such; with anything around it, the result is text.
    if (text.size() == wholeLength && evaluator.rest().empty()) return value;
    const std::string piece = value.text();
    // In "l-{a}" a negative number would otherwise leave two signs.
    const bool signsCancel = value.isNumber() && piece[0] == '-' && result.ends_with('-');
    if (signsCancel) result.back() = ' ';
    result += piece.substr(signsCancel ? 1 : 0);
    // Goes on behind the closing brace, so braces within an inserted value aren't evaluated again.
    text = evaluator.rest();
  }
  return result + std::string(text);
}

}  // namespace quorrel::pack
