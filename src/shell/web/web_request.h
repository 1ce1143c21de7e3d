#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/time/sequence.h"

namespace dravok {

// One HTTP or HTTPS request that never blocks the frame: poll it until it is done. Certificates are checked, and
// destroying it abandons the transfer.
class WebRequest {
 public:
  struct Options {
    // Makes the request a POST.
    std::optional<std::string> json_body;
    // None when zero.
    std::chrono::milliseconds timeout{0};
  };

  WebRequest(const std::string& url, const Options& options);
  ~WebRequest();

  // Moves the transfer on, and returns whether it has ended.
  bool Poll();

  // Empty unless the transfer failed, was cut off or met an error status.
  const std::string& Error() const { return error_; }
  // No answer came at all, or it was cut off.
  bool ConnectionFailed() const { return connection_failed_; }
  const std::string& Body() const { return body_; }
  // Negative while the server has announced none.
  std::int64_t AnnouncedSize() const;

 private:
  struct Transfer;

  std::string body_;
  std::string error_;
  bool done_ = false;
  bool connection_failed_ = false;
  std::unique_ptr<Transfer> transfer_;
};

// Makes a request and polls it once a frame, then gives it to `done`. Ending the sequence abandons the transfer.
Sequence Fetch(std::string url, WebRequest::Options options, std::function<void(const WebRequest&)> done);

}  // namespace dravok
