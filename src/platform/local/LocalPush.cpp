/*
 * Registers for push by keeping a token file in the platform's storage, with outcome and
 * authorisation taken from the "push" script. Set-up comes before registration, because its
 * channel begins the token.
 */
#include "platform/local/Script.h"
#include "platform/local/StandIns.h"

namespace quorrel {
namespace {

constexpr const char* kTokenFile = "push-token.txt";

class LocalPush : public Push {
 public:
  explicit LocalPush(Platform& platform) : platform_(platform) {}

  bool supported() const override { return script().supported(); }
  void setUp(const PushConfiguration& configuration) override { channel_ = configuration.channelId; }

  PushAuthorisation authorisation() const override {
    // Denied wins where the line says both; with neither word it is authorised.
    if (script().says("denied")) return PushAuthorisation::Denied;
    return script().says("undecided") ? PushAuthorisation::NotDetermined : PushAuthorisation::Authorised;
  }

  void registerDevice(std::function<void(bool)> done) override {
    script().answer([this, done = std::move(done)](bool ok) {
      // Authorisation is read when the answer arrives, and a token is written only if both checks
      // pass.
      const bool registered = ok && authorisation() == PushAuthorisation::Authorised && keepToken();
      if (done) done(registered);
    });
  }

 private:
  Script script() const { return {platform_, "push"}; }

  bool keepToken() {
    // An existing token is kept, even if the channel has changed.
    if (platform_.storage->exists(kTokenFile)) return true;
    const std::string token = channel_ + "-" + std::to_string(platform_.application->calendar().epochMs);
    return platform_.storage->write(kTokenFile, token + "\n");
  }

  Platform& platform_;
  std::string channel_;
};

}  // namespace

std::unique_ptr<Push> makeLocalPush(Platform& platform) {
  return std::make_unique<LocalPush>(platform);
}

}  // namespace quorrel
