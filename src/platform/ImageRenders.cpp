#include "platform/ImageRenders.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quorrel {
namespace {

// Each holds what it renders until it is taken; and none starts another while this many wait to be, or while that
// and what the others hold would take more memory than four backdrops' pixels, unless nothing else is in hand: enough
// for a big picture with transparency to be decoded beside an opaque one or a smaller one with transparency.
constexpr std::size_t kMostThreads = 8, kMostWaiting = 4;
constexpr std::size_t kMostBytesInHand = std::size_t{4} * 1600 * 960 * 4;

}  // namespace

ImageRenders::ImageRenders(std::vector<ImagePtr> images, bool swapped) : images_(std::move(images)), swapped_(swapped) {
  // The biggest first, so that the last to start are small ones and the threads finish at about the same time.
  std::ranges::stable_sort(images_, std::greater{}, &Image::bytesWhileRendering);
  const std::size_t threads = std::min<std::size_t>(
      {images_.size(), kMostThreads, std::max<std::size_t>(1, std::thread::hardware_concurrency())});
  for (std::size_t i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ImageRenders::~ImageRenders() {
  {
    // What nobody will take need not be rendered.
    const std::lock_guard lock(mutex_);
    started_ = images_.size();
  }
  takenOne_.notify_all();
  workers_.clear();
}

void ImageRenders::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    takenOne_.wait(lock, [&] {
      if (started_ == images_.size()) return true;
      const std::size_t bytes = images_[started_]->bytesWhileRendering();
      return done_.size() < kMostWaiting && (inHand_ == 0 || inHand_ + bytes <= kMostBytesInHand);
    });
    if (started_ == images_.size()) return;
    Result result{.image = started_, .bytes = images_[started_]->bytesWhileRendering()};
    ++started_;
    inHand_ += result.bytes;
    lock.unlock();
    try {
      const Image& image = *images_[result.image];
      result.bitmap = swapped_ ? image.renderSwapped() : image.render();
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
  letGoOfLastTaken();
  if (taken_ == images_.size()) return {};
  doneOne_.wait(lock, [&] { return !done_.empty(); });
  return take(lock);
}

std::pair<ImagePtr, Bitmap> ImageRenders::ready() {
  std::unique_lock lock(mutex_);
  letGoOfLastTaken();
  if (done_.empty()) return {};
  return take(lock);
}

void ImageRenders::letGoOfLastTaken() {
  if (lastTaken_ == 0) return;
  inHand_ -= std::exchange(lastTaken_, 0);
  takenOne_.notify_all();
}

std::pair<ImagePtr, Bitmap> ImageRenders::take(std::unique_lock<std::mutex>& lock) {
  Result result = std::move(done_.back());
  done_.pop_back();
  ++taken_;
  inHand_ -= result.bytes;
  lastTaken_ = result.bitmap.bytes();
  inHand_ += lastTaken_;
  lock.unlock();
  takenOne_.notify_all();
  if (result.failure) std::rethrow_exception(result.failure);
  return {images_[result.image], std::move(result.bitmap)};
}

}  // namespace quorrel
