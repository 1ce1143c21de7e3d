#pragma once

namespace dravok {

class Node;

// The scenes of the screens that the story never opens. Each builds a whole scene below its root.
void BuildLetterPuzzleScene(Node& root);
void BuildChatBoxScene(Node& root);
void BuildFourBoxScene(Node& root);
void BuildConditionsScene(Node& root);
void BuildPlugScene(Node& root);
void BuildSpareCardsScene(Node& root);
void BuildSlideShowScene(Node& root);
void BuildIntroCardScene(Node& root);
void BuildLoadingScene(Node& root);
void BuildLayersScene(Node& root);
void BuildWeatherScene(Node& root);
void BuildFrameRateScene(Node& root);
void BuildLitButtonScene(Node& root);
void BuildPlatformStillScene(Node& root);
void BuildEndingStonesScene(Node& root);

// The templates that only they use.
void RegisterLetterPuzzleTemplates();
void RegisterConditionTemplates();
void RegisterPlugTemplates();
void RegisterSpareCardTemplates();
void RegisterLayerTemplates();

}  // namespace dravok
