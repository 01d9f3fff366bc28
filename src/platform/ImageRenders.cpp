#include "platform/ImageRenders.h"

#include <algorithm>
#include <utility>

namespace quorrel {

ImageRenders::ImageRenders(std::vector<ImagePtr> images) : images_(std::move(images)) {
  const std::size_t threads = std::min<std::size_t>(images_.size(), std::max(1U, std::thread::hardware_concurrency()));
  for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ImageRenders::~ImageRenders() {
  {
    // What nobody will take need not be rendered.
    const std::lock_guard lock(mutex_);
    started_ = images_.size();
  }
  workers_.clear();
}

void ImageRenders::work() {
  std::unique_lock lock(mutex_);
  while (started_ < images_.size()) {
    Result result{.image = started_++};
    lock.unlock();
    try {
      result.bitmap = images_[result.image]->render();
    } catch (...) {
      result.failure = std::current_exception();
    }
    lock.lock();
    done_.push_back(std::move(result));
    doneOne_.notify_one();
  }
}

std::pair<ImagePtr, Bitmap> ImageRenders::next() {
  std::unique_lock lock(mutex_);
  if (taken_ == images_.size()) return {};
  doneOne_.wait(lock, [&] { return !done_.empty(); });
  Result result = std::move(done_.back());
  done_.pop_back();
  ++taken_;
  lock.unlock();
  if (result.failure) std::rethrow_exception(result.failure);
  return {images_[result.image], std::move(result.bitmap)};
}

}  // namespace quorrel
