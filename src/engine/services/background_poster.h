#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace sirrel {

class Transfer;

/// Posts JSON texts to one HTTP endpoint, in order, from a thread of its own. Nothing is retried or reported.
class BackgroundPoster {
 public:
  explicit BackgroundPoster(std::string url);
  /// Gives what is still queued a moment to leave, since the last event of a run comes just before its end.
  ~BackgroundPoster();

  /// Returns at once. The text is dropped if too many are waiting already.
  void Post(std::string json);

 private:
  void Work();

  const std::string url;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> queue;  // The front one stays until it has been dealt with.
  Transfer* underWay = nullptr;
  bool stopping = false;
  std::thread worker;
};

}  // namespace sirrel
