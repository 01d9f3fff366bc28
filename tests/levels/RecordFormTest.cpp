// Each of the first levels continued from a record as the level itself writes one: every slot key present, an empty
// list for a free one, the progress and its factor as numbers, and a level's own forms, such as counters held as text.
// The record's progress is stale on purpose: the meter is reckoned again from the flags.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

struct RecordCase {
  int level;
  int slots;
  Json record;
  HintCase expected;
};

Json flagsOf(const std::string& line) {
  Json flags = Json::object();
  const Json text = line;
  for (Words words{Field(text, "")}; !words.done();) {
    for (const std::string& flag : expandRange(words.take(), words.place())) flags[flag] = true;
  }
  return flags;
}

// The record of a game left in the given view, as the level writes it.
Json written(const Position& position, int slots, double factor, const Json& own = Json::object()) {
  Json record = flagsOf(position.flags);
  record.update(own);
  record.update(
      {{"saved", "saved"}, {"labelname", position.view}, {"timeCount", 75}, {"pcount", 7}, {"incval", factor}});
  for (int slot = 1; slot <= slots; ++slot) {
    const std::size_t held = static_cast<std::size_t>(slot - 1);
    const int item = held < position.items.size() ? position.items[held] : 0;
    record["inven" + std::to_string(slot)] =
        item ? Json::array({true, true, item, "i" + std::to_string(item)}) : Json::array();
  }
  return record;
}

RecordCase at(int level, int slots, double factor, HintCase expected, const Json& own = Json::object()) {
  return {level, slots, written(expected.position, slots, factor, own), std::move(expected)};
}

// Level 9 with the door of "main3" shut behind the player, and level 11 up to the two pillows put down.
const std::string kFedHeads =
    "open11 bis_taken4 bis_taken1 bis_taken2 open13 bis_taken3 choclate_taken1 cone_taken1 bis_taken5 bis_taken6 "
    "bis_taken7 stick_taken1 bis_taken8 puzzlesolved2 choclate_taken2 choclate_hit1 choclate_hit2";
const std::string kPillowsDown =
    "Duck_Bike Ghit1 num2_Corrected spex_taken2 i6_Hit glass_Put num1_Corrected scissor_taken specs_Put i1_Hit "
    "clue1_saw num12_Corrected petrol_taken lid_Move i2_Hit puzzlesolved1 clue3_saw num4_Corrected fish_Hook num_Seen "
    "i3_Hit puzzlesolved2 clue2_saw num5_Corrected bat_taken ball_taken news_Seen i4_Hit i5_Hit ball_Moved "
    "num6_Corrected clock_taken i12_Hit duck_Wake key_taken i7_Hit door_Opened ladder_taken i8_Hit puzzlesolved3 "
    "clue4_saw num8_Corrected pillow_taken1 pillow_taken2 ladder_Seen i9_Hit i10_Hit";

class RecordForm : public SavedGame {};

TEST_F(RecordForm, EachLevelContinuesWithItsMeterAndItsHint) {
  const std::vector<RecordCase> cases = {
      at(1002, 66, 16.5, {{"main1", "tutorvar clue2_saw hammer", {1}}, "16", "scene zoom2", ""}),
      at(1003, 66, 14.5, {{"zoom4", "cluepaper key key_hit", {1}}, "29", "item 1", ""}),
      at(1004, 66, 9.09, {{"main1", "puzzlesolved1 screwdriver", {1}}, "9", "scene zoom2", ""}),
      at(1, 30, 3.2, {{"zoom9", "starttuto tutovar pan_taken1 i10_Hit"}, "3", "go-to zoom8", "112"}),
      // The drape asks for the scissors alone, though a feather is still in the drawer.
      at(2, 30, 4.4,
         {{"zoom3", "screwdriver screwdriver_hit clue1_saw puzzlesolved2 scissor", {5}}, "8", "item 5", "2105"}),
      // The telephone's paper has been looked at: the cupboard points at the telephone.
      at(3, 66, 4.2,
         {{"zoom8", "cluepaper_taken2 cellphone_taken1 cluepaper_taken1 Clue10_Saw", {4, 6}}, "16", "item 6", "3106"}),
      // The panel points at the piece that comes first in the strip.
      at(4, 30, 3.1, {{"zoom39", "", {11, 5}}, "0", "item 11", "481"}),
      at(5, 30, 5, {{"main2", ""}, "0", "scene zoom1", "59"}),
      at(6, 30, 2.5, {{"main2", "axe axe_hit puzzlesolved30"}, "10", "scene zoom23", "64"}),
      // The board, once awake, is pointed at for nothing.
      at(7, 31, 2.2, {{"zoom31", "Chit1..4"}, "0", "pointer rings", ""}),
      // Counted pieces are held as their number in text, and a finished set as the text "true".
      at(8, 30, 5.5, {{"main1", "candle_taken1..3"}, "0", "go-to candle4", "81"}, {{"candleCount", "3"}}),
      // The lock in the chest asks for no door of its own room.
      at(9, 30, 3.3, {{"zoom16", kFedHeads}, "34", "text 2", "931"}),
      at(10, 30, 4.8, {{"main1", ""}, "0", "scene zoom1", "101"}),
      // The duckling has jumped onto both pillows: the letterbox is pointed at for nothing.
      at(11, 30, 4, {{"main4", kPillowsDown + " Ball_Roll duck_Seen"}, "92", "pointer zoom1", ""}),
      at(12, 30, 3.3, {{"main1", "saveCheck"}, "0", "scene zoom8", "121"}),
  };
  for (const RecordCase& one : cases) {
    SCOPED_TRACE("level " + std::to_string(one.level) + ", " + one.expected.position.view);
    continueFrom(one.level, one.record);
    EXPECT_EQ(game->view(), one.expected.position.view);
    EXPECT_EQ(meter(), one.expected.meter);
    EXPECT_EQ(game->level().items(), one.expected.position.items);
    game->tap("hint_btn");
    EXPECT_EQ(hintShowing(), one.expected.hint);
    EXPECT_EQ(coins(), one.expected.charged.empty() ? 50 : 45);
  }
}

// A finished set is held as the text "true", which no other text stands for.
TEST_F(RecordForm, CountersAndFinishedSetsHeldAsTextAreCountedOn) {
  const Position parlour{"main1", "candle_taken1..4"};
  continueFrom(8, written(parlour, 30, 5.5,
                          {{"candleCount", "4"}, {"dollkey_takenfinish", "true"}, {"music_takenfinish", "yes"}}));
  EXPECT_TRUE(game->level().holds("candleCount == 4 and dollkey_takenfinish and not music_takenfinish"));
  game->tap("candle5");
  EXPECT_TRUE(game->level().holds("candleCount == 5 and candle_takenfinish"));
  EXPECT_EQ(game->state()["record"]["candleCount"], "5");
  EXPECT_EQ(game->state()["record"]["candle_takenfinish"], "true");
}

}  // namespace
}  // namespace quorrel
