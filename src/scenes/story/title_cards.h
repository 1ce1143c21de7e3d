/*
 * Declares the builders of the chapter card and the intro card.
 */
#pragma once

namespace dravok {

class Node;
class PageCut;
class PageCutUI;

PageCutUI& BuildChapterCard(Node& parent);
PageCut& BuildIntroCard(Node& parent);

}  // namespace dravok
