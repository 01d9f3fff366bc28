// What the player sees while a level loads: its picture, the progress, or an error with a retry, and the way home.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ui/Panel.h"
#include "ui/ShellContext.h"

namespace quorrel {

class LoadingDisplay {
 public:
  using Action = std::function<void()>;

  LoadingDisplay(ShellContext& shell, Action home);

  void open(int level);
  void hide();
  // Stops the bars and takes no more touches.
  void freeze();

  // A packaged level has no progress to show, so a bar runs for a fixed time.
  void runBar(Action done);
  // A total of 0 means that the length is unknown.
  void showProgress(std::size_t received, std::size_t total);
  // The server's answer so far, in the error line, until the load ends.
  void showStatus(int status);
  void showNetworkNotice(bool shown) { panel_["txtInfo2"].setVisible(shown); }
  // Says that the connection is slow, unless the load ends soon enough. Only loads over the network are watched: a
  // stored copy is read at once, and the note could never come in time.
  void watchForWeakNetwork();
  // A load from the server, or of its stored copy, failed for the reason `code`.
  void showError(const std::string& code, Action retry);
  // The package's own file could not be read. Its retry shows only that it is loading.
  void showPackageError(Action retry);

 private:
  void offerRetry(Action retry, bool fromPackage);
  void showLoading(bool loading);

  ShellContext& shell_;
  Panel panel_;
  Lifetime visit_;
  Lifetime weakNetworkWatch_;
};

}  // namespace quorrel
