#include "economy/CoinBalance.h"

#include <algorithm>
#include <string_view>

namespace quorrel {
namespace {

constexpr std::string_view kViewsWithoutCoins[] = {"add", "start", "inst", "cong", "empty"};

}  // namespace

CoinBalance::CoinBalance(ShellContext& shell) : shell_(shell) {
  // At launch the record is read after some texts were given the default balance. They are brought up to date, but
  // nothing may be stored before the launch is done.
  shell.record.onRestore([this] { shell_.screens.launched() ? updateCoins() : showBalance(); });
}

void CoinBalance::add(int coins) {
  shell_.record.setInteger("tcoin", totalCoins() + coins);
  shell_.record.MainStorage();
  showBalance();
  if (shell_.level && std::ranges::count(kViewsWithoutCoins, shell_.level->view()) == 0) shell_.level->updateCoins();
}

void CoinBalance::updateCoins() {
  if (!shell_.screens.launched()) return;
  shell_.record.setInteger("totalCoins", totalCoins());
  add(0);
}

void CoinBalance::showBalance() {
  for (const auto& weak : texts_) {
    if (const ClipPtr text = weak.lock()) text->setText(std::to_string(totalCoins()));
  }
}

void CoinBalance::showIn(Clip& text) {
  std::erase_if(texts_, [&text](const auto& weak) { return weak.expired() || weak.lock().get() == &text; });
  texts_.push_back(text.weak_from_this());
  text.setText(std::to_string(totalCoins()));
}

}  // namespace quorrel
