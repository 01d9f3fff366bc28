/*
 * Rebuilds the grid whenever the page changes: the old cells are dropped, the grid's state is set
 * to the page number, and new cells and controls follow. That state is what tells turn which page
 * is current, so cells and state must change together in showPage. A click on a cell passes its
 * level number to the choose callback given at construction.
 */
#include "levelflow/LevelGrid.h"

#include "levelflow/CataloguePages.h"
#include "levelflow/LevelPicture.h"
#include "ui/Button.h"

namespace quorrel {
namespace {

constexpr int kColumns = 6;
constexpr double kLeft = 115, kTop = 118, kColumnPitch = 114, kRowPitch = 99, kTutorialRow = 425;
constexpr double kPictureScale = 0.81;

constexpr double columnX(int column) {
  return kLeft + column * kColumnPitch;
}

}  // namespace

LevelGrid::LevelGrid(ShellContext& shell, Panel& catalogue, std::function<void(int level)> choose)
    : shell_(shell),
      catalogue_(catalogue),
      grid_(catalogue["TotalLevel"]),
      choose_(std::move(choose)),
      openingPage_(pageOf(shell.record.lastEntryLevel())) {
  catalogue_.onClick("prevBtn", [this] { turn(-1); });
  catalogue_.onClick("nextBtn", [this] { turn(1); });
  catalogue_.onPress("curmission", [this] {
    shell_.sounds.ClickSound();
    showPage(pageOf(shell_.record.lastEntryLevel()));
  });
  showPage(openingPage_);
}

void LevelGrid::showPage(int page) {
  grid_.removeChildren();
  grid_.goTo(page);
  for (int level = firstLevelOn(page); level <= lastLevelOn(page); ++level) {
    const int row = (level - firstLevelOn(page)) / kColumns;
    // The column comes from the level number but the row from the place on the page, so the two
    // agree only if pages start at 1, 7, 13 and so on. Level 8 lands in column 1, at x 115 + 114 =
    // 229.
    addCell(level, {columnX((level - 1) % kColumns), kTop + row * kRowPitch});
  }
  if (page == 1) {
    for (int level = kFirstTutorial; level <= kLastTutorial; ++level) {
      // Tutorials share one fixed row on page 1. The third stands at x 115 + 2 * 114 = 343.
      addCell(level, {columnX(level - kFirstTutorial), kTutorialRow});
    }
  }
  showControls(page);
}

void LevelGrid::turn(int by) {
  shell_.sounds.ClickSound();
  showPage(std::clamp(grid_.state() + by, 1, kLastPage));
  // Read back after showPage has set it, so the clamped page is recorded. Calling showPage on its
  // own does not write Fframe.
  shell_.record.setInteger("Fframe", grid_.state());
  shell_.record.MainStorage();
}

void LevelGrid::addCell(int level, Point position) {
  const bool tutorial = isTutorial(level);
  Clip& cell = grid_.add(shell_.classes.getClass(tutorial ? "TutorialCell" : "LevelCell", "L" + std::to_string(level)));
  cell.setPosition(position);
  if (tutorial) {
    cell["caption"].setLocalisedText("Tutorial {0}", {std::to_string(level - kFirstTutorial + 1)});
  } else {
    cell["Txt"].setText(std::to_string(level));
  }
  cell[tutorial ? "mc" : "Mc"].goTo(static_cast<int>(markOf(level, shell_.record)));
  showLevelPicture(shell_.classes, cell["picture"], level, kPictureScale);
  clickButton(cell, [this, level] { choose_(level); });
}

void LevelGrid::showControls(int page) {
  catalogue_["prevBtn"].setVisible(page > 1);
  catalogue_["nextBtn"].setVisible(page < kLastPage);
  // Compares with the page found at construction, whereas a press on curmission looks the last
  // level up afresh.
  catalogue_["curmission"].setVisible(page != openingPage_);
  catalogue_["fastBtn.page"].setText(std::to_string(page) + " / " + std::to_string(kLastPage));
  catalogue_["range"].setVisible(page > 1);
  catalogue_["range.txt"].setLocalisedText("Levels {0}–{1}",
                                           {std::to_string(firstLevelOn(page)), std::to_string(lastLevelOn(page))});
}

}  // namespace quorrel
