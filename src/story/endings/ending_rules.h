#pragma once

// Which ending the last chapter closes with, and where each ending leads back to.
namespace dravok {

// The interlude that tells the regular ending which this sanity has earned.
int EndingInterlude(float sanity);

// The chapter in which the way to an ending branches off; chapter 1 for an unknown ending.
int ChapterBefore(int ending);

// How much of the lighthouse's light is left after an ending, from 0 to 1: none where the keeper has put it out, a
// glimmer where he walked away from it, all of it where he never got to it.
float LightLeft(int ending);

}  // namespace dravok
