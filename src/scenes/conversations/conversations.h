#pragma once

namespace dravok {

class ItemUIBase;
class Node;

ItemUIBase& BuildChatWindow(Node& layer);
ItemUIBase& BuildMailWindow(Node& layer);

// Their bubbles, mails and side labels.
void RegisterChatTemplates();
void RegisterMailTemplates();

}  // namespace dravok
