/*
 * Cuts a line into words once, then hands them out in order through a position that only moves
 * forward. Bad input is reported by std::invalid_argument.
 */
#include "drive/command.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace dravok::drive {
namespace {

template <class T>
T Parse(const std::string& word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // "12x" stops before the x and is refused; "inf" and "nan" do parse as floats, so they need the
  // last check.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    throw std::invalid_argument("not a number: " + word);
  }
  return value;
}

}  // namespace

Command::Command(const std::string& line) {
  std::istringstream stream(line);
  // A comment leaves no words, so AtEnd() holds from the start, as for a blank line.
  if ((stream >> std::ws).peek() == '#') return;
  for (std::string word; stream >> std::quoted(word);) words_.push_back(word);
}

std::string Command::Word() {
  if (AtEnd()) throw std::invalid_argument("too few arguments");
  return words_[next_++];
}

int Command::Integer() { return Parse<int>(Word()); }
float Command::Number() { return Parse<float>(Word()); }

bool Command::Accept(const std::string& word) {
  // At the end this is false rather than a throw, which suits optional words.
  const bool found = !AtEnd() && words_[next_] == word;
  next_ += found;
  return found;
}

void Command::ExpectEnd() const {
  if (!AtEnd()) throw std::invalid_argument("unexpected argument: " + words_[next_]);
}

}  // namespace dravok::drive
