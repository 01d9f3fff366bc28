// Registers the device for push notifications. The app asks for no permission and acts on no notification.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorrel {

struct PushConfiguration {
  struct Action {
    std::string title, identifier;
    bool destructive = false;
  };

  std::string category;
  std::vector<Action> actions;
  std::string channelId, channelName;
  bool sandbox = false;
  bool showInForeground = true;
};

enum class PushAuthorisation { NotDetermined, Authorised, Denied };

class Push {
 public:
  virtual ~Push() = default;
  virtual bool supported() const = 0;
  virtual void setUp(const PushConfiguration& configuration) = 0;
  virtual PushAuthorisation authorisation() const = 0;
  // `done` may be empty.
  virtual void registerDevice(std::function<void(bool ok)> done) = 0;
};

}  // namespace quorrel
