// Where a stop's picture marks its touches.
#include <gmock/gmock.h>

#include "pages/Marks.h"

namespace quorrel {
namespace {

// A button that bears words is framed whole, so that nothing is drawn across its words; a small key and a large
// panel with words keep the ring about the place touched.
TEST(Marks, AButtonsWordsAreFramedAndLeftInSight) {
  const Rect button{300, 200, 180, 40}, key{100, 100, 30, 30}, panel{0, 300, 600, 160};
  Stop stop;
  for (const Rect& touched : {button, key, panel}) {
    stop.gestures.push_back({.kind = Gesture::Kind::Tap, .at = touched.centre(), .onWords = true, .button = touched});
  }
  const Places places = placesOf(stop);
  ASSERT_EQ(places.marks.size(), 3);
  EXPECT_EQ(places.marks[0].button.w, button.w);
  EXPECT_TRUE(places.marks[1].button.empty());
  EXPECT_TRUE(places.marks[2].button.empty());

  constexpr double kScale = 1;
  Bitmap plain(static_cast<int>(kStageWidth * kScale), static_cast<int>(kStageHeight * kScale));
  std::ranges::fill(plain.pixels, 0xff204060);
  plain.opaque = true;
  const Bitmap drawn = marked(plain, places, kScale);
  // Across the middle of the button, where its words stand, from clear of the badge on its left to its right end.
  const int y = static_cast<int>(button.centre().y);
  for (int x = static_cast<int>(button.x) + 20; x < static_cast<int>(button.right()) - 2; ++x) {
    ASSERT_EQ(drawn.at(x, y), plain.at(x, y)) << "at " << x;
  }
  // The frame goes round it, and the key's ring crosses the key.
  EXPECT_NE(drawn.at(static_cast<int>(button.centre().x), static_cast<int>(button.y) - 5), plain.at(0, 0));
  EXPECT_NE(drawn.at(static_cast<int>(key.centre().x) + 22, static_cast<int>(key.centre().y)), plain.at(0, 0));
}

}  // namespace
}  // namespace quorrel
