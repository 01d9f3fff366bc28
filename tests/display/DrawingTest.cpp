#include "display/OffscreenCanvas.h"
#include "display/Picture.h"
#include "display/TextImage.h"
#include "platform/ImageRenders.h"
#include "support/StageTest.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorrel {
namespace {

// Colours are 0xAARRGGBB.
constexpr std::uint32_t kRed = 0xffff0000, kBlack = 0xff000000;
// A fragment to splice into a clip's JSON. The left half of the picture is red and its right half
// is clear.
const std::string kHalf = R"("picture": {"file": "pictures/half.webp", "rect": [0, 0, 20, 20]})";

class Drawing : public StageTest {
 protected:
  // Draws the stage anew at each call, so a test can change a clip and look again at once. The
  // coordinates are canvas pixels, two to a stage unit.
  std::uint32_t pixel(int x, int y) {
    stage.draw(canvas);
    return canvas.bitmap().at(x, y);
  }

  OffscreenCanvas canvas;
};

TEST_F(Drawing, PicturesAreSnappedMaskedTurnedAndLit) {
  // 50.2 units are 100.4 pixels, snapped to 100, so the red half covers x from 100 to 120. The
  // mask ends at 10 units below the clip's origin, which is y = 120: the pixel at 125 is cut off.
  Clip& top = show(R"({"x": 50.2, "y": 50, "mask": [-30, -30, 60, 40], )" + kHalf + "}");
  EXPECT_EQ(pixel(100, 110), kRed);
  EXPECT_EQ(pixel(120, 110), kBlack);
  EXPECT_EQ(pixel(110, 125), kBlack);
  top.setGlow(Colour{0, 255, 0});
  // The pixel lies 4 to the left of the picture, so its green can come from the glow alone.
  EXPECT_GT(pixel(96, 110) >> 8 & 255, 60U);
  top.setRotation(90);
  // After a quarter turn the picture lies to the left of its origin, and this pixel shows the
  // point (5, 5) of its red half.
  EXPECT_EQ(pixel(90, 110), kRed);
}

TEST_F(Drawing, OnlyWhatCanBeSeenIsAChange) {
  Clip& top = show(R"({"children": [{"name": "label", "text": {"text": "", "box": [0, 0, 99, 30]}},
      {"name": "loop", "visible": false, "states": 9, "playing": true, "children": [{"to": 1, )" +
                   kHalf + "}]}]}");
  top["label"].setLocalisedText("{0} coins", {"5"});
  stage.draw(canvas);
  // The same text with the same values again is no change, nor is moving or playing a hidden clip,
  // nor setting an alpha that it already has. The hidden loop must not ask to be woken either, or
  // an idle stage would never rest.
  top["label"].setLocalisedText("{0} coins", {"5"});
  top["loop"].setPosition({4, 4});
  top.setAlpha(1);
  pass(1000);
  EXPECT_FALSE(stage.changed());
  EXPECT_FALSE(stage.nextDue());

  // Once shown, the loop loses its picture on leaving state 1, which is a visible change. A loop
  // without an end still does not make the stage busy, or whoever waits for it to be idle would
  // wait for ever.
  top["loop"].show();
  stage.draw(canvas);
  pass(100);
  EXPECT_TRUE(stage.changed());
  EXPECT_FALSE(stage.busy());

  stage.draw(canvas);
  // The label keeps its key and values rather than the finished text, so a new language translates
  // it again.
  stage.setLanguage("german");
  EXPECT_TRUE(stage.changed());
  EXPECT_EQ(top["label"].text(), "5 Münzen");
}

// Red and blue change places, and nothing else does: opaque, half-seen and clear pixels alike.
TEST(Picture, DecodesAlsoInTheOrderOfGraphicsDevices) {
  Bitmap colours(4, 1);
  colours.pixels = {0xff102030, 0x80402010, 0x00000000, 0xfffe0001};
  const Picture picture("colours", webpOf(colours));
  const Bitmap plain = picture.render(), swapped = picture.renderSwapped();
  ASSERT_EQ(swapped.pixels.size(), plain.pixels.size());
  for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
    const std::uint32_t p = plain.pixels[i];
    // Alpha and green stay in place while red and blue trade ends: 0xff102030 becomes 0xff302010.
    EXPECT_EQ(swapped.pixels[i], (p & 0xff00ff00) | (p >> 16 & 0xff) | (p & 0xff) << 16) << i;
  }
  // The loop compares the two renderings just with each other; this ties them to the source.
  EXPECT_EQ(plain.pixels[0], 0xff102030U);
}

// A backdrop under a picture of the whole stage, or under two that overlap to fill it, or under a see-through one.
TEST(Painter, LeavesOutWhatOpaquePicturesWhollyCover) {
  // A canvas that notes the images drawn, in order. The pointers serve for comparison and own
  // nothing.
  struct Recorder : Canvas {
    void begin() override { drawn.clear(); }
    void draw(const ImagePtr& image, const Placement&) override { drawn.push_back(image.get()); }
    void end() override {}
    std::vector<const Image*> drawn;
  };
  Bitmap solid(40, 40), clear(40, 40);
  std::ranges::fill(solid.pixels, 0xff2040c0);
  std::ranges::fill(clear.pixels, 0x80102060);
  // The backdrop has a file of its own, though with the same pixels as over.webp, so that its
  // image cannot be mistaken for one of those covering it.
  const auto file = lvxOf(R"({"classes": {"C": {"children": [
      {"name": "backdrop", "picture": {"file": "pictures/under.webp", "rect": [0, 0, 800, 480]}},
      {"name": "whole", "picture": {"file": "pictures/over.webp", "rect": [0, 0, 800, 480]}},
      {"name": "left", "picture": {"file": "pictures/over.webp", "rect": [0, 0, 410, 480]}},
      {"name": "right", "picture": {"file": "pictures/over.webp", "rect": [390, 0, 410, 480]}},
      {"name": "room", "picture": {"file": "pictures/over.webp", "rect": [0, 0, 720, 480]}},
      {"name": "strip", "picture": {"file": "pictures/over.webp", "rect": [720, 0, 80, 480]}},
      {"name": "shelf", "picture": {"file": "pictures/over.webp", "rect": [720, 0, 80, 400]}},
      {"name": "glass", "picture": {"file": "pictures/see-through.webp", "rect": [0, 0, 800, 480]}}]}}})",
                          {{"pictures/under.webp", webpOf(solid)},
                           {"pictures/over.webp", webpOf(solid)},
                           {"pictures/see-through.webp", webpOf(clear)}});
  // Names in "shown" must follow the order of the children, as the last one is expected to be
  // drawn last. An empty "change" leaves the clips as laid out.
  struct Case {
    std::vector<std::string> shown;
    std::function<void(Clip&)> change;
    bool backdropDrawn;
  };
  // "left" and "right" overlap from 390 to 410, while "room" and "strip" just meet at 720. "shelf"
  // ends at 400 and leaves 80 units open at the bottom, so the backdrop must be drawn.
  const std::vector<Case> cases = {
      {{"whole"}, {}, false},
      {{"left", "right"}, {}, false},
      {{"left"}, {}, true},
      {{"room", "strip"}, {}, false},
      {{"room", "shelf"}, {}, true},
      {{"glass"}, {}, true},
      {{"whole"}, [](Clip& c) { c["whole"].setAlpha(0.9); }, true},
      {{"whole"},
       [](Clip& c) {
         // Uncovers a strip 3 units wide at the left edge.
         c["whole"].setPosition({3, 0});
       },
       true},
      {{"whole"},
       [](Clip& c) {
         // Leaves the backdrop open from x = 600 to 800.
         c["whole"].setMask(Rect{0, 0, 600, 480});
       },
       true},
      {{"whole", "glass"}, {}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // A new stage for each case keeps one case's alpha, position or mask out of the next.
    Stage stage;
    Clip& top = stage.root().add(stage.make(file, "C"));
    for (const char* name : {"whole", "left", "right", "room", "strip", "shelf", "glass"})
      top[name].setVisible(std::ranges::count(cases[i].shown, name) > 0);
    if (cases[i].change) cases[i].change(top);
    Recorder canvas;
    stage.draw(canvas);
    EXPECT_EQ(std::ranges::count(canvas.drawn, top["backdrop"].picture().get()) > 0, cases[i].backdropDrawn)
        << "case " << i;
    EXPECT_EQ(canvas.drawn.back(), top[cases[i].shown.back()].picture().get()) << "case " << i;
  }
}

// Counts its renderings, and tells on which thread the last one ran.
struct Counted : Image {
  explicit Counted(bool anyThread = false) : anyThread(anyThread) {}
  // Gives 5 x 5 pixels of four bytes, the 100 bytes in which the cache tests count. The lock is
  // needed because a test may read the count while a worker thread renders.
  Bitmap render() const override {
    const std::lock_guard lock(mutex);
    ++renders;
    thread = std::this_thread::get_id();
    return Bitmap(width, height);
  }
  // False marks an image that must be rendered on the drawing thread, as a text is.
  bool rendersOnAnyThread() const override { return anyThread; }
  std::size_t bytesWhileRendering() const override { return bytes; }

  bool anyThread;
  std::size_t bytes = 100;
  int width = 5, height = 5;
  mutable std::mutex mutex;
  mutable int renders = 0;
  mutable std::thread::id thread;
};

// Takes a while to render, and says when it starts and ends.
struct Slow : Image {
  // Keeps references to the log and its mutex, so both must outlive the image and its rendering.
  Slow(std::string name, std::size_t bytes, int milliseconds, std::vector<std::string>& log, std::mutex& logged)
      : name(std::move(name)), bytes(bytes), milliseconds(milliseconds), log(log), logged(logged) {}
  Bitmap render() const override {
    note("starts");
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    note("ends");
    return Bitmap(5, 5);
  }
  // Locks for the entry alone, not for the sleep between two entries; otherwise renderings could
  // never overlap and the order in the log would prove nothing.
  void note(const char* what) const {
    const std::lock_guard lock(logged);
    log.push_back(name + " " + what);
  }
  bool rendersOnAnyThread() const override { return true; }
  std::size_t bytesWhileRendering() const override { return bytes; }

  std::string name;
  std::size_t bytes;
  int milliseconds;
  std::vector<std::string>& log;
  std::mutex& logged;
};

TEST(TextureCache, StaysInItsBudgetButKeepsTheFrameShown) {
  // Room for two images of 100 bytes, while each frame draws four. Dropping any of them within a
  // frame would mean rendering it again in the next, so the budget gives way until a frame goes by
  // without them.
  TextureCache<Bitmap> cache(200);
  std::vector<std::shared_ptr<Counted>> images;
  for (int i = 0; i < 4; ++i) images.push_back(std::make_shared<Counted>());
  for (int frame = 0; frame < 3; ++frame) {
    for (const auto& image : images) cache.get(image, std::identity());
    cache.endFrame();
  }
  EXPECT_EQ(images[0]->renders, 1);
  cache.endFrame();
  EXPECT_EQ(cache.bytes(), 200U);
  // The cache does not keep images alive: once their last owner lets go, the next endFrame drops
  // their textures, even within the budget.
  images.clear();
  cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0U);
}

// A frame's new images are made before it draws, each once, a text on the drawing thread; an old one that it draws
// again is not dropped to make room for them.
// The threads render only a little ahead of the one that takes their pixels, which hold memory until then.
TEST(ImageRenders, KeepFewPixelsWaiting) {
  std::vector<std::shared_ptr<Counted>> images;
  for (int i = 0; i < 30; ++i) images.push_back(std::make_shared<Counted>(true));
  ImageRenders renders({images.begin(), images.end()});
  // next() hands over an image with its pixels, and a null image when none are left.
  ASSERT_TRUE(renders.next().first);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto rendered = std::ranges::count_if(images, [](const auto& image) {
    const std::lock_guard lock(image->mutex);
    return image->renders > 0;
  });
  // One taken, four waiting, and eight threads each at one more.
  EXPECT_LE(rendered, 13);
  int taken = 1;
  while (renders.next().first) ++taken;
  EXPECT_EQ(taken, 30);

  // Pictures that each take much memory to render are rendered one at a time, and each as soon as the one before is
  // done, whether or not its pixels have been taken: those are all it still holds.
  std::vector<std::string> log;
  std::mutex logged;
  // A big one takes 18,432,000 bytes. Two of them exceed the memory allowed, though two of
  // 12,288,000, as further down, still fit. The finished bitmap is just 5 x 5, so nearly all of
  // that is free again once the rendering ends.
  const std::size_t big = std::size_t{3} * 1600 * 960 * 4;
  std::vector<std::shared_ptr<Slow>> slow;
  for (const char* name : {"big1", "big2", "big3"}) slow.push_back(std::make_shared<Slow>(name, big, 30, log, logged));
  {
    ImageRenders renders({slow.begin(), slow.end()});
    // Waits up to five seconds for all six entries without calling next(), so no pixels are taken
    // meanwhile. The lock ends with each round, which lets the renderings write during the sleep.
    for (int waited = 0; waited < 100; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      const std::lock_guard lock(logged);
      if (log.size() == 6) break;
    }
    const std::lock_guard lock(logged);
    EXPECT_EQ(log, (std::vector<std::string>{"big1 starts", "big1 ends", "big2 starts", "big2 ends", "big3 starts",
                                             "big3 ends"}));
  }

  // A small picture goes on beside a big one while the next big one waits for room.
  log.clear();
  slow.clear();
  for (const char* name : {"big1", "big2"}) slow.push_back(std::make_shared<Slow>(name, big, 60, log, logged));
  slow.push_back(std::make_shared<Slow>("small", 1000, 0, log, logged));
  {
    ImageRenders renders({slow.begin(), slow.end()});
    while (renders.next().first) {
    }
    // The place of an entry in the log. No lock is needed, as the loop above has taken every image
    // and nothing is left to write.
    const auto at = [&](const std::string& entry) { return std::ranges::find(log, entry) - log.begin(); };
    EXPECT_LT(at("small ends"), at("big1 ends"));
    EXPECT_GT(at("big2 starts"), at("big1 ends"));
  }

  // Pixels just taken count as in hand until the caller asks for more, as it makes them into a texture meanwhile.
  std::vector<std::shared_ptr<Counted>> halves;
  for (int i = 0; i < 4; ++i) {
    halves.push_back(std::make_shared<Counted>(true));
    // Rendering takes as much memory as the finished 1600 x 1920 pixels hold, so a rendering that
    // ends makes no room for another.
    halves.back()->bytes = std::size_t{2} * 1600 * 960 * 4;
    halves.back()->width = 1600;
    halves.back()->height = 2 * 960;
  }
  const auto started = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::ranges::count_if(halves, [](const auto& image) {
      const std::lock_guard lock(image->mutex);
      return image->renders > 0;
    });
  };
  ImageRenders halfway({halves.begin(), halves.end()});
  // Two fill the memory allowed, and the first one's pixels still do once it is taken.
  Bitmap held = halfway.next().second;
  EXPECT_EQ(started(), 2);
  // Asking again gives up the first one's pixels, and the third can start.
  held = halfway.next().second;
  EXPECT_EQ(started(), 3);
  while (halfway.next().first) {
  }
}

TEST(TextureCache, PreparesWhatAFrameLacks) {
  TextureCache<Bitmap> cache(200);
  const auto old = std::make_shared<Counted>(true), former = std::make_shared<Counted>(true);
  const auto text = std::make_shared<Counted>(false);
  std::vector<std::shared_ptr<Counted>> fresh;
  for (int i = 0; i < 6; ++i) fresh.push_back(std::make_shared<Counted>(true));
  // "old" and "former" fill the budget of 200 before the frame that matters.
  cache.prepare({old}, std::identity());
  cache.endFrame();
  cache.prepare({former}, std::identity());
  cache.endFrame();

  // fresh[0] stands twice, to show that it is rendered once.
  std::vector<ImagePtr> frame{fresh[0], old, text, fresh[0]};
  frame.insert(frame.end(), fresh.begin() + 1, fresh.end());
  cache.prepare(frame, std::identity());
  int making = 0;
  // The function runs just for a texture that is not there yet, so a count of zero means that
  // prepare made them all.
  for (const ImagePtr& image : frame) cache.get(image, [&](Bitmap bitmap) { return ++making, bitmap; });
  EXPECT_EQ(making, 0);
  EXPECT_EQ(old->renders, 1);
  EXPECT_EQ(text->thread, std::this_thread::get_id());
  for (const auto& image : fresh) EXPECT_EQ(image->renders, 1);
  cache.endFrame();
  // Six fresh ones, "old" and "text" make eight. "former" is not in the frame and had to go, while
  // the rest stay although they exceed the budget.
  EXPECT_EQ(cache.bytes(), 8 * 100U);

  struct Failing : Image {
    Bitmap render() const override { throw std::runtime_error("no pixels"); }
    bool rendersOnAnyThread() const override { return true; }
  };
  // An exception that leaves a thread's function ends the program, so one thrown while rendering
  // has to be carried over to the caller of prepare.
  EXPECT_THROW(cache.prepare({std::make_shared<Failing>(), std::make_shared<Counted>(true)}, std::identity()),
               std::runtime_error);
}

TEST(Text, EveryScriptWrapsAndHasItsGlyphs) {
  const TextDefinition style{.box = {0, 0, 110, 150}, .size = 18, .align = TextDefinition::Align::Start};
  for (const auto& [language, text] : {std::pair{"arabic", "ابحث عن المفتاح ثم افتح الباب"},
                                       {"japanese", "鍵を見つけてドアを開けてください"},
                                       {"korean", "열쇠를 찾아서 문을 여세요"},
                                       {"Chinesetraditional", "找到鑰匙並打開這扇門"},
                                       {"greek", "Βρες το κλειδί της πόρτας"},
                                       {"vietnamese", "Tìm chìa khóa để mở cửa"}}) {
    const TextMetrics metrics = measureText(text, style, language);
    EXPECT_TRUE(metrics.lines > 1 && !metrics.overflows && metrics.missingGlyphs == 0) << language;
  }
  // Start is the right-hand side for Arabic, so a short word begins beyond the middle of the 110
  // wide box.
  EXPECT_GT(measureText("باب", style, "arabic").ink.x, 55);
  // A private-use character, for which no font here has a glyph.
  EXPECT_EQ(measureText("\U000F0123", style, "english").missingGlyphs, 1);
}

TEST(Text, JapaneseAndChineseLinesAreEvenedButOtherLanguagesFillTheirBox) {
  const TextDefinition style{.box = {0, 0, 200, 80}, .size = 20};
  const TextMetrics chinese = measureText("点一下凳子，就能看得更清楚一些。", style, "Chinesesimplified");
  EXPECT_EQ(chinese.lines, 2);
  // The width is the one that the lines were wrapped to. It shrinks below the box's 200 when they
  // are evened, yet the ink stays centred on 100.
  EXPECT_LT(chinese.width, 170);
  EXPECT_NEAR(chinese.ink.centre().x, 100, 3);
  // Japanese lines are evened only as far as its phrases allow.
  const TextMetrics japanese = measureText("スツールをタップすると、近くで見られます。", style, "japanese");
  EXPECT_EQ(japanese.lines, 3);
  EXPECT_LT(japanese.width, 190);
  EXPECT_EQ(measureText("Tap the stool to look at it more closely.", style, "english").width, 200);
}

// Japanese breaks between phrases, never inside a word written in kana, at whatever width; Chinese between any two
// characters.
TEST(Text, JapaneseLinesBreakBetweenPhrasesAndChineseBetweenCharacters) {
  const std::string japanese = "本の絵が番号の順に並ぶまで、輪をタップしてください。";
  // Hiragana, U+3040 to U+309F, is E3 81 80 to E3 82 9F in UTF-8.
  const auto startsInKana = [](const std::string& line) {
    // Bytes past the end read as 0, so an empty or short line counts as not starting in kana.
    const auto byte = [&](std::size_t i) { return i < line.size() ? static_cast<unsigned char>(line[i]) : 0; };
    return byte(0) == 0xE3 && (byte(1) == 0x81 || (byte(1) == 0x82 && byte(2) <= 0x9F));
  };
  for (const double width : {90.0, 120.0, 150.0, 180.0, 240.0}) {
    const TextDefinition style{.box = {0, 0, width, 200}, .size = 20};
    const std::vector<std::string> lines = wrapText(japanese, style, "japanese");
    EXPECT_GT(lines.size(), 1U) << width;
    for (std::size_t i = 1; i < lines.size(); ++i) {
      // A line that starts in kana has been cut off from the word before it, unless a comma ended
      // the line above.
      EXPECT_FALSE(startsInKana(lines[i]) && !lines[i - 1].ends_with("、"))
          << width << ": " << lines[i - 1] << " / " << lines[i];
    }
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
      return line.find("並ぶまで") != std::string::npos;
    })) << width;
  }
  const TextDefinition narrow{.box = {0, 0, 70, 200}, .size = 20};
  // Three characters of size 20 fit into 70, and each takes three bytes in UTF-8.
  EXPECT_EQ(wrapText("按线索纸条上的顺序把水果调好", narrow, "Chinesesimplified").front().size(), 3 * 3U);
}

// A single word cannot wrap, so it gets smaller. The shrinking stops at 13, and what still does
// not fit is reported as overflowing.
TEST(Text, ShrinksToFitAndReportsWhatCannot) {
  const TextDefinition style{.box = {0, 0, 120, 30}, .size = 24};
  const TextMetrics shrunk = measureText("Einstellungen", style, "german");
  EXPECT_TRUE(shrunk.size < 24 && shrunk.lines == 1 && !shrunk.overflows);
  const TextMetrics tooLong = measureText("Far too many words for so small a box to hold them", style, "english");
  EXPECT_TRUE(tooLong.size == 13 && tooLong.overflows);
}

}  // namespace
}  // namespace quorrel
