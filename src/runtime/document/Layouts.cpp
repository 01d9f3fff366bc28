/*
 * Checks a level file against a fixed table of classes and of the clips inside them, then checks
 * the views start, inst and cong. It throws at the first thing that does not hold.
 */
#include "runtime/document/Layouts.h"

namespace quorrel {
namespace {

// A path names a clip within the class, with dots between the levels of nesting; an empty list
// asks for the class alone.
struct Layout {
  std::string_view className;
  std::vector<std::string_view> paths;
};

const Layout kLayouts[] = {
    {"start",
     {"title", "playbtn", "continuebtn", "lan_btn", "storebtn", "MainMeneumc", "sharedPopup.btnContinue",
      "sharedPopup.btnPlay"}},
    {"inst", {"backbtn"}},
    {"cong", {"score", "MainMeneumc", "playagnbtn"}},
    {"Interface",
     {"txtCoins",
      "earnbtn",
      "coin5",
      "timeText",
      "Txt",
      "lbar",
      "btnMute",
      "btnMute1",
      "pausebut",
      "pauseMc.MC",
      "pauseMc.MainMeneumc",
      "pauseMc.ratebtn",
      "walkthrough.jk.txt",
      "hint_btn",
      "downbtn",
      "closeBtn",
      "resetNote",
      "sayNote.txt",
      "sayNote.again.txt",
      "roomName.txt",
      "notYet",
      "itemName.txtObject",
      "mcContent.window",
      "mcContent.mcContainer",
      "mcScrollbar.track",
      "mcScrollbar.thumb",
      "mcUpLeft",
      "mcDownRight",
      "marks",
      "mcHintContainer.btnclose",
      "mcHintContainer.card"}},
    {"ItemFlyer", {}},
    {"SlotFrame", {}},
    {"NoteCard", {"picture", "caption", "txt"}},
    {"HintRoll", {"reduced.txt", "card", "icon", "sheet"}},
    {"SkipButton", {"jk.txt"}},
    {"VideoButton", {"jk.txt"}},
    {"Arrow_left", {}},
    {"Arrow_right", {}},
    {"Arrow_up", {}},
    {"Arrow_down", {}},
};

}  // namespace

void checkLayouts(const LvxFile& file, const LevelDocument& document, const Field& place) {
  for (const Layout& layout : kLayouts) {
    const std::string name(layout.className);
    const ClipDefinition* root = file.findClass(name);
    // What is missing has no place of its own in the document, so the failure is laid at the one
    // that the caller gives.
    if (!root) place.fail("the class \"" + name + "\" is missing");
    for (const std::string_view path : layout.paths) {
      if (!findDefinition(*root, path)) place.fail("\"" + std::string(path) + "\" is missing from " + name);
    }
  }
  for (const std::string name : {"start", "inst", "cong"}) {
    const auto view = document.views.find(name);
    // A view that says nothing of "records" gets it as true from declareViews unless it lies over
    // others, so these three must turn it off. Their label must be their own name, which it is by
    // default.
    if (view == document.views.end() || view->second.records || view->second.over || view->second.label != name) {
      place.fail("the view \"" + name + "\" is missing, or is made a view of play");
    }
  }
}

}  // namespace quorrel
