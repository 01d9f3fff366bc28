/*
 * Packs small YAML documents against the fixture's scratch kit and examines the outcome. Some
 * tests load the packed bytes back and look at classes, poses and pictures, or count how many
 * pictures had to be baked. Others call packContent on the whole project and watch which output
 * files are written, kept or removed. A test may pack several times in one project, and then the
 * order of the steps is part of what it checks, since later packs build on what earlier ones left.
 */
#include "pack/Content.h"
#include "pack/ScratchProject.h"

namespace quorrel::pack {

using Panel = ScratchProject;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Panel, AMistakeIsReportedWithItsFileLineAndWord) {
  write("art/faulty.svg", "<svg>\n<g>\n<rect width='{widht}'/></g></svg>");
  write("panels/shared/base.yaml", "\nclasses: {B: [{part: blok}]}");
  const std::pair<const char*, const char*> cases[] = {
      {"classes:\n  A:\n    - {part: faulty}", "faulty.svg:3: unknown name 'widht'"},
      {"classes:\n  A:\n    - {part: faulty}", "test.yaml:3: placed here"},
      {"classes:\n  A: {part: block, hight: 3}", "test.yaml:2: unknown key 'hight'"},
      {"classes:\n  A:\n    part: chest\n    with: {top: []}", "test.yaml:4: the part has no slot 'top'"},
      {"classes:\n  A: {class: A}", "test.yaml:2: the class 'A' contains itself"},
      {"include: [shared/base.yaml]", "base.yaml:2: unknown part 'blok'"},
      {"include: [test.yaml]", "test.yaml:1: a document includes itself"},
      {"\n\nsounds: {tap: clik}", "test.yaml:3: unknown sound recipe 'clik'"},
      {"classes:\n  A: {literal: Deutsch, box: [90, 20], language: deutsch}",
       "test.yaml:2: unknown language 'deutsch'"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { packPanel(each.first); }, ThrowsMessage<PackError>(HasSubstr(each.second)));
  }
}

// Classes are merged key by key: the 3 states from the anchor replace the included 2, while the
// area that the outer document does not mention survives.
TEST_F(Panel, TheIncludingDocumentWinsAndNullRemoves) {
  write("panels/shared/base.yaml", "classes: {A: {name: a, area: [0, 0, 5, 5], states: 2}, B: []}");
  const auto file =
      packPanel("include: [shared/base.yaml]\nx-three: &three {states: 3}\nclasses: {A: {<<: *three}, B: null}");
  EXPECT_EQ(file->findClass("A")->states, 3);
  EXPECT_EQ(file->findClass("A")->area, (Rect{0, 0, 5, 5}));
  EXPECT_FALSE(file->findClass("B"));
}

// Scale and flip go into the picture and leave the pose at scale 1, so the chest's box of 100 by
// 60 becomes 200 by 120. The lid's last key must be converted likewise: x=10 doubles and is
// mirrored to -20, and the rotation of 30 turns into -30.
TEST_F(Panel, StillTransformsAreBakedAndMovementIsInStageUnits) {
  const auto file =
      packPanel("classes: {A: [{part: chest, name: chest, states: 11, at: [200, 100], scale: 2, flip: true}]}");
  const ClipDefinition& chest = *named(*file->findClass("A"), "chest");
  EXPECT_EQ(std::tuple(chest.pose.x, chest.pose.y, chest.pose.scaleX), std::tuple(200, 100, 1));
  EXPECT_EQ(chest.area, (Rect{-100, -60, 200, 120}));
  EXPECT_EQ(chest.picture->rect, chest.area);
  const Keyframe& open = named(chest, "lid")->keys.back();
  EXPECT_EQ(std::tuple(open.state, open.pose.x, open.pose.rotation), std::tuple(11, -20, -30));
}

TEST_F(Panel, AClipThatGrowsAsItPlaysIsBakedAsFinelyAsItIsShownAtItsLargest) {
  const auto file = packPanel(
      "classes: {A: [{part: block, name: still}, {part: block, name: grows, states: 10, keys: '1: ; 10: scale=3'},"
      " {part: block, name: huge, w: 700, states: 10, keys: '1: ; 10: scale=8'}]}");
  // Pixels per unit of the first picture found at or below the named clip. It gives 0 when there
  // is none, which the ASSERT below rules out for the clip that the others are measured against.
  const auto pixels = [&](const std::string& name) {
    for (const ClipDefinition* clip : allClips(*named(*file->findClass("A"), name))) {
      if (clip->picture) return file->picture(clip->picture->file)->pixelSize().first / clip->picture->rect.w;
    }
    return 0.0;
  };
  ASSERT_GT(pixels("still"), 0);
  EXPECT_DOUBLE_EQ(pixels("grows"), 3 * pixels("still"));
  // No finer than a picture may be large.
  EXPECT_LE(pixels("huge") * 700, 4096);
  // The block is 700 wide and grows eightfold, so the limit bites, yet it must still be finer than
  // a clip that never grows.
  EXPECT_GT(pixels("huge"), 2 * pixels("still"));
}

// The named block spans -20 to 20. At 100 the last block spans 80 to 120 and can be drawn together
// with the wide one beneath; at 10 it spans -10 to 30 and has to stay on top, which costs a second
// child.
TEST_F(Panel, StillThingsSinkUnlessTheyOverlapWhatMoves) {
  const auto layers = [&](int x) {
    return packPanel("classes: {A: [{part: block, w: 400}, {part: block, name: a}, {part: block, at: [" +
                     std::to_string(x) + ", 0]}]}")
        ->findClass("A")
        ->children.size();
  };
  EXPECT_EQ(layers(100), 1);
  EXPECT_EQ(layers(10), 2);
}

// The 24 tiles lie at fractions of a unit and still share one picture, so the first pack bakes
// two: the tile and the wider block. The second pack only has the changed block left to do.
TEST_F(Panel, EqualPicturesAreBakedOnceAndOnlyChangedOnesAgain) {
  const std::string tiles = "classes:\n  A: [{repeat: 24, part: block, name: 't{i}', at: ['{i*41.37}', 9]}]\n";
  packPanel(tiles + "  B: {part: block, w: 50}");
  EXPECT_EQ(baked, 2);
  packPanel(tiles + "  B: {part: block, w: 60}");
  EXPECT_EQ(baked, 1);
}

TEST_F(Panel, ADocumentIsPackedAgainOnlyWhenSomethingThatItUsesChanges) {
  write("panels/test.yaml", "classes: {A: {part: block}}");
  const Path output = project.build / "content/test.lvx";
  ASSERT_TRUE(packContent(project, {}));
  const auto first = readFile(output);

  // The marker shows whether the file gets written again: it survives a change to the chest, which
  // this document does not use, and gives way once a catalogue appears.
  writeFile(output, "untouched");
  write("art/chest.svg", "<svg/>");
  packContent(project, {});
  EXPECT_EQ(readFile(output), "untouched");

  write("po/fr.po", "");
  packContent(project, {});
  EXPECT_EQ(readFile(output), first);

  // A new drawing beside the panels takes the place of the kit's block, so a file that did not
  // exist at the last pack can also make the output stale.
  write("panels/art/block.svg", "<svg><circle r='9'/></svg>");
  packContent(project, {});
  EXPECT_NE(readFile(output), first);
}

// Only a pack of the whole project clears away outputs without a source. The document from the
// scratch folder was packed by explicit path into fixtures, and must outlive that clearing.
TEST_F(Panel, ADocumentThatIsGoneTakesItsPackedFileAlong) {
  const Path kept = write("panels/kept.yaml", "classes: {A: {part: block}}");
  const Path gone = write("panels/gone.yaml", "classes: {A: {part: block}}");
  const Path byHand = write("scratch/hand.yaml", "classes: {A: {part: block}}");
  ASSERT_TRUE(packContent(project, {}));
  ASSERT_TRUE(packContent(project, {byHand}));
  std::filesystem::remove(gone);

  // Packing some documents alone leaves the others' files as they are.
  ASSERT_TRUE(packContent(project, {kept}));
  EXPECT_TRUE(std::filesystem::exists(project.build / "content/gone.lvx"));

  ASSERT_TRUE(packContent(project, {}));
  EXPECT_FALSE(std::filesystem::exists(project.build / "content/gone.lvx"));
  EXPECT_TRUE(std::filesystem::exists(project.build / "content/kept.lvx"));
  EXPECT_TRUE(std::filesystem::exists(project.build / "fixtures/hand.lvx"));
}

// The context "test" matches the document's file name, so its entry beats the general one for
// "key". The fuzzy "door" falls back to the source text.
TEST_F(Panel, AFilesOwnTranslationWinsAndAFuzzyOneIsLeftOut) {
  write("po/de.po", R"(msgid "key"
msgstr "Taste"

msgctxt "test"
msgid "key"
msgstr "Schl"
"üssel"

#, fuzzy
msgid "door"
msgstr "Tor"

msgid "lamp"
msgstr "Lampe"
)");
  const auto file = packPanel("texts: [key, door]\nclasses: {A: [{text: lamp}]}");
  EXPECT_EQ(file->text("key", "german"), "Schlüssel");
  EXPECT_EQ(file->text("door", "german"), "door");
  EXPECT_EQ(file->text("lamp", "german"), "Lampe");
}

}  // namespace quorrel::pack
