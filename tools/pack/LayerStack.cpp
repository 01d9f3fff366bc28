/*
 * Sorts drawings and clips into layers and then turns the layers, in order, into pictures and
 * children of one clip. addStill looks for a layer to share, while addClip always opens a new one
 * on top. moveInto comes last and once, since it moves the clips out.
 */
#include "pack/LayerStack.h"

namespace quorrel::pack {

namespace {

constexpr double kCoarseShare = 0.25;
// A picture may grow by this much emptiness rather than have another one started.
constexpr double kBearableWaste = 120 * 120;

double areaOf(const Rect& rect) {
  return rect.w * rect.h;
}

}  // namespace

// A coarse layer would blur a fine piece, so it takes only coarse ones. A piece of the layer's own
// kind may also add its own area: if a 50 by 50 piece makes the extent grow by 15000, the limit is
// 14400 + 2500 and it fits, but a coarse one in a fine layer does not.
bool LayerStack::Layer::welcomes(const Rect& piece, bool pieceIsCoarse) const {
  if (clip || (coarse && !pieceIsCoarse)) return false;
  const double growth = areaOf(extent.united(piece)) - areaOf(extent);
  return growth <= kBearableWaste + (coarse == pieceIsCoarse ? areaOf(piece) : 0);
}

void LayerStack::addStill(const std::string& markup, const Rect& extent, bool coarse) {
  Layer* home = nullptr;
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    // Asked before the overlap is tested, since a drawing may join the very layer it overlaps: its
    // markup is appended and so painted above. It may sink no further than that.
    if (layer->welcomes(extent, coarse)) home = &*layer;
    if (std::ranges::any_of(layer->pieces, [&](const Rect& piece) { return piece.overlaps(extent); })) break;
  }
  if (!home) home = &layers_.emplace_back(Layer{.coarse = coarse});
  home->markup += markup;
  home->pieces.push_back(extent);
  home->extent = home->extent.united(extent);
}

void LayerStack::addClip(ClipDefinition clip, const Rect& reach) {
  layers_.push_back({.clip = std::move(clip), .pieces = {reach}, .extent = reach});
}

Rect LayerStack::extent() const {
  Rect all;
  for (const Layer& layer : layers_) all = all.united(layer.extent);
  return all;
}

void LayerStack::moveInto(ClipDefinition& parent, Bakery& bakery, double pixelsPerUnit, double detail) {
  for (Layer& layer : layers_) {
    if (layer.clip) {
      parent.children.push_back(std::move(*layer.clip));
      continue;
    }
    // A clip's own picture lies under its text and children.
    ClipDefinition& holder = &layer == &layers_.front() && !parent.text ? parent : parent.children.emplace_back();
    // Finer only as far as the picture may be large.
    const double finest = Bakery::kLargestSide / std::max(layer.extent.w, layer.extent.h);
    // With 2 pixels per unit and a detail of 3, a limit of 4 gives 4, and a limit of 1 still gives
    // 2: the size limit curbs the extra detail, never the basic density.
    const double density = std::max(pixelsPerUnit, std::min(pixelsPerUnit * detail, finest));
    holder.picture = bakery.order(layer.markup, layer.extent, density * (layer.coarse ? kCoarseShare : 1));
  }
}

}  // namespace quorrel::pack
