#pragma once

// Which ending the last chapter closes with, and where each ending leads back to.
namespace dravok {

// The interlude that tells the regular ending which this sanity has earned.
int EndingInterlude(float sanity);

// The chapter in which the way to an ending branches off; chapter 1 for an unknown ending.
int ChapterBefore(int ending);

}  // namespace dravok
