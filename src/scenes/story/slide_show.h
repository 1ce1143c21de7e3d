#pragma once

namespace dravok {

class CGUI;
class Node;

// It starts by itself.
CGUI& BuildSlideShow(Node& parent);

// The template "Atlases/Slides".
void BuildSlideAtlas(Node& root);

}  // namespace dravok
