/*
 * Opens links and shares texts by way of outlets given from outside, if the script lets them work.
 * A link must pass linkAllowed or point to a file among the game's content.
 */
#include "platform/local/Script.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

class LocalLinks : public Links {
 public:
  LocalLinks(Platform& platform, Outlet opener) : platform_(platform), opener_(std::move(opener)) {}

  bool supported() const override { return Script(platform_, "links").supported(); }
  bool canOpen(const std::string& url) const override {
    return supported() && (linkAllowed(url, platform_.settings) || isShipped(url));
  }
  bool open(const std::string& url) override {
    // The opener comes last, so it is called only for a link that passed both checks, and its own
    // result is the answer.
    return canOpen(url) && Script(platform_, "links").works() && opener_(url);
  }

 private:
  // A file that comes with the game, such as a walkthrough's page; nothing else on the device.
  bool isShipped(const std::string& url) const {
    const std::string folder = platform_.content->linkTo("");
    // The part after the folder must not be empty, and it must give the very same link when the
    // content builds one from it. A URL that merely begins like the folder is therefore not
    // enough.
    return !folder.empty() && url.starts_with(folder) && url.size() > folder.size() &&
           platform_.content->linkTo(url.substr(folder.size())) == url;
  }

  Platform& platform_;
  Outlet opener_;
};

class LocalShare : public Share {
 public:
  LocalShare(Platform& platform, Outlet clipboard) : platform_(platform), clipboard_(std::move(clipboard)) {}

  bool supported() const override { return Script(platform_, "share").supported(); }

  void share(const std::string& text, const std::string& url) override {
    // The text and the link reach the clipboard as one string with a space between them.
    if (Script(platform_, "share").works()) clipboard_(text + " " + url);
  }

 private:
  Platform& platform_;
  Outlet clipboard_;
};

}  // namespace

std::unique_ptr<Links> makeLocalLinks(Platform& platform, Outlet opener) {
  return std::make_unique<LocalLinks>(platform, std::move(opener));
}

std::unique_ptr<Share> makeLocalShare(Platform& platform, Outlet clipboard) {
  return std::make_unique<LocalShare>(platform, std::move(clipboard));
}

}  // namespace quorrel
