/*
 * Runs a single worker thread that takes texts from a bounded queue and posts them one by one.
 * `mutex` guards the queue, `stopping` and `underWay`, and is released during network work so that
 * `Post` does not wait for it.
 */
#include "engine/services/background_poster.h"

#include "engine/services/transfer.h"

namespace sirrel {
namespace {

constexpr size_t kMaxWaiting = 256;
constexpr float kTimeoutSeconds = 5;
constexpr std::chrono::seconds kPartingGrace{1};

}  // namespace

BackgroundPoster::BackgroundPoster(std::string url) : url(std::move(url)), worker([this] { Work(); }) {}

BackgroundPoster::~BackgroundPoster() {
  {
    std::unique_lock lock(mutex);
    // The queue is empty only after the last transfer has finished, because its text stays at the
    // front until then.
    changed.wait_for(lock, kPartingGrace, [this] { return queue.empty(); });
    stopping = true;
    if (underWay) underWay->CutOff();
  }
  changed.notify_all();
  worker.join();
}

void BackgroundPoster::Post(std::string json) {
  const std::lock_guard lock(mutex);
  if (queue.size() < kMaxWaiting) queue.push_back(std::move(json));
  changed.notify_all();
}

void BackgroundPoster::Work() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return stopping || !queue.empty(); });
    if (stopping) return;

    const std::string json = queue.front();
    lock.unlock();
    Transfer transfer(url, "http,https", kTimeoutSeconds);
    transfer.Set(CURLOPT_HTTPHEADER, transfer.List({"Content-Type: application/json"}));
    transfer.Set(CURLOPT_POSTFIELDS, json.c_str());
    lock.lock();
    // The destructor may have run its part while the lock was open, when `underWay` was still null
    // and there was nothing to cut off.
    if (stopping) return;

    underWay = &transfer;
    lock.unlock();
    transfer.Perform();
    lock.lock();
    underWay = nullptr;
    queue.pop_front();
    changed.notify_all();
  }
}

}  // namespace sirrel
