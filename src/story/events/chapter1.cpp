#include "framework/audio/audio_manager.h"
#include "story/events/event_table.h"
#include "story/events/game_event.h"
#include "story/guide/guide_manager.h"
#include "story/script/events_chapter1.h"

namespace dravok::events {

// The shot in the closed room, which is also the tutorial.
Table Chapter1() {
  using namespace script;
  const Step shot = Do([] { AudioManager::Instance()->PlayEffic("gun", 0, false); });
  const Step guide_to_chat = Do([] { GuideManager::Advance(8); });
  return {
      {1, kEvent1, {Do([] { GameEvent::Instance()->Take1BackEnd(); })}},
      // The record gives the gun.
      {2, kEvent2, {Do([] { GameEvent::Instance()->LetterTakeBackEnd(); })}, {}, {shot}},
      {3, kEvent3, {EndEvent()}},
      // In deep memory the gun gives its rounds, and those lead to the chat with the night porter.
      {4, kEvent4, {CloseWindow(), IfNew({CreateLabels({2})}), Record(), guide_to_chat}},
      {5, kEvent5, {EndEvent(), IfNew({CreateCards({6})}), Record()}},
  };
}

}  // namespace dravok::events
