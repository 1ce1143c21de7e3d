#pragma once

#include <string_view>

// The names of the messages on the bus. Payloads are empty unless a comment says otherwise.
namespace dravok::MSGInfo {

// A text has started typing.
inline constexpr std::string_view REFRESHLAYOUT = "REFRESHLAYOUT";

// Nothing sends or observes these.
inline constexpr std::string_view BOXLOSE = "BOXLOSE";
inline constexpr std::string_view BOXANGER = "BOXANGER";
inline constexpr std::string_view BOXRELAX = "BOXRELAX";
inline constexpr std::string_view BOXRLERT = "BOXRLERT";
inline constexpr std::string_view BOXSTEADY = "BOXSTEADY";
inline constexpr std::string_view BOXSTATE = "BOXSTATE";

// Tint the camera red, slowly.
inline constexpr std::string_view FINSHLINE = "FINSHLINE";

// The loading dialogue has closed.
inline constexpr std::string_view NEWLINE = "NEWLINE";

// A piece of the letter puzzle has changed, so the page may be solved.
inline constexpr std::string_view TASKCOMPLETE = "TASKCOMPLETE";

// A side list has new items.
inline constexpr std::string_view FRESHITEMLAYOUT = "FRESHITEMLAYOUT";

// For the board's banner: a new label, a repeated link, a new card, a changed label and a changed card.
inline constexpr std::string_view NEWITEM = "NEWITEM";
inline constexpr std::string_view REPEATCONTENT = "REPEATCONTENT";
inline constexpr std::string_view NEWEVENT = "NEWEVENT";
inline constexpr std::string_view REFRESHLABEL = "REFRESHLABEL";
inline constexpr std::string_view REFRESHEVENT = "REFRESHEVENT";

// A thought state has changed label `arg1` into label `arg2`, titled `msg1`.
inline constexpr std::string_view REFRESHSIDE = "REFRESHSIDE";

// The progress card advances by `arg1`.
inline constexpr std::string_view EVENTPROGRESS = "EVENTPROGRESS";

}  // namespace dravok::MSGInfo
