/*
 * Runs two panels of language cells. A press on a cell chooses the language and lights the cell;
 * continuing applies and saves it. The first panel is dropped when its screen is left; the second
 * is built at the title and then reused.
 */
#include "shell/LanguageChoosers.h"

#include <string>

namespace quorrel {
namespace {

constexpr int kLanguageCount = kLanguages.size();
constexpr int kPlain = 1, kHighlighted = 2;
constexpr const char* kFirstContinue = "Titlecontinue";
constexpr const char* kSecondContinue = "Titlecontinue5";

std::string cellName(int index) {
  return "l" + std::to_string(index);
}

// Cells count from 1, and the same index serves as the frame: index 2 lights l2 and puts the
// button and the titles on frame 2.
void highlight(Panel& chooser, const char* continueButton, int index) {
  for (int cell = 1; cell <= kLanguageCount; ++cell)
    chooser[cellName(cell)].goTo(cell == index ? kHighlighted : kPlain);
  chooser["lang_btn"].goTo(index);
  chooser["lang_title"].goTo(index);
  chooser[continueButton].goTo(index);
}

// As the chooser is made: no cell lit, and the continue button and the title on the first language.
void clear(Panel& chooser, const char* continueButton) {
  for (int cell = 1; cell <= kLanguageCount; ++cell) chooser[cellName(cell)].goTo(kPlain);
  chooser["lang_title"].goTo(1);
  chooser[continueButton].goTo(1);
}

void wireCells(Panel& chooser, const char* continueButton, LanguageChoice& language) {
  for (int index = 1; index <= kLanguageCount; ++index) {
    // The press keeps a reference to the panel, which must stay in place as long as its cells can
    // be pressed; the optionals hold it inside the object.
    chooser.onClick(cellName(index), [&chooser, continueButton, &language, index] {
      language.choose(index);
      highlight(chooser, continueButton, index);
    });
  }
}

}  // namespace

LanguageChoosers::LanguageChoosers(ShellContext& shell, std::function<void()> confirmed)
    : shell_(shell), confirmed_(std::move(confirmed)) {
  shell.record.onRestore([this] { shell_.language.apply(); });
  shell.screens.onEnter(Screen::Language, [this] { openFirst(); });
  shell.screens.onLeave(Screen::Language, [this] { first_.reset(); });
  // The second chooser must exist before the catalogue is entered, since that entry clears it and
  // leaving hides it.
  shell.screens.onEnter(Screen::Title, [this] { buildSecond(); });
  // Each build of the catalogue brings the second chooser back as it was made.
  shell.screens.onEnter(Screen::Catalogue, [this] { clear(*second_, kSecondContinue); });
  for (const Screen screen : {Screen::Catalogue, Screen::LevelPage}) {
    shell.screens.onLeave(screen, [this] {
      second_->hide();
      // Also applies a language that was pressed but not continued.
      shell_.language.apply();
    });
  }
}

void LanguageChoosers::openFirst() {
  first_.emplace(shell_, Layer::Screen, "lang_mc", "dragger14");
  wireCells(*first_, kFirstContinue, shell_.language);
  first_->onClick(kFirstContinue, [this] { confirmFirst(); });
  highlight(*first_, kFirstContinue, 1);
  first_->show();
}

void LanguageChoosers::confirmFirst() {
  shell_.sounds.ClickSound();
  shell_.language.apply();
  // Launch reads this flag at the title, and with it set goes straight to the catalogue.
  shell_.record.setFlag("LangEnter", true);
  shell_.record.MainStorage();
  shell_.screens.go(Screen::Catalogue);
}

void LanguageChoosers::buildSecond() {
  second_.emplace(shell_, Layer::Panels, "lang_mc2", "dragger15");
  wireCells(*second_, kSecondContinue, shell_.language);
  clear(*second_, kSecondContinue);
  second_->closeOn(kSecondContinue, [this] { confirmSecond(); });
  // Closing without continuing brings back a hosted level, which main_langfun() had hidden.
  second_->closeOn("mcClose", [this] { showLevel(true); });
}

// The current language's cell lights up; the other cells, the title and the continue button stay as they were, on
// the language last pressed in this chooser, if any.
void LanguageChoosers::main_langfun() {
  showLevel(false);
  // Cells count from 1, so an index of 0 has none to light.
  if (const int index = shell_.language.index(); index > 0) {
    (*second_)[cellName(index)].goTo(kHighlighted);
    (*second_)["lang_btn"].goTo(index);
  }
  second_->show();
}

void LanguageChoosers::confirmSecond() {
  shell_.language.apply();
  shell_.record.MainStorage();
  confirmed_();
  // With no level hosted, Launch turns this screen straight into the catalogue, so the catalogue's
  // entry handlers run again.
  if (!shell_.level) return shell_.screens.go(Screen::CatalogueReentry);
  showLevel(true);
  shell_.level->getAccess();
}

void LanguageChoosers::showLevel(bool visible) {
  if (shell_.level) shell_.level->setVisible(visible);
}

}  // namespace quorrel
