#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/graphics/bitmap_source.h"

namespace sirrel {

/// A source's pixels as the atlas stores them: halved as asked and with a border. Empty if they cannot be loaded.
Bitmap Decode(const BitmapSource& source, int halvings);

/// Decodes pictures on threads of its own.
class Decoder {
 public:
  /// One picture to decode and, when it comes back, its pixels.
  struct Job {
    const BitmapSource* source = nullptr;
    int halvings = 0;
    bool urgent = false;
    Bitmap bitmap = {};
  };

  Decoder();
  ~Decoder();

  void Add(const BitmapSource& source, int halvings);
  /// Moves a job that has not begun to the head of the queue.
  void Hurry(const BitmapSource& source, int halvings);
  std::optional<Job> TakeFinished();
  /// Some job must be under way.
  Job AwaitFinished();

 private:
  void Work();
  bool HasWork() const;

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> waiting;
  std::deque<Job> finished;
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace sirrel
