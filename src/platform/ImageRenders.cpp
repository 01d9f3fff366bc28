#include "platform/ImageRenders.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace quorrel {
namespace {

// Each holds what it renders until it is taken: while it renders, all that rendering takes, and then only the pixels.
// None starts another while this many wait to be taken, or while that and what the others hold would take more memory
// than five backdrops' pixels, unless nothing else is in hand: enough to decode at once the two stage-sized pictures
// with transparency that a close-up lays over its backdrop.
constexpr std::size_t kMostThreads = 8, kMostWaiting = 4;
constexpr std::size_t kMostBytesInHand = std::size_t{5} * 1600 * 960 * 4;

}  // namespace

ImageRenders::ImageRenders(std::vector<ImagePtr> images, bool swapped)
    : images_(std::move(images)), swapped_(swapped), started_(images_.size()) {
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
    stopping_ = true;
  }
  roomMade_.notify_all();
  workers_.clear();
}

// The first in order that fits beside what is in hand, so that a small one goes on beside a big one while the next
// big one waits for room; or, with nothing in hand, the first of all.
std::optional<std::size_t> ImageRenders::nextToStart() const {
  if (done_.size() >= kMostWaiting) return std::nullopt;
  for (std::size_t image = firstNotStarted_; image < images_.size(); ++image) {
    if (started_[image]) continue;
    if (inHand_ == 0 || inHand_ + images_[image]->bytesWhileRendering() <= kMostBytesInHand) return image;
  }
  return std::nullopt;
}

void ImageRenders::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::optional<std::size_t> image;
    roomMade_.wait(lock, [&] {
      if (stopping_ || firstNotStarted_ == images_.size()) return true;
      image = nextToStart();
      return image.has_value();
    });
    if (!image) return;
    started_[*image] = true;
    while (firstNotStarted_ < images_.size() && started_[firstNotStarted_]) ++firstNotStarted_;
    Result result{.image = *image, .bytes = images_[*image]->bytesWhileRendering()};
    inHand_ += result.bytes;
    lock.unlock();
    try {
      const Image& rendered = *images_[result.image];
      result.bitmap = swapped_ ? rendered.renderSwapped() : rendered.render();
    } catch (...) {
      result.failure = std::current_exception();
    }
    lock.lock();
    // What rendering took besides the pixels is free again, and room for another.
    inHand_ -= std::exchange(result.bytes, result.bitmap.bytes());
    inHand_ += result.bytes;
    done_.push_back(std::move(result));
    doneOne_.notify_one();
    roomMade_.notify_all();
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
  roomMade_.notify_all();
}

std::pair<ImagePtr, Bitmap> ImageRenders::take(std::unique_lock<std::mutex>& lock) {
  Result result = std::move(done_.back());
  done_.pop_back();
  ++taken_;
  inHand_ -= result.bytes;
  lastTaken_ = result.bitmap.bytes();
  inHand_ += lastTaken_;
  lock.unlock();
  roomMade_.notify_all();
  if (result.failure) std::rethrow_exception(result.failure);
  return {images_[result.image], std::move(result.bitmap)};
}

}  // namespace quorrel
