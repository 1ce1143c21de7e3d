/*
 * Declares the letter window's builder; references let forward declarations suffice.
 */
#pragma once

namespace dravok {

class LetterItemUI;
class Node;

LetterItemUI& BuildLetterWindow(Node& layer);

}  // namespace dravok
