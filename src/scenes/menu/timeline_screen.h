#pragma once

namespace dravok {

class Node;
class TimeLineUI;

// Fills `screen` with the map of the story.
TimeLineUI& BuildTimelineScreen(Node& screen);

// "Item/TimeLine": the connector between two chapters.
void BuildTimeLineConnector(Node& node);

}  // namespace dravok
