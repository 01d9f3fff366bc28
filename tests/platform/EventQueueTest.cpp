/*
 * Checks the order in which the queue runs posted tasks, on a virtual clock that moves only when
 * the test advances it.
 */
#include "platform/EventQueue.h"

#include <gtest/gtest.h>

namespace quorrel {
namespace {

TEST(EventQueue, DeliversByTimeThenOrderAndNeverInsideThePosting) {
  EventQueue events(EventQueue::Time::Virtual);
  std::string heard;
  events.post([&] { heard += "d"; }, 100);
  // Posts "c" while deliver is running: though due at once, it waits for the next deliver. "d" was
  // posted first but is due only at 100, so it comes last.
  events.post([&] {
    heard += "a";
    events.post([&] { heard += "c"; });
  });
  events.post([&] { heard += "b"; });
  EXPECT_EQ(heard, "");

  events.deliver();
  EXPECT_EQ(heard, "ab");
  events.advanceTo(99);
  events.deliver();
  EXPECT_EQ(heard, "abc");
  EXPECT_EQ(events.nextDue(), 100);
  events.advanceTo(100);
  events.deliver();
  EXPECT_EQ(heard, "abcd");
  EXPECT_EQ(events.nextDue(), std::nullopt);
}

}  // namespace
}  // namespace quorrel
