// The pop-up with the five ways to reach the maker: by mail, or through one of four pages.
#pragma once

#include "ui/ShellContext.h"

namespace quorrel {

// The news panel has the same five buttons.
void wireContactButtons(ShellContext& shell, Clip& via);

class ContactPage {
 public:
  explicit ContactPage(ShellContext& shell);

  void ContactFun() { open(1); }
  void showAfterLevel() { open(2); }
  void openBlankMail();

 private:
  void open(int state);

  ShellContext& shell_;
  Panel panel_;
};

}  // namespace quorrel
