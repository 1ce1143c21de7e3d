#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace dravok::drive {

// One line of a route, cut into words. Double quotes keep a word with blanks together; a line that starts with # is a
// comment. Each reader takes the next word, and throws when it is missing or of the wrong kind.
class Command {
 public:
  explicit Command(const std::string& line);

  bool AtEnd() const { return next_ == words_.size(); }
  std::string Word();
  int Integer();
  float Number();
  // Takes the next word only if it is this one.
  bool Accept(const std::string& word);
  void ExpectEnd() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

}  // namespace dravok::drive
