#include "support/SavedGame.h"

namespace quorrel {
namespace {

constexpr int kLevel = 20;

class Level20 : public SavedGame {};

// Records written by hand for points of the collector's house; each continues where it was left, and the hint
// button then gives the hint of that point.
TEST_F(Level20, ARecordContinuesWhereItWasLeftAndTheHintFollowsTheHouse) {
  check(kLevel,
        {
            {{"main1", ""}, "0", "scene zoom4", "201"},
            // The open cabinet hides a drawer; its diamond is asked for before any other hotspot of the parlour.
            {{"main1", "open2 open3"}, "0", "go-to zoom6", "205"},
            {{"zoom1", ""}, "0", "pointer pot", "", "main1"},
            // Both diamonds in hand and neither set: the first is asked for.
            {{"zoom7",
              "book_taken1 brush_taken1 paper_taken1 net_taken1 net_hit1 dimond_taken1 dimond_taken2 open2 open3",
              {4, 7, 8, 2, 3}},
             "19",
             "item 2",
             "208"},
            // No mask yet: the bust sends the player back along the parlour's steps.
            {{"zoom12", "net_taken1 net_hit1 dimond_taken1 book_taken1", {2, 4}}, "8", "go-to zoom5", "204"},
            {{"zoom8", "book_taken1 clue1_saw dimond_hit1 dimond_hit2 dimond_hit", {4}}, "2", "text 6", "208", "zoom7"},
            {{"zoom27",
              "puzzlesolved3 paper_taken2 puzzlesolved13 key_taken2 sealed_taken2 card_taken1 card_taken2 clue6_saw "
              "ball_taken1",
              {18}},
             "16",
             "item 18",
             "2030"},
            {{"zoom38", "clue_taken1..4", {23, 24, 25, 26}}, "11", "item 23", "208", "zoom37"},
            {{"zoom33", "puzzlesolved9"}, "0", "pointer pt1"},
            {{"main7", "open14"}, "2", "scene zoom40", "2035"},
        });
}

}  // namespace
}  // namespace quorrel
