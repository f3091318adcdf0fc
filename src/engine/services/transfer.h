#pragma once

#include <curl/curl.h>

#include <mutex>
#include <string>
#include <vector>

namespace sirrel {

/// One exchange with a server through libcurl, for the services of this folder. It is set up on any thread, performed
/// on a worker, and can be cut off from a third.
class Transfer {
 public:
  /// `protocols` lists the URL schemes that are allowed, with commas between.
  Transfer(const std::string& url, const char* protocols, float timeoutSeconds);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  void Set(CURLoption option, auto value) {
    // A transfer that lacks one of its options, be it the demand for TLS, must not go ahead.
    if (const CURLcode result = curl_easy_setopt(handle, option, value); result != CURLE_OK) setupResult = result;
  }

  /// A list that lasts as long as the transfer.
  curl_slist* List(const std::vector<std::string>& lines);
  /// Adds a part to the multipart body.
  curl_mimepart* AddPart();

  /// Blocks until the exchange is over and the connection closed. Call it once.
  CURLcode Perform();
  /// Makes Perform return soon, whatever the server does or fails to do.
  void CutOff();

 private:
  static int SocketOpened(void* self, curl_socket_t socket, curlsocktype purpose);

  CURL* handle = nullptr;
  CURLcode setupResult = CURLE_OK;
  curl_mime* body = nullptr;
  std::vector<curl_slist*> lists;

  std::mutex mutex;
  std::vector<int> sockets;  // Duplicates, which stay valid when libcurl closes its own.
  bool cutOff = false;
};

}  // namespace sirrel
