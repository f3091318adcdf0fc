/*
 * Runs one libcurl exchange: the constructor sets the common options, callers add theirs, and
 * Perform does the work. The first thing to go wrong does not stop the set-up; an error stays in
 * setupResult, and Perform returns it without contacting the server. Sockets are duplicated under
 * the mutex as they open, so that CutOff can end the connection from another thread.
 */
#include "engine/services/transfer.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace sirrel {
namespace {

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

/// Writing to a connection that is gone must be an error and not the end of the game.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  // The mask belongs to the calling thread, so this has to run on the one that performs the
  // transfer.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

Transfer::Transfer(const std::string& url, const char* protocols, float timeoutSeconds) {
  // Being static, this runs once for all transfers, and a failure reaches each of them through
  // setupResult.
  static const CURLcode libraryResult = curl_global_init(CURL_GLOBAL_DEFAULT);
  setupResult = libraryResult;
  handle = curl_easy_init();
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_PROTOCOLS_STR, protocols);
  Set(CURLOPT_PROXY, "");
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // A name look-up that hangs is not waited for.
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  Set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  Set(CURLOPT_WRITEFUNCTION, Discard);
  Set(CURLOPT_SOCKOPTFUNCTION, SocketOpened);
  Set(CURLOPT_SOCKOPTDATA, this);
}

Transfer::~Transfer() {
  // The handle refers to the body and the lists, so it goes before them. After Perform it is null,
  // which libcurl accepts.
  curl_easy_cleanup(handle);
  curl_mime_free(body);
  for (curl_slist* list : lists) curl_slist_free_all(list);
  for (const int socket : sockets) close(socket);
}

curl_slist* Transfer::List(const std::vector<std::string>& lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  return lists.emplace_back(list);
}

curl_mimepart* Transfer::AddPart() {
  if (!body) body = curl_mime_init(handle);
  return curl_mime_addpart(body);
}

CURLcode Transfer::Perform() {
  BlockBrokenPipeSignal();
  if (body) Set(CURLOPT_MIMEPOST, body);
  const CURLcode result = setupResult == CURLE_OK ? curl_easy_perform(handle) : setupResult;
  // The duplicates are still open here, so CutOff can end this wait as well.
  curl_easy_cleanup(std::exchange(handle, nullptr));  // Saying goodbye waits for the server too.
  return result;
}

void Transfer::CutOff() {
  const std::lock_guard lock(mutex);
  cutOff = true;
  // A shutdown acts on the connection itself, so it also ends libcurl's reads and writes on its
  // own descriptor.
  for (const int socket : sockets) shutdown(socket, SHUT_RDWR);
}

int Transfer::SocketOpened(void* self, curl_socket_t socket, curlsocktype) {
  auto& transfer = *static_cast<Transfer*>(self);
  const std::lock_guard lock(transfer.mutex);
  // Under the lock, a socket is either listed before CutOff goes through the list or refused here.
  const int duplicate = transfer.cutOff ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
  if (duplicate < 0) return CURL_SOCKOPT_ERROR;
  transfer.sockets.push_back(duplicate);
  return CURL_SOCKOPT_OK;
}

}  // namespace sirrel
