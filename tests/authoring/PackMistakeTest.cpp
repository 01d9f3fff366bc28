/*
 * Packs copies of the sample level that each carry a slip an author could make, and checks that
 * the refusal has the right words and points at the right line. A row of the table flows through
 * `expectRefused`, which edits the copy, packs it and compares the first line of the error with
 * the place of the slip in the edited text. Two smaller fixtures cover a spelling that must pack,
 * and a repeated pack of one document that has gone bad in between. The edits quote the sample
 * literally, so a change to the sample's text can require a change here.
 */
#include <gmock/gmock.h>

#include "authoring/SampleCopy.h"
#include "pack/Content.h"

namespace quorrel {
namespace {

// A mistake that a new author made in a copy of the sample, what pack must say of it, and the text of the line that
// its first line must name.
struct Mistake {
  // Becomes the last part of the test's name, so it must be unique in the table, not empty, and
  // made of letters and digits.
  std::string name;
  // Applied in order, each to the first place where its text stands, so a later edit sees what an
  // earlier one wrote. A text that is not found fails the test.
  Edits edits;
  // `says` may stand anywhere in the message. `line` is looked up in the edited copy and its first
  // occurrence counts, so it must be long enough to miss earlier lookalikes: `{name: knob, at:
  // [380` finds the second knob, where `{name: knob` would stop at the one at 300.
  std::string says, line;
};

class PackMistake : public testing::TestWithParam<Mistake>, public SampleCopy {};

TEST_P(PackMistake, IsNamedAtItsOwnLine) {
  expectRefused(GetParam().edits, GetParam().says, GetParam().line);
}

// Edits replace this line with itself and a further node, which so lands right after the table in
// the same list; the six spaces and the final newline keep the YAML in shape. It must stay above
// the table of mistakes, whose rows copy it while they are initialised.
const std::string kTable = "      - {part: furniture/table, at: [130, 390]}\n";

// Quote marks in `says` are matched as written, and some messages put the key in double quotes,
// others in single ones. The last two rows expect the refusal where `lamp_lit1` is read, at
// `hidden:`, even when the attic's `steps` set it.
const Mistake kMistakes[] = {
    {"AMisspeltKeyOfAUse", {{"on: door, sets: key_hit1,", "on: door, set: key_hit1,"}}, "unknown key \"set\"", "set:"},
    {"AMisspeltKeyOfAView",
     {{"    index: 1\n", "    index: 1\n    hiden: paper_taken1\n"}},
     "unknown key 'hiden'",
     "hiden:"},
    // It leaves a name missing elsewhere, which is not where the mistake lies: the row of hints that points at the
    // pick-up.
    {"AMisspeltOfferOfAProp",
     {{"flag: open1, states: 20, offers: 1}", "flag: open1, states: 20, offer: 1}"}},
     "unknown key \"offer\"",
     "offer: 1"},
    // Each before what it leaves missing: the prop that a close-up draws, the room's nodes, a row of hints, the drawing
    // that a note or a clue takes from its lock, a skip's mark.
    {"AMisspeltCameraOfACloseUp", {{"    camera: door\n", "    camra: door\n"}}, "unknown key 'camra'", "camra:"},
    {"AMisspeltBackOfACloseUp",
     {{"  zoom3:\n    back: main1\n", "  zoom3:\n    bakc: main1\n"}},
     "unknown key 'bakc'",
     "bakc:"},
    {"AMisspeltSceneOfARoom", {{"  main1:\n    scene:\n", "  main1:\n    scen:\n"}}, "unknown key 'scen'", "scen:"},
    // At the key, above the map that it holds.
    {"AMisspeltObjectsOfAView",
     {{"    index: 3\n    objects:\n", "    index: 3\n    objets:\n"}},
     "unknown key 'objets'",
     "objets:"},
    {"AMisspeltTable", {{"needs:\n", "need:\n"}}, "unknown key 'need'", "need:\n"},
    {"AMisspeltIdOfASceneNode",
     {{"{part: containers/door, id: door,", "{part: containers/door, di: door,"}},
     "unknown key 'di'",
     "di: door"},
    {"AMisspeltWhenOfASceneNode",
     {{kTable, kTable + "      - {part: furniture/table, at: [330, 390],\n         wen: paper_taken1}\n"}},
     "unknown key 'wen'",
     "wen: paper"},
    {"AMisspeltPartOfALockThatANoteDraws",
     {{"lock: {kind: CodeLock, part: locks/wheels,", "lock: {kind: CodeLock, prt: locks/wheels,"}},
     "unknown key 'prt'",
     "prt: locks"},
    {"AMisspeltFacesOfALockThatAClueDraws", {{"faces: [star", "face: [star"}}, "unknown key 'face'", "face: [star"},
    {"AMisspeltMarkOfASkip", {{"skip: {mark: skipee", "skip: {makr: skipee"}}, "unknown key \"makr\"", "makr:"},
    {"TwoNodesWithOneId",
     {{kTable, kTable + "      - {part: containers/box, id: box, at: [500, 300]}\n"}},
     "a second node with the id 'box' in the scene of main1",
     "id: box, at: [130"},
    {"ANodeNamedLikeAnObjectOfItsView",
     {{kTable, kTable + "      - {part: furniture/table, id: knob, at: [330, 390]}\n"},
      {"    hints: [scan]\n",
       "    objects:\n      knob: {at: [420, 200], svg: '<circle r=\"30\" fill=\"#caa\"/>', click: sound tik}\n"
       "    hints: [scan]\n"}},
     "the node 'knob' is named like an object of main1",
     "id: knob"},
    // Drawn on the table's top, apart from the box that the node is.
    {"ANodeNamedLikeAnObjectDrawnOnAnotherProp",
     {{"    hints: [scan]\n",
       "    objects:\n      box: {on: dresser.top, svg: '<circle r=\"20\" fill=\"#caa\"/>', click: sound tik}\n"
       "    hints: [scan]\n"}},
     "the node 'box' is named like an object of main1, which is drawn on dresser.top, apart from it",
     "id: box"},
    // In one group, so that no path tells them apart; in two groups, `left.knob` and `right.knob` would.
    {"TwoNodesWithOneNameInAView",
     {{kTable, kTable + "      - {name: knobs, children: [{name: knob, at: [300, 300], area: [-25, -25, 50, 50]},\n"
                        "          {name: knob, at: [380, 300], area: [-25, -25, 50, 50]}]}\n"}},
     "a second node with the name 'knobs.knob' in main1",
     "{name: knob, at: [380"},
    {"AMisspeltKeyOfAnItem", {{"flag: paper_taken1,", "flg: paper_taken1,"}}, "unknown key 'flg'", "flg:"},
    {"AConditionOfABlockObject",
     {{"      A: {kind: RevealAnimation, prop: dresser, done: puzzlesolved1, delay: 400, states: 22, offers: 2,\n"
       "          steps: {2: sound drawsmall}}",
       "      A:\n        kind: RevealAnimation\n        prop: dresser\n        done: puzzlesolvd1\n        states: "
       "22\n"
       "        offers: 2"}},
     "unknown flag \"puzzlesolvd1\"",
     "done: puzzlesolvd1"},
    {"AConditionOfASceneNode",
     {{kTable, kTable + "      - {part: furniture/table, at: [330, 390],\n         when: not papr_taken1}\n"}},
     "unknown flag \"papr_taken1\"",
     "when: not papr"},
    {"AConditionOfAnObjectsNode",
     {{"flag: open1, states: 20, offers: 1}", "flag: open1, states: 20, offers: 1,\n           when: papr_taken1}"}},
     "unknown flag \"papr_taken1\"",
     "when: papr"},
    {"AnOfferOfNoItem",
     {{"flag: open1, states: 20, offers: 1}", "flag: open1, states: 20, offers: 7}"}},
     "there is no item 7",
     "offers: 7"},
    {"AnSvgAttributeWithoutQuotes",
     {{kTable, kTable + "      - {svg: '<circle r=9/>', at: [200, 200]}\n"}},
     "an svg string is XML: put each attribute's value in double quotes",
     "svg: '<circle r=9"},
    {"ACommaInATextBetweenBraces",
     {{"{text: Set the lock like this.,", "{text: Set the lock, like this.,"}},
     "'like this.' has no value: a comma ends a text",
     "Set the lock, like"},
    {"AKeyWithNoValue", {{"    index: 3\n", "    index: 3\n    passed:\n"}}, "'passed' has no value", "passed:"},
    {"ACloseUpWithNoBack",
     {{"  zoom3:\n    back: main1\n", "  zoom3:\n"}},
     "the view 'zoom3' has a camera but no `back`",
     "camera: door"},
    {"AnItemThatNothingGives",
     {{"  2: {name: key,", "  3: {name: coin, flag: coin_taken1, part: items/key}\n  2: {name: key,"},
      {"uses:\n", "uses:\n  - {item: 3, view: zoom3, on: door, sets: key_hit1}\n"}},
     "item 3 is needed here, but nothing gives it",
     "item: 3"},
    {"AFlagThatNothingSets",
     {{"puzzlesolved1]", "puzzlesolved1, lamp_lit1]"}, {"    hidden: paper_taken1\n", "    hidden: lamp_lit1\n"}},
     "'lamp_lit1' is read here, but nothing sets it",
     "hidden: lamp_lit1"},
    {"AFlagSetOnlyWhereNoPlayerGoes",
     {{"puzzlesolved1]", "puzzlesolved1, lamp_lit1]"},
      {"    hidden: paper_taken1\n", "    hidden: lamp_lit1\n"},
      {"  # After the shell",
       "  attic:\n    scene: [{part: shells/room}]\n    steps: set lamp_lit1\n\n  # After the shell"}},
     "only the view 'attic' sets it, and no way leads there",
     "hidden: lamp_lit1"},
};

// Gives names such as `Sample/PackMistake.IsNamedAtItsOwnLine/AMisspeltTable`. By default they
// would end in the row's index, which shifts when a row is inserted.
INSTANTIATE_TEST_SUITE_P(Sample, PackMistake, testing::ValuesIn(kMistakes),
                         [](const testing::TestParamInfo<Mistake>& info) { return info.param.name; });

class Packing : public testing::Test, public SampleCopy {};

// As docs/drawing.md writes it.
TEST_F(Packing, AnSvgStringTakesAQuotedTextWithItsQuotesTwice) {
  // Within a single-quoted YAML string two quotes stand for one, so the attribute reads
  // `fill="{lit('#6b4226')}"`. A lone quote would end the string right after `lit(`.
  change({{kTable, kTable + "      - {svg: '<rect x=\"-9\" y=\"-9\" width=\"18\" height=\"18\" "
                            "fill=\"{lit(''#6b4226'')}\"/>', at: [200, 200]}\n"}});
  EXPECT_NO_THROW(pack());
}

// Goes through `packContent` instead of the base's `pack`, because the test is about the file that
// a pack leaves in the build folder.
class Repacking : public testing::Test, public SampleCopy {
 protected:
  // A build folder of its own, which shares the build's baked pictures and sounds.
  Repacking() {
    // `project` belongs to the base class and names the real build, while `build` is the scratch
    // folder. The links must exist before the first pack, which would otherwise find neither
    // folder there.
    for (const char* shared : {"pack-cache", "sounds"}) {
      std::filesystem::create_directory_symlink(project.build / shared, build / shared);
    }
  }

  // A document that does not pack is expected to give false here, where the base's `pack` throws.
  bool packAgain() { return pack::packContent(own, {file()}); }

  // Must be declared before `own`, which takes its path: members are initialised in the order of
  // declaration.
  ScratchFolder build;
  const pack::Project own{kSource, build.path()};
};

TEST_F(Repacking, ADocumentThatNoLongerPacksLeavesNoFileBehind) {
  // With no edits this is the plain sample, apart from the path of the common level, which is made
  // absolute so that it holds from the scratch folder.
  change({});
  ASSERT_TRUE(packAgain());
  const std::filesystem::path packed = own.build / "fixtures" / levelFileName(kLevel);
  // Shows that the path is the right one. Without this, the last check would also pass for a file
  // that was never written there.
  ASSERT_TRUE(std::filesystem::exists(packed));
  // Starts from the sample again and overwrites the same document, so the second pack concerns the
  // level whose file now exists.
  change({{"on: door, sets: key_hit1,", "on: door, set: key_hit1,"}});
  EXPECT_FALSE(packAgain());
  EXPECT_FALSE(std::filesystem::exists(packed));
}

}  // namespace
}  // namespace quorrel
