// The platform's one clock, real or virtual, and the queue through which every device service answers.
// An answer never arrives inside the call that asked for it, only from deliver().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace quorrel {

class EventQueue {
 public:
  enum class Time { Real, Virtual };

  // Work that goes on outside the queue, in real time, and has to be polled.
  class Transfers {
   public:
    virtual ~Transfers() = default;
    virtual bool pending() const = 0;
    // Makes progress, blocking for at most that many real milliseconds, and posts what there is to tell.
    virtual void poll(int waitMs) = 0;
  };

  explicit EventQueue(Time time);
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  // Milliseconds since the launch.
  std::int64_t now() const;
  // Moves a virtual clock forward. It delivers nothing.
  void advanceTo(std::int64_t time);
  // The time that has passed on a virtual clock; 0 on the real one.
  std::int64_t skipped() const { return virtualNow_; }

  void post(std::function<void()> event, std::int64_t delayMs = 0);
  // Polls the transfers, then runs the events that are due, in order. What they post waits for the next call.
  // True if any event ran.
  bool deliver();
  // When deliver() next has an event to run.
  std::optional<std::int64_t> nextDue() const;

  // While this is true, deliver() should be called every few milliseconds, whatever nextDue() says.
  bool transferPending() const;
  // Blocks until a transfer has news, for at most that many real milliseconds.
  void waitForTransfers(int waitMs);
  void setTransfers(Transfers* transfers) { transfers_ = transfers; }

 private:
  using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, then order of posting

  Time time_;
  std::int64_t launch_;
  std::int64_t virtualNow_ = 0;
  std::uint64_t posted_ = 0;
  std::map<Key, std::function<void()>> events_;
  Transfers* transfers_ = nullptr;
};

}  // namespace quorrel
