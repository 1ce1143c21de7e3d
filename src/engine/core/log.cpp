/*
 * Sends each message to a single process-wide sink or, while none is set, to standard error with a
 * prefix picked by its level.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace dravok {
namespace {

LogSink log_sink;

}  // namespace

void Log(LogLevel level, std::string_view message) {
  if (log_sink) return log_sink(level, message);
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

void SetLogSink(LogSink sink) { log_sink = std::move(sink); }

}  // namespace dravok
