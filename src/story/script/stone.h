#pragma once

#include <string>

#include "story/script/lines.h"

// What the Dravok stone shows and says.
namespace dravok::script {

extern const std::string kStoneWindowCaption;      // Over the stone in its window, until it is touched.
extern const std::string kWhiteStoneCaption;       // The white stone's usual caption.
extern const std::string kLighthouseStoneCaption;  // The white stone's caption after report 3.

// The sequences of the stone's window, by sequence id.
extern const Lines kStoneSequence1;    // The touch in chapter 1.
extern const Lines kStoneSequence2;    // The touch in chapter 2.
extern const Lines kStoneSequence3;    // The touch in chapter 3.
extern const Lines kStoneSequence7;    // The touch in chapter 7.
extern const Lines kStoneSequence702;  // Follows sequence 7.

// The stone card's last words as it turns white, before a report opens.
extern const Lines kStoneInElevator;  // Chapter 2, before report 1.
extern const Lines kStoneInLab;       // Chapter 3, before report 2.
extern const Lines kStoneInArchive;   // Chapter 7, before report 4.

}  // namespace dravok::script
