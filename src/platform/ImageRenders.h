// Renders images on a few threads of their own, a little ahead of the thread that asked, which goes on and takes each
// result when it needs it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

namespace quorrel {

class ImageRenders {
 public:
  // Every image must render on any thread.
  explicit ImageRenders(std::vector<ImagePtr> images, bool swapped = false);
  // Waits for those still being rendered.
  ~ImageRenders();
  ImageRenders(const ImageRenders&) = delete;
  ImageRenders& operator=(const ImageRenders&) = delete;

  // Waits for the next image to be rendered, whichever it is, and returns it with its pixels; or rethrows what its
  // rendering threw. Returns null once every image has been taken. The pixels last returned count as in hand until
  // the caller asks again, as it is done with them by then: otherwise another picture would start while they are
  // still being made into a texture, and more would be in hand than the limit allows.
  std::pair<ImagePtr, Bitmap> next();
  // The same without waiting: null if none has been rendered and not yet taken.
  std::pair<ImagePtr, Bitmap> ready();

 private:
  struct Result {
    std::size_t image;
    std::size_t bytes;  // taken while it is rendered, then its pixels' until it is taken
    Bitmap bitmap;
    std::exception_ptr failure;
  };

  std::optional<std::size_t> nextToStart() const;
  void work();
  void letGoOfLastTaken();
  std::pair<ImagePtr, Bitmap> take(std::unique_lock<std::mutex>& lock);

  std::vector<ImagePtr> images_;
  bool swapped_;              // red and blue in each other's places
  std::vector<Result> done_;  // and not yet taken
  std::vector<bool> started_;
  std::size_t firstNotStarted_ = 0, taken_ = 0;
  bool stopping_ = false;
  std::size_t inHand_ = 0;  // bytes of those started and not yet taken, and of the pixels last taken
  std::size_t lastTaken_ = 0;
  std::mutex mutex_;
  std::condition_variable doneOne_, roomMade_;
  std::vector<std::jthread> workers_;
};

}  // namespace quorrel
