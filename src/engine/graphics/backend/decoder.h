#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/graphics/backend/patch.h"

namespace sirrel {

/// Decodes patches on a thread of its own.
class Decoder {
 public:
  /// A patch that has come back.
  struct Decoded {
    Patch patch;
    Bitmap bitmap;
  };

  Decoder() = default;
  ~Decoder();

  /// The patches are all of one source.
  void Add(std::vector<Patch> patches);
  std::optional<Decoded> TakeFinished();

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::vector<Patch>> waiting;
  std::deque<Decoded> finished;
  bool stopping = false;
  std::thread thread{[this] { Work(); }};
};

}  // namespace sirrel
