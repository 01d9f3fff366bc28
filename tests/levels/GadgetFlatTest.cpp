// Level 21, the gadget flat, continued from records written by hand for points along the way.
#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kFlat = 21;

// The living room's first eight hint places, each taken or done.
const std::string kFirstEight = "book bulb bulbwire diamond2 deeper3 cable diamond1 fullbulb_hit";
// The console's first three parts are in, and the memory card's lock was opened on the apple alone.
const std::string kConsoleAtEnd2 =
    "diamond1..3 diamond_hit1..3 puzzlesolved2 playstation playstation_hit violetwire violetwire_hit cable cable_hit "
    "egg egg_hit puzzlesolved19 plate apple apple_hit puzzlesolved17";
// Everything but the robot's confirm.
const std::string kAllButTheConfirm =
    kFirstEight + " " + kConsoleAtEnd2 +
    " laptop chargerpoint memorycard memorycard_hit puzzlesolved20 deeper4 cd cd_hit mobile joystick joystick_hit "
    "remote"
    " shampoo shampoo_hit teacup teacup_hit knife deeper1 deeper2 bread bread_hit glass glass_hit applepiece "
    "applepiece_hit knife_hit deeper_hit1..4 puzzlesolved8 charger_hit puzzlesolved22 puzzlesolved11 puzzlesolved23 "
    "remote_hit holder fullbulb";

class GadgetFlat : public SavedGame {
 protected:
  Json record() { return game->state()["record"]; }
};

TEST_F(GadgetFlat, HintsMeterAndBackViewsFollowTheRecord) {
  check(kFlat, {
                   {{"main1", ""}, "0", "scene zoom1", "211"},
                   // With the first eight places done, the laptop's lock is next, then the power bank's, each under an
                   // id of its own, before the scan goes on.
                   {{"main1", kFirstEight}, "18", "go-to zoom12", "21502"},
                   {{"main1", kFirstEight + " laptop"}, "20", "go-to zoom7", "21503"},
                   {{"main1", kFirstEight + " laptop chargerpoint"}, "23", "scene zoom34", "2111"},
                   {{"main3", ""}, "0", "scene zoom5", "2122"},
                   {{"zoom11", ""}, "0", "go-to zoom8", "211", "main1"},
                   {{"zoom11", "bulb bulbwire holder", {7}}, "6", "item 7", "214"},
                   // A lamp that is lit and a lock that is open leave nothing to say here.
                   {{"zoom11", "fullbulb_hit puzzlesolved14"}, "2", "none", ""},
                   {{"zoom15", ""}, "0", "go-to zoom1", "2122", "main2"},
                   // Until the second diamond is taken, the box asks for it, even with another diamond in hand.
                   {{"zoom19", "diamond1", {13}}, "2", "go-to zoom17", "2117"},
                   {{"zoom19", "diamond1..3 diamond_hit1", {14, 15}}, "6", "item 14", "2177"},
                   {{"zoom28", "deeper1..4", {19, 20, 21, 22}}, "9", "item 19", "21111", "main4"},
                   {{"zoom28", "deeper1..4 deeper_hit1..4"}, "11", "go-to zoom29", "2135"},
                   {{"zoom2", "teacup teacup_hit book", {1}}, "4", "item 1", "2138", "main4"},
                   // The juice no longer matters once the memory card's lock is open: the card itself is asked for.
                   {{"zoom36", kConsoleAtEnd2}, "20", "go-to zoom23", "2133"},
                   {{"zoom36", kConsoleAtEnd2 + " memorycard", {18}}, "23", "item 18", "2185"},
                   {{"zoom32", "puzzlesolved7"}, "0", "pointer pt1", ""},
                   {{"zoom6", "shampoo", {4}}, "2", "item 4", "2188", "main3"},
                   {{"zoom6", "shampoo shampoo_hit"}, "4", "go-to zoom7", "2141"},
                   {{"zoom39", kAllButTheConfirm}, "94", "pointer ok", ""},
               });
}

TEST_F(GadgetFlat, TheCoffeeMakerNamesItselfUntilTheKitchenIsEntered) {
  continueAt(kFlat, {"zoom2", ""});
  EXPECT_EQ(game->text("txtObject"), "Coffee Maker");
  game->tap("downbtn");
  EXPECT_EQ(game->view(), "main4");
  EXPECT_FALSE(game->visible("txtObject"));
}

TEST_F(GadgetFlat, TheConsoleTakesItsPartsInTheOrderOfItsCard) {
  continueAt(kFlat, {"zoom36", "playstation violetwire cable memorycard cd", {24, 30, 29, 10, 18}});
  game->use(30, "tanim");
  game->use(10, "tanim");
  game->expect("not cable_hit and not cd_hit and held 30 and held 10");
  for (const int part : {24, 29, 30, 18}) game->use(part, "tanim");
  game->settle();
  game->expect("memorycard_hit and tanim at end3");
  game->use(10, "tanim");
  game->settle();
  game->expect("cd_hit and tanim at end4");
}

TEST_F(GadgetFlat, TheHolderAndThePlateGiveTheirPiecesAndLeaveTheStrip) {
  continueAt(kFlat, {"main3", "holder bulb bulbwire bulb_hit yellowwire_hit fullbulb plate", {7, 31, 26}});
  EXPECT_EQ(game->level().items(), (std::vector{31, 26}));

  // The bulb and the apple go into the holder and onto the plate only in the strip: where these still lie, they are
  // refused, with a line that says to take them first.
  const std::tuple<const char*, int, const char*, const char*> lying[] = {
      {"zoom9", 6, "holder9", "Take the brass holder from the bathroom shelf first, then screw the bulb into it."},
      {"zoom30", 27, "plate30", "The apple is whole. It wants a plate to be cut on."},
  };
  for (const auto& [view, item, where, line] : lying) {
    continueAt(kFlat, {view, "bulb apple", {item}});
    game->use(item, where);
    EXPECT_EQ(game->level().items(), std::vector{item}) << view;
    EXPECT_FALSE(game->level().holds("bulb_hit or apple_hit or holder or plate")) << view;
    EXPECT_EQ(game->text("sayNote.txt"), line);
  }

  continueAt(kFlat, {"main4", "plate apple knife apple_hit", {26, 11}});
  game->examine(26);
  game->use(11, "aanim");
  game->settle();
  game->tap("closeBtn");
  EXPECT_EQ(game->level().items(), std::vector{32});
}

// Over the mobile's inner view, the book in the strip is neither opened nor picked up: a drag onto the scene leaves
// it in its slot, and let go there it is only refused, as anywhere that nothing takes it.
TEST_F(GadgetFlat, AnItemWithAnInnerViewStaysInItsSlotOverAnothersInnerView) {
  continueAt(kFlat, {"main1", "mobile book", {3, 1}});
  game->examine(3);
  ASSERT_EQ(game->view(), "iner2");
  const Point home = game->level().inventory.slotOf(1)->bounds().centre();
  game->press(home);
  game->move({300, 240});
  EXPECT_FALSE(game->level().itemUse.dragging());
  EXPECT_EQ(game->level().inventory.slotOf(1)->bounds().centre().x, home.x) << "it did not follow the finger";
  game->release({300, 240});
  game->settle();
  EXPECT_EQ(game->view(), "iner2");
  EXPECT_TRUE(game->visible("sayNote")) << "it was refused";
  EXPECT_EQ(game->level().items(), (std::vector{3, 1}));
}

// The box's lid, left halfway up, rises again when the game is continued, and only then is the box solved.
TEST_F(GadgetFlat, TheDiamondBoxLeftAsItOpensOpensAgainWhenContinued) {
  continueAt(kFlat, {"zoom19", "diamond1..3 diamond_hit1 diamond_hit2", {15}}, {{"effectsoundoff", true}});
  dragByHand("mcContainer.i1", "danim");
  game->wait(900);
  ASSERT_EQ(record()["diamond_hit3"], true);
  ASSERT_EQ(record()["puzzlesolved2"], nullptr);
  leaveAndContinue(kFlat);
  EXPECT_EQ(game->view(), "zoom19");
  const auto heard = game->state()["sounds"].get<std::vector<std::string>>();
  EXPECT_THAT(heard, testing::Contains("draw"));
  game->expect("puzzlesolved2 and danim.pt1 shown");
}

// The power bank charges the mobile whether or not the flat mobile was touched first.
TEST_F(GadgetFlat, ThePowerBankChargesTheMobileTouchedOrNot) {
  for (const bool touched : {false, true}) {
    continueAt(kFlat, {"main1", "mobile chargerpoint", {3, 5}});
    game->examine(3);
    if (touched) {
      game->tap("manim");
      game->settle();
    }
    game->use(5, "manim");
    game->settle();
    game->expect("charger_hit and puzzlesolved9 and manim at end1 and not held 5");
    EXPECT_FALSE(game->visible("sayNote")) << (touched ? "touched" : "untouched");
  }
}

TEST_F(GadgetFlat, ClosingTheChargedMobileGoesStraightOnToTheLaptop) {
  const Position charged{"main1", "mobile chargerpoint puzzlesolved9 charger_hit laptop", {3, 9}};
  continueAt(kFlat, charged);
  game->examine(3);
  game->tap("hint_btn");
  EXPECT_EQ(coins(), 50) << "the way out is free";
  game->tap("closeBtn");
  EXPECT_EQ(hintShowing(), "item 9");
  EXPECT_EQ(coins(), 45);
  EXPECT_EQ(game->state()["progress"]["ZSarrShownHint"], Json::array({"21202"}));

  // A touch on the strip before closing drops the pending hint.
  continueAt(kFlat, charged);
  game->examine(3);
  game->tap("hint_btn");
  game->examine(9);
  game->tap("closeBtn");
  EXPECT_EQ(hintShowing(), "none");
  EXPECT_EQ(coins(), 50);
}

TEST_F(GadgetFlat, TheConfirmFillsTheMeterAndTheRecordLastsUntilTheEscape) {
  continueAt(kFlat, {"zoom39", kAllButTheConfirm});
  const Point ok = game->find("ranim.ok")->bounds().centre();
  game->press(ok);
  game->release(ok);
  EXPECT_EQ(meter(), "100");
  game->wait(4000);
  EXPECT_EQ(game->view(), "zoom40");
  EXPECT_EQ(meter(), "100") << "the walk reckons nothing";
  EXPECT_EQ(record()["saved"], "saved") << "the walk and the door leave the game to continue";
  EXPECT_EQ(record()["puzzlesolved24"], true);
  // The front door opens, and stands open a moment on the garden before the escape.
  const auto door = [&] { return game->visible("open41") ? game->find("open41")->state() : 0; };
  for (int step = 0; step < 400 && door() < 110; ++step) game->wait(20);
  game->wait(600);
  EXPECT_EQ(game->view(), "zoom41");
  EXPECT_EQ(door(), 110);

  // Left during the door, the game plays the ending again; only the escape empties the record.
  continueAt(kFlat, {"zoom41", kAllButTheConfirm + " puzzlesolved24"});
  game->settle();
  EXPECT_EQ(game->view(), "cong");
  EXPECT_EQ(record(), Json::object());
}

}  // namespace
}  // namespace quorrel
