/*
 * Splits and trims texts and reads truth values. Trim returns a view into its argument, whose
 * characters must outlive it; IsBlank and ParseBool build on it.
 */
#include "framework/utils/parsing.h"

#include <cctype>

namespace dravok {

// Cut at commas, "a,,b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Trims again after each ideographic space, so that any mixture of both kinds counts as blank.
bool IsBlank(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  text = Trim(text);
  while (text.starts_with(kIdeographicSpace)) text = Trim(text.substr(kIdeographicSpace.size()));
  return text.empty();
}

bool ParseBool(std::string_view text) {
  std::string word(Trim(text));
  // std::tolower is undefined for a negative char, hence the cast.
  for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (word != "true" && word != "false") throw std::invalid_argument("\"" + word + "\" is neither true nor false");
  return word == "true";
}

}  // namespace dravok
