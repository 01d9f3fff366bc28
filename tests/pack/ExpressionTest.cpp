/*
 * Checks the arithmetic and text rules of template expressions, the split of a timeline into spans
 * of states, and the bounding box of SVG paths. The three tests share nothing; each goes through a
 * table of small cases.
 */
#include "pack/Expression.h"

#include <gtest/gtest.h>

#include "pack/Motion.h"
#include "pack/SvgGeometry.h"

namespace quorrel::pack {

// Items count from 1, so pick with 3 wraps round two items to 'a' and find gives 2. The 1/0 must
// stay unevaluated behind 'or', and a bare {0} is left for later filling.
TEST(Expression, Evaluates) {
  const Values palette{{"wood", std::string("#804020")}};
  const Scope scope{&palette, nullptr, {{"w", 10.0}, {"none", Value::List{}}}};
  const std::pair<const char*, const char*> cases[] = {
      {"{2+w*3-(1-2)}", "33"},
      {"{-1%4} {pick(['a', 'b'], 3)} {find([4, 5], 5)}", "3 a 2"},
      {"{count(none) gt 0 ? none[1] : 'empty'}", "empty"},
      {"{not w lt 5 and 'yes' or 1/0}", "yes"},
      {"N{w} costs {0}", "N10 costs {0}"},
      {"l-{-w}", "l 10"},
      {"{mix(wood, '#000', 0.5)}", "#402010"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(interpolate(text, scope).text(), expected) << text;
}

// The end of one span must touch the start of the next, whichever side the middle state of 3 falls
// on.
TEST(Timeline, AdjoiningPercentagesShareOutEveryState) {
  for (const int states : {2, 3, 20, 35, 200}) {
    const Timeline timeline = Timeline::of(states);
    const StateRange shut = timeline.rangeOf(Span::parse("0%-49%")), open = timeline.rangeOf(Span::parse("50%-100%"));
    EXPECT_EQ(std::tuple(shut.first, shut.last + 1, open.last), std::tuple(1, open.first, states));
  }
}

// The points are reached only by following the path rules: z goes back to 10,10 before the last
// line, and t mirrors the control point to 30,40, which puts the curve's peak at 30,20.
TEST(SvgGeometry, APathStaysWithinItsExtent) {
  const std::pair<std::string, Point> cases[] = {
      {"m10 10 20 0v30z l-40-5", {-30, 5}}, {"M0 0q10-40 20 0t20 0", {30, 20}}, {"M0 0A50 50 0 1 1 10 0", {5, -99}}};
  for (const auto& [path, point] : cases) EXPECT_TRUE(shapeExtent("path", {{"d", path}}).contains(point)) << path;
}

}  // namespace quorrel::pack
