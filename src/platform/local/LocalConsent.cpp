/*
 * Answers for a consent service from a script, and remembers the player's choice in a file. The
 * status is unknown until an update has succeeded; after that it depends on the script, then on
 * whether an answer was given now or in an earlier run.
 */
#include "platform/local/Script.h"
#include "platform/local/StandInPresenter.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

constexpr const char* kAnswerFile = "consent.json";

class LocalConsent : public Consent {
 public:
  explicit LocalConsent(Platform& platform) : platform_(platform) {}

  bool supported() const override { return script().supported(); }
  bool formAvailable() const override { return supported() && platform_.presenter && !script().says("no form"); }

  ConsentStatus status() const override {
    if (!updated_) return ConsentStatus::Unknown;
    if (script().says("not required")) return ConsentStatus::NotRequired;
    // Only the presence of an answer counts: a refusal is Obtained too.
    return answered_ || platform_.storage->exists(kAnswerFile) ? ConsentStatus::Obtained : ConsentStatus::Required;
  }

  void update(std::function<void(bool)> done) override {
    script().answer([this, done = std::move(done)](bool ok) {
      // A later update that fails does not undo an earlier success.
      updated_ = updated_ || ok;
      done(ok);
    });
  }

  void loadForm(std::function<void(bool)> done) override {
    Script(platform_, "consent.form").answer([this, done = std::move(done)](bool ok) { done(ok && formAvailable()); });
  }

  void showForm(std::function<void()> onDismissed) override {
    // Without a form the dismissal is still posted, so the caller is not left waiting.
    if (!formAvailable()) return platform_.events.post(std::move(onDismissed));
    platform_.presenter->showConsentForm([this, onDismissed = std::move(onDismissed)](bool accepted) {
      // Set apart from the file, so that the answer holds for this run even if the write fails.
      answered_ = true;
      platform_.storage->write(kAnswerFile, accepted ? R"({"accepted":true})" : R"({"accepted":false})");
      platform_.events.post(onDismissed);
    });
  }

 private:
  Script script() const { return {platform_, "consent"}; }

  Platform& platform_;
  bool updated_ = false;
  bool answered_ = false;
};

}  // namespace

std::unique_ptr<Consent> makeLocalConsent(Platform& platform) {
  return std::make_unique<LocalConsent>(platform);
}

}  // namespace quorrel
