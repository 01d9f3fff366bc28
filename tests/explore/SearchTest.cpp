#include <gmock/gmock.h>

#include "authoring/SampleCopy.h"
#include "drive/Driver.h"
#include "explore/Search.h"

namespace quorrel {
namespace {

// The fifth time that the box's close-up is entered with the paper still in the box, the paper is lost: it counts
// as taken, but never comes to the strip, and the lock that its clue makes live never is. Whoever opens the box
// takes the paper at once, and so do the random games, nearly always at the first visit.
const Edits kPaperLostOnFifthVisit = {
    {"flags: [open1, clue1_saw, puzzlesolved1]", R"(flags: [open1, clue1_saw, puzzlesolved1]
counters: [visits1]
on:
  view:
    - if view zoom1 and not paper_taken1: add visits1
    - if visits1 >= 5 and not paper_taken1: set paper_taken1)"}};

class Search : public testing::Test, public SampleCopy {
 protected:
  SearchReport search(const Edits& edits) {
    change(edits);
    pack();
    return searchAll({QUORREL_CONTENT_DIR, {data / levelFileName(kLevel)}}, kLevel, {.processes = 4});
  }
};

TEST_F(Search, VisitsEveryStateOfTheSampleAndFindsNoDeadEnd) {
  const SearchReport report = search({});
  EXPECT_TRUE(report.finished);
  EXPECT_EQ(report.deadEnds, 0U);
  for (const Finding& finding : report.findings) ADD_FAILURE() << finding.what << "\n" << finding.script;
  // The box open or shut, the paper, the clue, the lock, the key and the door, in several views each.
  EXPECT_GT(report.states, 20U);
  EXPECT_GT(report.moves, report.states);
}

// Whether the box's close-up has been looked into steers only the room's hint, which is no move of the search, unless
// the close-up's own `steps` ask for a hint.
Edits lookedInto(const std::string& steps) {
  return {{"flags: [open1, clue1_saw, puzzlesolved1]", "flags: [open1, clue1_saw, puzzlesolved1]\nunsaved: [looked1]"},
          {"hidden: paper_taken1", "hidden: paper_taken1\n    passed: looked1\n    steps: " + steps}};
}

TEST_F(Search, AFlagThatOnlyHintsReadMakesNoStatesOfItsOwn) {
  const std::size_t plain = search({}).states;
  const SearchReport report = search(lookedInto("set looked1"));
  EXPECT_TRUE(report.finished);
  EXPECT_TRUE(report.hintedLeftOut);
  EXPECT_EQ(report.deadEnds, 0U);
  EXPECT_EQ(report.states, plain);
}

TEST_F(Search, TellsStatesApartByEveryFlagOnceAMoveAsksForAHint) {
  const SearchReport report = search(lookedInto("[set looked1, ask hint]"));
  EXPECT_FALSE(report.hintedLeftOut);
  for (const Finding& finding : report.findings) ADD_FAILURE() << finding.what << "\n" << finding.script;
  EXPECT_GT(report.states, 60U);
}

// The shell's lists of hints shown, which grow as close-ups are entered, decide only whether a hint is charged for:
// the paper's close-up asks for its hint, a way to the lock that costs coins unless the hints are free.
Edits paperAsksForAHint(bool free) {
  Edits edits{{"steps: set clue1_saw", "steps: [set clue1_saw, ask hint]"}};
  if (free)
    edits.push_back({"flags: [open1, clue1_saw, puzzlesolved1]",
                     "flags: [open1, clue1_saw, puzzlesolved1]\nguards: {charge: false}"});
  return edits;
}

TEST_F(Search, LeavesTheListsOfHintsShownOutWhileNoHintAskedIsChargedFor) {
  const SearchReport charged = search(paperAsksForAHint(false));
  EXPECT_FALSE(charged.listsLeftOut);
  const SearchReport free = search(paperAsksForAHint(true));
  EXPECT_TRUE(free.finished);
  EXPECT_FALSE(free.hintedLeftOut);
  EXPECT_TRUE(free.listsLeftOut);
  EXPECT_EQ(free.deadEnds, 0U);
  for (const Finding& finding : free.findings) ADD_FAILURE() << finding.what << "\n" << finding.script;
  EXPECT_LT(free.states, charged.states);
}

// The dresser opens once the box is open, so that a player who saw it shut comes back to watch it open. Playing
// rather than jumping matters only if a state on its way does more than make a noise; nor does the meter's reading,
// unless a line asks the bar.
Edits dresserOpensWithTheBox(const std::string& steps) {
  return {{"done: puzzlesolved1, delay: 400, states: 22, offers: 2,\n          steps: {2: sound drawsmall}}",
           "done: open1, states: 22, offers: 2, steps: {2: " + steps + "}}"}};
}

TEST_F(Search, TellsStatesApartByAStageSeenWaitingOnlyWhereItsWayDoesMoreThanSound) {
  const std::size_t sounds = search(dresserOpensWithTheBox("sound drawsmall")).states;
  EXPECT_GT(search(dresserOpensWithTheBox("say unread")).states, sounds);
  Edits asked = dresserOpensWithTheBox("sound drawsmall");
  asked.push_back({"hidden: key_taken1", "hidden: key_taken1 and lbar at 200"});
  EXPECT_GT(search(asked).states, sounds);
}

TEST_F(Search, WritesTheWayIntoAPlantedDeadEnd) {
  const SearchReport report = search(kPaperLostOnFifthVisit);
  ASSERT_TRUE(report.finished);
  EXPECT_GT(report.deadEnds, 0U);
  const auto play = [&](const Finding& finding) {
    ScratchFolder install;
    std::filesystem::copy_file(data / levelFileName(kLevel), install / levelFileName(kLevel));
    auto driver = std::make_unique<Driver>(DriverOptions{install.path(), QUORREL_CONTENT_DIR});
    driver->runScript(finding.script);
    return driver;
  };

  // Met while the search went on: the state in which the paper is lost, whose rules show that the lock can no longer
  // be opened.
  const auto found = [&](const std::string& what) {
    const auto finding =
        std::ranges::find_if(report.findings, [&](const Finding& each) { return each.what.starts_with(what); });
    return finding == report.findings.end() ? nullptr : &*finding;
  };
  const Finding* met = found("\"cong\" cannot be reached from here: ");
  ASSERT_NE(met, nullptr);
  EXPECT_THAT(met->what, testing::HasSubstr("item 1"));
  play(*met)->expect("paper_taken1 and not held 1");

  // Found once the search has finished: the state before it, in which the close-up has been left for the fourth time
  // with the paper in the box, and the next visit loses it.
  const auto before = std::ranges::find(report.findings, "\"cong\" cannot be reached from here", &Finding::what);
  ASSERT_NE(before, report.findings.end());
  const std::unique_ptr<Driver> driver = play(*before);
  driver->expect("visits1 == 4 and not paper_taken1 and not view zoom1");
  driver->tap("zoom1");
  driver->expect("paper_taken1 and not held 1");
}

}  // namespace
}  // namespace quorrel
