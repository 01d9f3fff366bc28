/*
 * Checks how a level's YAML becomes drawn views, rules and a packed file, and that mistakes in it
 * are traced to their line. Many tests share one small level: the fixture's view draws one of its
 * views with LevelArt and slices it into a tree of clips, which named searches. Others parse a
 * level of their own, or pack the sample level with faulty lines added. A close-up names a prop of
 * the room by its camera and binds objects to it, so what it declares also shows in the room,
 * there as a copy whose name starts with a tilde.
 */
#include <nlohmann/json.hpp>

#include "pack/Camera.h"
#include "pack/LevelRules.h"
#include "pack/ScratchProject.h"

namespace quorrel::pack {

namespace {

// The tests lean on these places and bindings. The coin and the shelf share a centre, so their
// hotspots overlap; the chest without an id is scenery; the trunk is bound by two close-ups, of
// which only zoom6 offers an item; and the crate offers its item only in its second stage.
constexpr const char* kLevel = R"(
items: {1: {name: brick, part: block}}
views:
  main1:
    scene:
      - {part: block, id: coin, w: 10, h: 10, at: [100, 100]}
      - {part: block, id: shelf, w: 200, h: 100, at: [100, 100]}
      - {part: chest, id: chest, at: [400, 300]}
      - {part: chest, at: [650, 60]}
      - {part: block, name: lamp, at: [650, 400]}
      - {part: chest, id: crate, at: [250, 400]}
      - {part: chest, id: trunk, at: [550, 400]}
  zoom1:
    back: main1
    camera: chest
    objects:
      box: {prop: chest, states: 20, offers: 1}
  zoom2: {back: main1, camera: coin}
  zoom3: {back: main1, camera: shelf}
  zoom4:
    back: main1
    camera: crate
    objects:
      crate: {prop: crate, states: 20, stages: [{done: true, to: 10}, {done: true, offers: 1}]}
  zoom5: {back: main1, camera: trunk, objects: {heavy: {prop: trunk, states: 20}}}
  zoom6: {back: main1, camera: trunk, objects: {opened: {prop: trunk, states: 20, offers: 1}}}
  guide:
    over: true
    scene: [{part: block, at: [770, 100]}]
)";

class World : public ScratchProject {
 protected:
  // Writes and draws the level afresh on each call. The document and the bakery end with the call,
  // and the tests keep only the returned clip.
  ClipDefinition view(const std::string& name) {
    Document document(project, write("levels/one/level.yaml", kLevel));
    Bakery bakery(project.build);
    return slice(LevelArt(document).view(document.doc["views"][name]), bakery);
  }
  // Packs the sample level with these lines added, and expects a mistake that matches the pattern.
  void expectMistake(const std::string& lines, const std::string& pattern) {
    // The root moves to the source tree, while baking still goes to the scratch project's build
    // folder. googletest makes a new fixture for each test, so this does not reach the next one.
    project.root = QUORREL_SOURCE_DIR;
    std::filesystem::create_directories(project.build);
    // A test may call this twice, and creating a link that already exists would throw.
    if (!std::filesystem::exists(project.build / "sounds")) {
      std::filesystem::create_directory_symlink(Path(QUORREL_CONTENT_DIR) / "../sounds", project.build / "sounds");
    }
    writeFile(folder / "level.yaml", "include: [" QUORREL_SOURCE_DIR "/tests/fixtures/sample/level.yaml]\n" + lines);
    EXPECT_THAT(
        [&] {
          // All three steps stand inside the lambda, since a mistake may come to light in making
          // the package, in baking it or in writing its bytes.
          Package package(project, folder / "level.yaml");
          package.bake();
          package.bytes();
        },
        testing::ThrowsMessage<PackError>(testing::ContainsRegex(pattern)));
  }
};

}  // namespace

TEST_F(World, AnObjectIsLiveInItsOwnViewAndACopyElsewhere) {
  const ClipDefinition closeUp = view("zoom1"), room = view("main1");
  ASSERT_TRUE(named(closeUp, "box") && named(closeUp, "pt1") && named(room, "~box"));
  EXPECT_EQ(named(closeUp, "box")->tag, "zoom1/box");
  // The copy bears the tag of the close-up's object, the view's name and then the object's, which
  // ties the two together under different names.
  EXPECT_EQ(named(room, "~box")->tag, "zoom1/box");
  EXPECT_EQ(named(room, "~box")->states, 20);
  EXPECT_TRUE(named(room, "~pt1") && named(room, "lamp"));
  EXPECT_FALSE(named(room, "pt1"));
  EXPECT_FALSE(named(room, "lid")) << "the second chest is scenery";
  EXPECT_FALSE(named(closeUp, "~lamp")) << "it lies outside the close-up";
}

TEST_F(World, APropBoundTwiceIsCopiedByTheCloseUpThatOffersItsItem) {
  const ClipDefinition room = view("main1");
  ASSERT_TRUE(named(room, "~opened"));
  // Both zoom5 and zoom6 bind the trunk. The copy is of zoom6's object, though zoom5 comes first,
  // because that one offers an item.
  EXPECT_EQ(named(room, "~opened")->tag, "zoom6/opened");
}

TEST_F(World, ALaterStageOffersItsItemToo) {
  // The crate's first stage offers nothing, so looking at that stage alone would miss the item.
  EXPECT_TRUE(named(view("zoom4"), "pt1"));
}

TEST_F(World, ACameraCentresItsPropButStaysWithinTheRoom) {
  const ClipDefinition centred = view("zoom1");
  // named gives a pointer into the tree, so the clip must be held in a variable for as long as the
  // reference is used.
  const ClipDefinition& box = *named(centred, "box");
  EXPECT_EQ((Point{box.pose.x, box.pose.y}), kViewRect.centre());
  EXPECT_GT(box.area->w, 500);
  // The shelf is 200 wide about x = 100, so its left side is at 0, and a camera centred on it with
  // any margin would look past the room.
  EXPECT_EQ(view("zoom3").picture->rect.x, 0) << "the shelf stands against the room's edge";
}

TEST_F(World, AViewOverTheOthersReachesOverTheStrip) {
  const ClipDefinition guide = view("guide");
  ASSERT_TRUE(guide.picture);
  EXPECT_GT(guide.picture->rect.right(), kViewRect.right());
}

TEST_F(World, HotspotsAreFingerSizedAndTheSmallerWins) {
  const ClipDefinition room = view("main1");
  EXPECT_TRUE(named(*named(room, "~box"), "zoom1"));
  // The coin is only 10 x 10, yet its hotspot is widened to 40 x 40 about its centre.
  EXPECT_EQ(named(room, "zoom2")->area, (Rect{-20, -20, 40, 40}));
  // This compares addresses, which has a meaning only because both clips lie in one list of
  // children. The coin stands before the shelf in the level, so its later place comes from its
  // size and not from the order written.
  EXPECT_GT(named(room, "zoom2"), named(room, "zoom3")) << "later among the same children";
  EXPECT_FALSE(named(view("zoom3"), "zoom2"));
}

// A board scaled down in its close-up, drawn solved elsewhere: at its own size, at the size its copy asks, or fitted.
TEST_F(World, ASolvedCopyKeepsItsBoardsSizeUnlessItGivesOne) {
  Document document(project, write("levels/one/level.yaml", R"(
views:
  main1: {scene: [{part: chest, id: chest, at: [400, 300]}]}
  zoom1:
    back: main1
    camera: chest
    objects: {board: {part: block, w: 200, h: 200, at: [400, 240], scale: 0.25}}
  iner1: {scene: [{solved: zoom1.board, at: [300, 200]}]}
  iner2: {scene: [{solved: zoom1.board, at: [300, 200], scale: 0.5}]}
  iner3: {scene: [{solved: zoom1.board, at: [300, 200], fit: [120, 120]}]}
)"));
  Bakery bakery(project.build);
  // The width as drawn, the picture's own times the clip's scale. A missing board or picture gives
  // 0, so the expectation fails instead of the test crashing.
  const auto width = [&](const char* name) {
    const ClipDefinition drawn = slice(LevelArt(document).view(document.doc["views"][name]), bakery);
    const ClipDefinition* board = named(drawn, "~board");
    return board && board->picture ? board->picture->rect.w * board->pose.scaleX : 0.0;
  };
  // The board is 200 wide at scale 0.25, so 50. The second copy's scale of 0.5 replaces the
  // board's and gives 100, where multiplying the two would give 25. The third is fitted into 120.
  EXPECT_NEAR(width("iner1"), 50, 3);
  EXPECT_NEAR(width("iner2"), 100, 3);
  EXPECT_NEAR(width("iner3"), 120, 3);
}

TEST_F(World, AClueCannotShowTheAnswerOfALockWithoutFaces) {
  Document document(project, write("levels/one/level.yaml", R"(
views:
  main1:
    scene:
      - {part: chest, id: chest, at: [400, 300]}
      - {part: block, clue: zoom1.lock, at: [100, 100]}
  zoom1:
    back: main1
    camera: chest
    objects:
      lock: {kind: CodeLock, part: block, on: chest, answer: [2, 3]}
)"));
  EXPECT_THAT([&] { LevelArt(document).view(document.doc["views"]["main1"]); },
              testing::ThrowsMessage<PackError>(testing::ContainsRegex("level.yaml:6: .*faces")));
}

TEST_F(World, AMistakeThatTheRuntimeFindsIsTracedToItsLine) {
  expectMistake(R"(views:
  zoom1:
    objects:
      box:
        flag: opne1
)",
                "level.yaml:6: .*opne1");
}

TEST_F(World, AnItemsOtherPictureNeedsItsCondition) {
  expectMistake("items: {2: {becomes: {part: items/coin}}}\n", "level.yaml:2: .*needs \"if\"");
  expectMistake("items:\n  2:\n    becomes: {if: kye_hit1, style: modern}\n", "level.yaml:4: .*kye_hit1");
}

// A clue is drawn from its lock's answer, so a clue of something that has none would show the part's own example.
TEST_F(World, AClueOfWhatHasNoAnswerIsAMistake) {
  expectMistake(R"(views:
  iner1:
    scene: [{part: clues/paper, clue: zoom2.A}]
)",
                "level.yaml:4: .*'zoom2.A' has no answer");
}

// The pages name a prop by the kit's noun for its part, or by the one that the scene or the object gives it; a
// close-up by what its camera looks at, a prop or the named part under its box. A part without a noun names nothing.
TEST_F(World, PropsAreNamedByTheirPartsNounsUnlessTheLevelGivesAnother) {
  write("art/nouns.yaml", "chest: Chest\nblock: Block");
  Document document(project, write("levels/one/level.yaml", R"(
views:
  main1:
    scene:
      - {part: chest, id: trunk, at: [300, 300]}
      - {part: chest, id: crate, noun: Crate, at: [550, 300]}
      - {part: block, name: lamp, at: [650, 100]}
      - {svg: '<rect width="20" height="20"/>', id: stone, at: [100, 100]}
  zoom1:
    back: main1
    camera: {on: trunk.inside, zoom: 1}
    objects:
      lid: {prop: trunk, states: 20}
      seal: {part: block, at: [100, 100], noun: Seal}
      lamp: {states: 2}
  zoom2: {back: main1, camera: crate, objects: {bare: {prop: stone, states: 2}}}
  zoom3: {back: main1, camera: stone, noun: Gravestone}
  zoom4: {back: main1, camera: [100, 100, 200, 120]}
  zoom5: {back: main1, camera: [250, 240, 100, 80]}
)"));
  LevelArt art(document);
  const Json views = LevelRules(document.doc, art).json()["views"];
  EXPECT_EQ(views["zoom1"]["noun"], "Chest");
  // The lid takes the noun of the trunk that it binds, and the seal its own. The lamp gives
  // neither part nor noun, and gets Block from the prop of that name in the room.
  EXPECT_EQ(views["zoom1"]["nouns"], (Json{{"lid", "Chest"}, {"seal", "Seal"}, {"lamp", "Block"}}));
  // The crate is a chest by its part, but the noun given in the scene goes before the kit's.
  EXPECT_EQ(views["zoom2"]["noun"], "Crate");
  EXPECT_FALSE(views["zoom2"].contains("nouns")) << "a drawing of the level's own has no noun";
  // The view's own noun is enough, even though the stone it looks at has none.
  EXPECT_EQ(views["zoom3"]["noun"], "Gravestone");
  EXPECT_FALSE(views["zoom4"].contains("noun")) << "its box lies on no named part";
  // The box reaches from 250, 240 to 350, 320, around the trunk's place at 300, 300.
  EXPECT_EQ(views["zoom5"]["noun"], "Chest") << "its box lies on the trunk";
  EXPECT_FALSE(views["main1"].contains("noun"));
}

}  // namespace quorrel::pack
