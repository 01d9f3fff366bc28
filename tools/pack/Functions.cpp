/*
 * Finds a function by name in one table, checks that it has enough arguments, and runs it on them.
 * Most entries are short lambdas over the maths library or the paints, and the longer ones are
 * named functions above the table. Positions in lists count from 1 throughout. Through itemsOf, a
 * text can stand wherever count, pick and find want a list.
 */
#include "pack/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pack/Paint.h"
#include "pack/Sources.h"

namespace quorrel::pack {

namespace {

using Args = const Value::List&;

// callFunction checks leastArguments before the call, so an entry may index that many arguments
// without a test of its own.
struct Function {
  std::size_t leastArguments;
  Value (*call)(Args);
};

constexpr double kDegree = std::numbers::pi / 180;

// No true chance: the same arguments give the same number, so a drawing comes out alike each time.
// The first six hex digits of the digest, divided by 0x1000000, give at least 0 and less than 1;
// "800000" gives 0.5.
Value randomOf(Args a) {
  constexpr double kRange = 0x1000000;
  return std::stoi(digest(Value(a).text()).substr(0, 6), nullptr, 16) / kRange;
}

Value pick(Args a) {
  const Value::List items = itemsOf(a[0]);
  const int count = static_cast<int>(items.size());
  if (count == 0) throw Mistake("there is nothing to pick from an empty list");
  // Counts from 1 and wraps both ways. Of three items, 4 picks the first and 0 the last; count is
  // added because % keeps the sign of a negative number.
  return items[((a[1].integer() - 1) % count + count) % count];
}

// Counts from 1 up to and including the argument; zero or less gives an empty list.
Value range(Args a) {
  Value::List numbers;
  for (int i = 1; i <= a[0].integer(); ++i) numbers.emplace_back(i);
  return numbers;
}

// The position of the first match, or 0 if there is none. Test for 0 before handing the result to
// pick, which would take the last item for it.
Value find(Args a) {
  const Value::List items = itemsOf(a[0]);
  const auto found = std::ranges::find(items, a[1]);
  return found == items.end() ? 0.0 : static_cast<double>(found - items.begin() + 1);
}

// Lets a function take its values either one by one or as a single list. An empty list is not
// unpacked, so the result has at least one item, which ranges::min and max require. It is a
// reference and must not outlive the arguments.
Args spread(Args a) {
  return a.size() == 1 && a[0].isList() && !a[0].list().empty() ? a[0].list() : a;
}

Rgba colour(const Value& value) {
  return Rgba::parse(value.text());
}

double amount(Args a) {
  return a.size() > 1 ? a[1].number() : 0.2;
}

// Spaces the colours evenly: three of them stand at 0, 0.5 and 1. The divisor is at least 1, so
// that a single colour gets a stop at 0 and not a division by zero.
Value evenGradient(Gradient shape, Args a) {
  std::vector<Stop> stops;
  Args colours = spread(a);
  const double last = std::max(1.0, static_cast<double>(colours.size()) - 1);
  for (const Value& each : colours) stops.push_back({static_cast<double>(stops.size()) / last, colour(each)});
  return gradient(shape, stops);
}

// min and max compare by number but return the chosen value itself. The root of a negative number
// is 0. Angles are in degrees both ways, so sin of 30 is 0.5, and atan2 takes y before x. In a new
// entry, the count must cover each argument that its lambda reads unchecked; amount makes its own
// check, so lighter and darker need only one.
const std::map<std::string_view, Function> kFunctions = {
    {"min", {1, [](Args a) { return std::ranges::min(spread(a), {}, &Value::number); }}},
    {"max", {1, [](Args a) { return std::ranges::max(spread(a), {}, &Value::number); }}},
    {"abs", {1, [](Args a) -> Value { return std::abs(a[0].number()); }}},
    {"floor", {1, [](Args a) -> Value { return std::floor(a[0].number()); }}},
    {"ceil", {1, [](Args a) -> Value { return std::ceil(a[0].number()); }}},
    {"round", {1, [](Args a) -> Value { return std::round(a[0].number()); }}},
    {"sqrt", {1, [](Args a) -> Value { return std::sqrt(std::max(0.0, a[0].number())); }}},
    {"pow", {2, [](Args a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"sin", {1, [](Args a) -> Value { return std::sin(a[0].number() * kDegree); }}},
    {"cos", {1, [](Args a) -> Value { return std::cos(a[0].number() * kDegree); }}},
    {"atan2", {2, [](Args a) -> Value { return std::atan2(a[0].number(), a[1].number()) / kDegree; }}},
    {"count", {1, [](Args a) -> Value { return static_cast<double>(itemsOf(a[0]).size()); }}},
    {"pick", {2, pick}},
    {"range", {1, range}},
    {"find", {2, find}},
    {"rand", {1, randomOf}},
    {"lighter", {1, [](Args a) -> Value { return colour(a[0]).lighter(amount(a)).text(); }}},
    {"darker", {1, [](Args a) -> Value { return colour(a[0]).darker(amount(a)).text(); }}},
    {"mix", {3, [](Args a) -> Value { return colour(a[0]).mixed(colour(a[1]), a[2].number()).text(); }}},
    {"fade", {2, [](Args a) -> Value { return colour(a[0]).faded(a[1].number()).text(); }}},
    {"lit", {1, [](Args a) -> Value { return lit(colour(a[0])); }}},
    {"tube", {1, [](Args a) -> Value { return tube(colour(a[0])); }}},
    {"ball", {1, [](Args a) -> Value { return ball(colour(a[0])); }}},
    {"shiny", {1, [](Args a) -> Value { return shiny(colour(a[0])); }}},
    {"glow", {1, [](Args a) -> Value { return glow(colour(a[0])); }}},
    {"vgrad", {1, [](Args a) { return evenGradient(Gradient::Down, a); }}},
    {"hgrad", {1, [](Args a) { return evenGradient(Gradient::Across, a); }}},
    {"dgrad", {1, [](Args a) { return evenGradient(Gradient::Diagonal, a); }}},
    {"rgrad", {1, [](Args a) { return evenGradient(Gradient::Radial, a); }}},
    {"blur", {1, [](Args a) -> Value { return blur(a[0].number()); }}},
};

}  // namespace

Value callFunction(std::string_view name, const Value::List& arguments) {
  const auto found = kFunctions.find(name);
  if (found == kFunctions.end()) throw Mistake("unknown function '" + std::string(name) + "'");
  // Only too few arguments are refused; further ones are passed on as they are.
  if (arguments.size() < found->second.leastArguments) throw Mistake("too few arguments for " + std::string(name));
  return found->second.call(arguments);
}

// What is no list is read as text and cut into single characters: "abc" gives three items, and an
// empty text none, which pick refuses.
Value::List itemsOf(const Value& value) {
  if (value.isList()) return value.list();
  Value::List characters;
  for (const char c : value.text()) characters.push_back(Value::plain({&c, 1}));
  return characters;
}

}  // namespace quorrel::pack
