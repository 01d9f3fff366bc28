// Ties timers, tweens and callbacks to an owner: when the owner's Lifetime ends, they are dropped.
#pragma once

#include <memory>
#include <utility>

namespace quorrel {

class Lifetime {
 public:
  using Watch = std::weak_ptr<const void>;

  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  // Drops everything tied to this lifetime so far, and starts a new one.
  void renew() { token_ = std::make_shared<char>(); }
  Watch watch() const { return token_; }

  // Wraps a callback so that it does nothing once this lifetime has ended.
  template <typename Callback>
  auto guard(Callback callback) const {
    return [alive = watch(), callback = std::move(callback)](auto&&... arguments) mutable {
      if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace quorrel
