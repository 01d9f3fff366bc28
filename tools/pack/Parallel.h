// Spreads independent jobs over all cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <vector>

namespace quorrel::pack {

// Rethrows the failure of the earliest job that failed.
inline void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i; (i = next++) < count;) {
      try {
        job(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) worker = std::jthread(work);
  workers.clear();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace quorrel::pack
