/*
 * Hands batches of patches to a single worker thread and collects the bitmaps, through two queues
 * guarded by one mutex. Since the worker decodes with the mutex released, Add and TakeFinished
 * don't wait for a picture.
 */
#include "engine/graphics/backend/decoder.h"

namespace sirrel {
namespace {

/// Working further ahead of the atlas would only hold pictures in memory twice.
constexpr size_t kMostPatchesAhead = 8;

}  // namespace

Decoder::~Decoder() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_one();
  thread.join();
}

void Decoder::Add(std::vector<Patch> patches) {
  const std::lock_guard lock(mutex);
  waiting.push_back(std::move(patches));
  changed.notify_one();
}

std::optional<Decoder::Decoded> Decoder::TakeFinished() {
  const std::lock_guard lock(mutex);
  if (finished.empty()) return {};
  Decoded decoded = std::move(finished.front());
  finished.pop_front();
  changed.notify_one();
  return decoded;
}

void Decoder::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    // The limit is checked only before a batch is begun: with 7 patches finished, a batch of 5
    // still makes 12.
    changed.wait(lock, [&] { return stopping || (!waiting.empty() && finished.size() < kMostPatchesAhead); });
    if (stopping) return;
    const std::vector<Patch> patches = std::move(waiting.front());
    waiting.pop_front();
    lock.unlock();
    std::vector<Bitmap> bitmaps = Decode(patches);
    lock.lock();
    for (size_t i = 0; i < patches.size(); ++i) finished.push_back({patches[i], std::move(bitmaps[i])});
  }
}

}  // namespace sirrel
