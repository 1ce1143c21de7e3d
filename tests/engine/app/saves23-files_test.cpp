#include "engine/app/files.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <vector>

namespace dravok {
namespace {

// What each call of the fake write was asked to write, and what the next calls answer.
std::vector<std::size_t> asked;
std::vector<ssize_t> answers;

ssize_t FakeWrite(int /*fd*/, const void* /*bytes*/, std::size_t count) {
  asked.push_back(count);
  if (answers.empty()) return static_cast<ssize_t>(count);
  const ssize_t answer = answers.front();
  answers.erase(answers.begin());
  if (answer < 0) errno = EINTR;
  return answer;
}

// A write that writes nothing would be asked again for ever; one that is interrupted is asked again.
TEST(WriteAll, WritesTheRestUntilAWriteWritesNothing) {
  const struct {
    std::vector<ssize_t> answers;
    bool written;
    std::vector<std::size_t> asked;
  } cases[] = {
      {{}, true, {10}},   {{4, 3}, true, {10, 6, 3}}, {{-1, 10}, true, {10, 10}},
      {{0}, false, {10}}, {{4, 0}, false, {10, 6}},
  };
  for (const auto& each : cases) {
    asked.clear();
    answers = each.answers;
    errno = 0;
    EXPECT_EQ(files::WriteAll(-1, "0123456789", FakeWrite), each.written);
    EXPECT_EQ(asked, each.asked);
    if (!each.written) {
      EXPECT_NE(errno, 0);
    }
  }
}

}  // namespace
}  // namespace dravok
