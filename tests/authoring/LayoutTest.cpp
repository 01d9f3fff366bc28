/*
 * Checks the layout findings by planting faults in a copy of the sample level. A test edits the
 * copy's text, packs it, plays it through a Driver and lets a LayoutLog look at the screens, then
 * compares what the log found with what was planted. Other tests go the opposite way and expect no
 * finding, for the sample as it is, for an open roll and for a waived fault. The order is fixed:
 * the edits must be packed before a Driver opens the level.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "authoring/SampleCopy.h"
#include "drive/Driver.h"
#include "drive/Layout.h"
#include "drive/Script.h"

namespace quorrel {
namespace {

using testing::HasSubstr;

// A fault planted in a copy of the sample level: what is put in place of what, the moves that lead to it, and the
// finding with the object and the text of the line that it must name.
struct Plant {
  // Becomes part of the test's name, so it must be unique among the plants and hold no spaces or
  // punctuation.
  std::string name;
  Edits edits;
  // One move to a line, made after the level has been opened. Without moves it is the opening
  // screen that must show the fault.
  std::string moves;
  // The line is given as the start of its text and not as a number, because the edits shift the
  // lines below them. It is looked up in the edited copy, where a planted object such as the knob
  // first exists.
  std::string finding, object, line;
};

// The TEST_F cases share this fixture but have no parameter, so GetParam() may be called only from
// the TEST_P body and not from plant or play.
class Layout : public testing::TestWithParam<Plant>, public SampleCopy {
 protected:
  // Packs even when there are no edits, since play opens the packed result. A mistake that the
  // packer itself refuses throws here and never gets as far as a finding.
  void plant(const Edits& edits) {
    change(edits);
    pack();
  }

  // The findings of every screen on the way.
  std::set<LayoutFinding> play(const std::string& moves) {
    Driver driver({data.path(), QUORREL_CONTENT_DIR});
    LayoutLog log;
    driver.open(kLevel, Driver::Opening::New);
    // Takes in the opening screen before a move can leave it; the look after the script takes in
    // the screen on which the moves end.
    log.look(driver);
    driver.runScript(moves);
    log.look(driver);
    // The findings are a set, so one that both looks meet in the same form is listed once.
    return log.findings();
  }
};

// Traced for ControlUnderFingerSize: the edit adds a knob of radius 9, 18 across, to the opening
// view. The log must then hold a finding "small" for the object "knob", whose source ends in
// level.yaml and the number of the line that starts the knob.
TEST_P(Layout, FindsWhatWasPlanted) {
  const Plant& fault = GetParam();
  plant(fault.edits);
  const auto findings = play(fault.moves);
  // Matches on kind and object together and lets other findings pass, so a plant may cause more
  // than the one it is there for.
  const auto found = std::ranges::find_if(findings, [&](const LayoutFinding& finding) {
    return finding.finding == fault.finding && finding.object == fault.object;
  });
  std::string all;
  for (const LayoutFinding& finding : findings) all += finding.text() + "\n";
  // Has to be an ASSERT: it ends the test when nothing matched, and the lines below dereference
  // the iterator. The message lists what was found instead.
  ASSERT_NE(found, findings.end()) << all;
  // The finding must lead back to the author's YAML, not to the packed file, so the number is
  // worked out from the edited text.
  EXPECT_THAT(found->source, testing::EndsWith("level.yaml:" + std::to_string(lineOf(fault.line)))) << all;
  EXPECT_EQ(found->level, kLevel);
}

// Each fault in a view that the sample's own play meets; the sample itself has none, which the walkthroughs' test sees.
const Plant kPlants[] = {
    {"ControlUnderFingerSize",
     {{"    hints: [scan]\n",
       "    objects:\n      knob: {at: [420, 200], svg: '<circle r=\"9\" fill=\"#caa\"/>', click: "
       "sound tik}\n    hints: [scan]\n"}},
     "",
     "small",
     "knob",
     "      knob:"},
    {"ControlCoveredByAnotherObject",
     {{"    hints: [scan]\n",
       "    objects:\n      knob: {at: [420, 200], svg: '<circle r=\"30\" fill=\"#caa\"/>', click: sound tik}\n"
       "      plank: {at: [420, 200], svg: '<rect x=\"-40\" y=\"-8\" width=\"80\" height=\"16\" fill=\"#642\"/>'}\n"
       "    hints: [scan]\n"}},
     "",
     "covered",
     "knob",
     "      knob:"},
    {"ControlUnderTheBackButton",
     {{"      door: {kind: RevealAnimation",
       "      knob: {at: [440, 382], svg: '<circle r=\"30\" fill=\"#caa\"/>', click: sound tik}\n"
       "      door: {kind: RevealAnimation"}},
     "tap zoom3",
     "interface",
     "knob",
     "      knob:"},
    {"ControlUnderARoomsArrow",
     {{"    hints: [scan]\n",
       "    arrows: {right: main2}\n    objects:\n      knob: {at: [650, 290], svg: '<circle r=\"30\" "
       "fill=\"#caa\"/>', "
       "click: sound tik}\n    hints: [scan]\n"},
      {"  zoom1:\n", "  main2:\n    scene: [{part: shells/room}]\n    arrows: {left: main1}\n\n  zoom1:\n"}},
     "",
     "interface",
     "knob",
     "      knob:"},
    {"DropTargetFarSmallerThanItsProp",
     {{"view: zoom3, on: door, sets", "view: zoom3, on: door.hit, sets"}},
     "tap zoom1\ntap box\ntap box.pt1\nexamine 1\ntap closeBtn\ntap downbtn\ntap zoom2\ntap N1\ntap N3\ntap N3\n"
     "tap A.pt1\ntap downbtn\ntap zoom3",
     "drop target",
     "door",
     "      door: {kind: RevealAnimation"},
    {"CloseUpWithoutAWayBack",
     {{"    hidden: paper_taken1\n", "    hidden: paper_taken1\n    steps: hide downbtn\n"}},
     "tap zoom1",
     "way back",
     "zoom1",
     "  zoom1:"},
    {"RoomWithoutAWayOn",
     {{"  zoom1:\n", "  main2:\n    scene: [{part: shells/room}]\n    arrows: {left: main1}\n\n  zoom1:\n"}},
     "",
     "way on",
     "main1",
     "  main1:"},
    {"PickUpThatNoTouchReaches",
     {{"    hints:\n      - if box at a1: point box\n",
       "      cover: {at: [130, 253], area: [-15, -15, 30, 30], solid: true, when: open1}\n    hints:\n"
       "      - if box at a1: point box\n"}},
     "tap zoom1\ntap box",
     "unreachable",
     "box",
     "      box: {kind: ToggleProp"},
    {"PickUpPartlyCovered",
     {{"    hints:\n      - if box at a1: point box\n",
       "      plank: {at: [118, 253], svg: '<rect x=\"-7\" y=\"-16\" width=\"14\" height=\"32\" fill=\"#642\"/>'}\n"
       "    hints:\n      - if box at a1: point box\n"}},
     "tap zoom1\ntap box",
     "partly covered",
     "box",
     "      box: {kind: ToggleProp"},
    {"ClueUnderTheInterface",
     {{"      - {part: containers/box, id: box, at: [130, 300]}\n",
       "      - {part: containers/box, id: box, at: [130, 300]}\n"
       "      - {part: clues/plaque, clue: zoom2.lock, at: [250, 40], w: 150, h: 44}\n"}},
     "",
     "clue cut off",
     "main1",
     "  main1:"},
    {"PickUpFloatingOutsideWhatHoldsIt",
     {{"box: {kind: ToggleProp, prop: box, flag: open1, states: 20, offers: 1}",
       "box: {kind: ToggleProp, prop: box, flag: open1, states: 20, offers: 1,\n"
       "           children: [{item: 1, at: [55, -30], fit: [20, 20], during: 10-}]}"}},
     "tap zoom1\ntap box",
     "floating",
     "box",
     "      box: {kind: ToggleProp"},
    {"CloseUpCutsOffItsProp",
     {{"    camera: box\n", "    camera: {on: box, zoom: 1.6}\n"}},
     "tap zoom1",
     "framing",
     "zoom1",
     "  zoom1:"},
    {"PictureBlownUpPastItsBakedSize",
     {{"    hints: [scan]\n",
       "    objects:\n      glow: {kind: RevealAnimation, done: 'true', states: 10, at: [420, 200],\n"
       // A clip that grows is baked finer, but only so far.
       "             children: [{svg: '<circle r=\"20\" fill=\"#caa\"/>', keys: '1: ; 10: scale=6'}]}\n"
       "    hints: [scan]\n"}},
     "",
     "magnified",
     "glow",
     "      glow:"},
    // Three times its size, the lock's picture hides the caption of the note and its panel's frame.
    {"NotePictureOverItsCaption",
     {{"fit: [280, 130]}}", "scale: 3}}"},
      {"    hints:\n      - if box at a1: point box\n",
       "    roll: {number: 2, if: open1, note: 1}\n    hints:\n      - if box at a1: point box\n"}},
     "tap zoom1\ntap box\nwait 2000\ntap hint2.icon",
     "note picture",
     "note 1",
     "  1: {text: Set the lock"},
};

// The generator supplies the test's name from the plant, so a failure names the fault and not an
// index.
INSTANTIATE_TEST_SUITE_P(Sample, Layout, testing::ValuesIn(kPlants),
                         [](const testing::TestParamInfo<Plant>& info) { return info.param.name; });

// A finding says what lies over the thing as an author knows it, not by the runtime's inner names of the interface or
// of the scenery baked flat.
TEST_F(Layout, NamesWhatCoversItInAnAuthorsWords) {
  // Serves as the place to insert at. The replacement begins with the same line, so the box stays
  // and the plaque follows it.
  const std::string box = "      - {part: containers/box, id: box, at: [130, 300]}\n";
  const struct {
    Edits edits;
    std::string moves, finding, words;
  } kCases[] = {
      {{{box, box + "      - {part: clues/plaque, id: plaque, clue: zoom2.lock, at: [250, 40], w: 150, h: 44}\n"}},
       "",
       "clue cut off",
       "the clue to zoom2.lock lies 12% under the top bar"},
      {{{box, box + "      - {part: clues/plaque, id: plaque, clue: zoom2.lock, at: [470, 150], w: 150, h: 44}\n"},
        {"  iner1:\n",
         "  zoom4:\n    back: main1\n    camera: {on: plaque, zoom: 1.6}\n    hints: [way out]\n\n  iner1:\n"}},
       "tap zoom4",
       "clue cut off",
       "the clue to zoom2.lock on plaque is cut off by the item strip and the screen's edge"},
      {{{"      door: {kind: RevealAnimation",
         "      knob: {at: [440, 382], svg: '<circle r=\"30\" fill=\"#caa\"/>', click: sound tik}\n"
         "      door: {kind: RevealAnimation"}},
       "tap zoom3",
       "interface",
       "under the way back (downbtn)"},
  };
  // Plays each case afresh and checks the wording alone; that such faults are found at the right
  // object and line is the business of the plants above.
  for (const auto& plantCase : kCases) {
    plant(plantCase.edits);
    std::string all;
    for (const LayoutFinding& finding : play(plantCase.moves)) {
      // Keeps only the details of the expected kind, so the words cannot be met by some other
      // finding of the same screen.
      if (finding.finding == plantCase.finding) all += finding.detail + "\n";
    }
    EXPECT_THAT(all, HasSubstr(plantCase.words));
    // Would hold for an empty text as well, so it counts only together with the check before it.
    EXPECT_THAT(all, testing::Not(HasSubstr("gameMc")));
  }
}

TEST_F(Layout, TheSampleItselfHasNone) {
  // No edits, but the copy still has to be packed for the Driver to open.
  plant({});
  const std::string script = read(kSource / "tests/fixtures/sample/walkthrough.txt");
  Driver driver({data.path(), QUORREL_CONTENT_DIR});
  LayoutLog log;
  forEachCommand(script, [&](std::string_view command) {
    driver.run(command);
    // Looks after each command, and not just at the start and the end as play does, so a fault on
    // a screen that the walkthrough merely passes through is caught too.
    log.look(driver);
  });
  // Shows that the walkthrough got to its last view. Without this, a script that stuck early would
  // give an empty report for screens it never reached.
  EXPECT_EQ(driver.view(), "cong");
  EXPECT_EQ(log.report(), "");
}

// An open roll lies over the view for a while and goes again at a touch: what it hides is not out of reach.
TEST_F(Layout, WhatAnOpenRollHidesIsNotUnreachable) {
  // The same roll and moves as in NotePictureOverItsCaption, but without the picture's scale of 3,
  // so that fault is absent too. Tapping the box sets open1, which the roll waits for.
  plant({{"    hints:\n      - if box at a1: point box\n",
          "    roll: {number: 2, if: open1, note: 1}\n    hints:\n      - if box at a1: point box\n"}});
  const auto findings = play("tap zoom1\ntap box\nwait 2000\ntap hint2.icon");
  std::string all;
  for (const LayoutFinding& finding : findings) all += finding.text() + "\n";
  // Compares the joined texts and not just their number, so a failure prints the findings. It
  // allows none of any kind, not only none about reach.
  EXPECT_EQ(all, "");
}

TEST_F(Layout, AWaiverBesideTheObjectAcceptsItsFinding) {
  // The knob of radius 9 is the one that ControlUnderFingerSize expects to be found small. Here it
  // names that kind under waive, with a reason as the value.
  plant({{"    hints: [scan]\n",
          "    objects:\n      knob: {at: [420, 200], svg: '<circle r=\"9\" fill=\"#caa\"/>', click: sound tik,\n"
          "             waive: {small: a test of waivers}}\n    hints: [scan]\n"}});
  EXPECT_TRUE(play("").empty());
}

TEST_F(Layout, AWaiverOfNoFindingIsAMistakeOfItsLine) {
  // A callable, because ThrowsMessage makes the call itself. Each of the two assertions therefore
  // plants and packs once more.
  const auto pack = [&] {
    plant({{"box: {kind: ToggleProp, prop: box, flag: open1, states: 20, offers: 1}",
            "box: {kind: ToggleProp, prop: box, flag: open1, states: 20, offers: 1, waive: {tiny: no such}}"}});
  };
  EXPECT_THAT(pack, testing::ThrowsMessage<std::exception>(HasSubstr("\"tiny\" is no layout finding")));
  // The matcher is built before pack is called, so lineOf reads the copy as the assertion above
  // left it. Put first, this check would look for the waiver in a text that does not have it yet.
  EXPECT_THAT(pack, testing::ThrowsMessage<std::exception>(HasSubstr(":" + std::to_string(lineOf("waive: {tiny")))));
}

}  // namespace
}  // namespace quorrel
