#include "engine/graphics/backend/decoder.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace sirrel {
namespace {

constexpr unsigned kMostThreads = 4;
/// Working further ahead of the atlas would only hold every picture in memory twice.
constexpr size_t kMostPixelsAhead = 1'000'000;

/// Left to itself, the allocator keeps for each thread as much memory as the largest picture took to decode.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kLargeBlock = 2 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

Bitmap Decode(const BitmapSource& source, int halvings) {
  Bitmap bitmap = source.Load();
  if (bitmap.Empty() || bitmap.width != source.width || bitmap.height != source.height) return {};
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
  return bitmap.Bordered(source.wrapsX, source.wrapsY);
}

Decoder::Decoder() {
  ReturnLargeBlocks();
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  while (threads.size() < count) threads.emplace_back([this] { Work(); });
}

Decoder::~Decoder() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void Decoder::Add(const BitmapSource& source, int halvings) {
  const std::lock_guard lock(mutex);
  waiting.push_back({&source, halvings});
  changed.notify_all();
}

void Decoder::Hurry(const BitmapSource& source, int halvings) {
  const std::lock_guard lock(mutex);
  if (std::erase_if(waiting, [&](const Job& job) { return job.source == &source && job.halvings == halvings; })) {
    waiting.push_front({&source, halvings, true});
    changed.notify_all();
  }
}

std::optional<Decoder::Job> Decoder::TakeFinished() {
  if (const std::lock_guard lock(mutex); finished.empty()) return {};
  return AwaitFinished();
}

Decoder::Job Decoder::AwaitFinished() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [&] { return !finished.empty(); });
  Job job = std::move(finished.front());
  finished.pop_front();
  changed.notify_all();
  return job;
}

bool Decoder::HasWork() const {
  size_t ahead = 0;
  for (const Job& job : finished) ahead += job.bitmap.pixels.size();
  return !waiting.empty() && (waiting.front().urgent || ahead < kMostPixelsAhead);
}

void Decoder::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return stopping || HasWork(); });
    if (stopping) return;
    Job job = std::move(waiting.front());
    waiting.pop_front();
    lock.unlock();
    job.bitmap = Decode(*job.source, job.halvings);
    lock.lock();
    finished.push_back(std::move(job));
    changed.notify_all();
  }
}

}  // namespace sirrel
