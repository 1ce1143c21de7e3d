#pragma once

// What both scenes do when they start.
namespace dravok {

void SetGameFrameRate();

// Makes an audio object that survives scene changes.
void CreateAudioObject();

}  // namespace dravok
