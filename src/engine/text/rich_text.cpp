/*
 * Splits marked-up text into tags and the text between them, and answers from those pieces. Parse,
 * StripTags and Prefix each walk what Split returns; Parse and Prefix also keep a list of open
 * tags, which Follow updates and from which Parse takes the style of each stretch of text. Pieces
 * are views into the caller's text, which must outlive them, while the results own their
 * characters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/text/utf8.h"

namespace dravok::rich_text {
namespace {

// In bytes, with both angle brackets; <color=#FF8000FF> takes 17. The search for '>' stops here,
// so a stray '<' does not scan the whole text.
constexpr std::size_t kLongestTag = 24;
constexpr int kLargestSize = 500;

// A tag, or the text between two tags.
struct Piece {
  enum class Kind { kText, kOpening, kClosing };

  Kind kind = Kind::kText;
  // For a tag this includes the angle brackets, so that Split can step past it and Prefix can copy
  // it as written.
  std::string_view source;
  // Has no slash, so that a closing tag compares equal to its opening one.
  std::string_view name;
  Style style;
};

template <class T>
std::optional<T> ParseNumber(std::string_view text, int base) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be a number: "30px", an empty text and a value too large for T all give
  // nothing.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view text) {
  static const std::map<std::string_view, std::uint32_t> kNames{
      {"black", 0x000000},  {"white", 0xFFFFFF}, {"grey", 0x808080}, {"red", 0xFF0000},
      {"orange", 0xFFA500}, {"green", 0x008000}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00}};
  if (const auto named = kNames.find(text); named != kNames.end()) return Color::Hex(named->second);
  if (text.starts_with('#')) text.remove_prefix(1);
  const auto bits = ParseNumber<std::uint32_t>(text, 16);
  // The count of digits tells whether there is an alpha, as the number itself loses leading zeros.
  // FF000080 has 8, and gives FF0000 with an alpha of 128/255.
  if (bits && text.size() == 6) return Color::Hex(*bits);
  if (bits && text.size() == 8) return Color::Hex(*bits >> 8, (*bits & 0xFF) / 255.f);
  return std::nullopt;
}

// The tag with which `text` starts.
std::optional<Piece> ParseTag(std::string_view text) {
  const std::size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view source = text.substr(0, end + 1);
  const std::string_view body = text.substr(1, end - 1);

  if (body == "/color" || body == "/size" || body == "/b") return Piece{Piece::Kind::kClosing, source, body.substr(1)};
  if (body == "b") return Piece{Piece::Kind::kOpening, source, "b", {.bold = true}};
  if (body.starts_with("color=")) {
    if (const auto color = ParseColor(body.substr(6))) return Piece{Piece::Kind::kOpening, source, "color", {color}};
  }
  if (body.starts_with("size=")) {
    // A size of 0 or less is no tag and stays in the text, while 900 is accepted and capped at
    // 500.
    if (const auto size = ParseNumber<int>(body.substr(5), 10); size && *size > 0) {
      return Piece{Piece::Kind::kOpening, source, "size", {.size = std::min(*size, kLargestSize)}};
    }
  }
  return std::nullopt;
}

std::vector<Piece> Split(std::string_view text) {
  std::vector<Piece> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    const auto tag = ParseTag(text.substr(at));
    // `start` stays where it is, so a '<' that begins no tag joins the text around it: "a<<b>c"
    // splits into "a<", "<b>" and "c".
    if (!tag) continue;
    if (at > start) pieces.push_back({.source = text.substr(start, at - start)});
    pieces.push_back(*tag);
    start = at + tag->source.size();
  }
  if (start < text.size()) pieces.push_back({.source = text.substr(start)});
  return pieces;
}

// Keeps `open`, the tags in force from the outermost in, up to date.
void Follow(const Piece& tag, std::vector<Piece>& open) {
  if (tag.kind == Piece::Kind::kOpening) return open.push_back(tag);
  // The search runs from the innermost tag and takes out only the match, so tags may close out of
  // order: after <b><color=red></b> the color still holds.
  const auto match = std::find_if(open.rbegin(), open.rend(), [&](const Piece& p) { return p.name == tag.name; });
  // The base of a reverse iterator lies one past its element, so stepping on first makes it point
  // at the match itself.
  if (match != open.rend()) open.erase(std::next(match).base());
}

Style StyleOf(const std::vector<Piece>& open) {
  Style style;
  // From the outermost in, so that an inner color or size replaces an outer one. Bold can only be
  // added.
  for (const Piece& tag : open) {
    if (tag.style.color) style.color = tag.style.color;
    if (tag.style.size) style.size = tag.style.size;
    style.bold |= tag.style.bold;
  }
  return style;
}

}  // namespace

std::vector<Character> Parse(std::string_view text) {
  std::vector<Character> characters;
  std::vector<Piece> open;
  for (const Piece& piece : Split(text)) {
    if (piece.kind != Piece::Kind::kText) {
      Follow(piece, open);
      continue;
    }
    const Style style = StyleOf(open);
    for (const char32_t code : utf8::Decode(piece.source)) characters.push_back({code, style});
  }
  return characters;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  for (const Piece& piece : Split(text)) {
    if (piece.kind == Piece::Kind::kText) plain += piece.source;
  }
  return plain;
}

int Length(std::string_view text) { return static_cast<int>(Parse(text).size()); }

std::string Prefix(std::string_view text, int count) {
  std::string prefix;
  std::vector<Piece> open;
  for (const Piece& piece : Split(text)) {
    // Must come before Substring, which takes a negative count as the whole rest. It also leaves
    // out tags that follow the last character shown.
    if (count <= 0) break;
    if (piece.kind == Piece::Kind::kText) {
      prefix += utf8::Substring(piece.source, 0, count);
      // Takes off the whole piece even when it was cut. For "ab<b>cd</b>" and 3, the count goes 3,
      // 1, -1, and the result is "ab<b>c</b>".
      count -= utf8::Length(piece.source);
    } else {
      prefix += piece.source;
      Follow(piece, open);
    }
  }
  // Innermost first, so that the added closing tags nest properly.
  for (auto tag = open.rbegin(); tag != open.rend(); ++tag) prefix.append("</").append(tag->name).append(">");
  return prefix;
}

}  // namespace dravok::rich_text
