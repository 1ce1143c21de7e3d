/*
 * Runs a web request on curl's multi interface, with one easy and one multi handle for each
 * request. The constructor sets the options and joins the handles, Poll advances the transfer and
 * settles the error once it ends, and Fetch polls from a coroutine until it can report. Receive
 * gathers the answer in body_ along the way.
 */
#include "shell/web/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <stdexcept>

namespace dravok {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kFirstErrorStatus = 400;

// curl passes an element size of 1, so count is the number of bytes. Returning any other number
// than count fails the transfer.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* body) noexcept {
  try {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
  } catch (const std::bad_alloc&) {
    return 0;  // Fails the transfer.
  }
}

}  // namespace

// Owns the curl handles. The easy handle has to leave the multi handle before either is freed, and
// the headers go last because curl does not copy the list.
struct WebRequest::Transfer {
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
  }

  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  curl_slist* headers = nullptr;
};

WebRequest::WebRequest(const std::string& url, const Options& options) : transfer_(std::make_unique<Transfer>()) {
  CURL* const easy = transfer_->easy;
  if (!easy || !transfer_->multi) throw std::runtime_error("web requests are not available");
  // The library would guess a server for an address that names none.
  if (url.find("://") == std::string::npos) {
    error_ = "not a web address";
    // The handle is never added to the multi handle, so the first Poll returns true at once.
    connection_failed_ = done_ = true;
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
  // curl keeps this address until the transfer ends. It stays valid because the class can be
  // neither copied nor moved.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body_);
  if (options.json_body) {
    transfer_->headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer_->headers);
    // The size has to be set before the copy; otherwise curl would measure the text up to its
    // first null byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.json_body->size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, options.json_body->c_str());
  }
  curl_multi_add_handle(transfer_->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
  if (done_) return true;
  int count = 0;
  // count is the number of transfers still running, here 1 or 0. A failure of the multi handle
  // falls through and ends the request.
  if (curl_multi_perform(transfer_->multi, &count) == CURLM_OK && count > 0) return false;

  const CURLMsg* const outcome = curl_multi_info_read(transfer_->multi, &count);
  const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
  long status = 0;
  curl_easy_getinfo(transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
  // A failed transfer outranks its status. A complete 404 answer sets only error_, so
  // ConnectionFailed stays false.
  if (result != CURLE_OK) {
    error_ = curl_easy_strerror(result);
    connection_failed_ = true;
  } else if (status >= kFirstErrorStatus) {
    error_ = fmt::format("HTTP status {}", status);
  }
  return done_ = true;
}

std::int64_t WebRequest::AnnouncedSize() const {
  curl_off_t size = -1;
  curl_easy_getinfo(transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  return size;
}

Sequence Fetch(std::string url, WebRequest::Options options, std::function<void(const WebRequest&)> done) {
  WebRequest request(url, options);
  while (!request.Poll()) co_await NextFrame{};
  // `done` must not be empty, since calling an empty std::function throws.
  done(request);
}

}  // namespace dravok
