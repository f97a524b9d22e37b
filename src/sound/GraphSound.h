#pragma once

#include <span>

#include "model/Area.h"
#include "sound/SoundClip.h"

namespace kansu {

// How long the graph drawn so far plays, whatever its length: long enough to hear its shape,
// short enough to hear it again and again.
inline constexpr double kGraphSeconds = 3.0;
// The tone of one step.
inline constexpr double kStepToneSeconds = 0.15;

// The graph heard: `points[n]` is y at x = n/2 cm, from x = 0 to the last step (so at least
// two points make a sound; fewer give an empty clip). One continuous tone over kGraphSeconds,
// its pitch following y between the points as the graph's straight segments do, its place
// moving from left to right with x, with a short bright tick as it passes each whole
// centimetre, and short fades at both ends so that it neither starts nor stops with a click.
SoundClip SoundOfGraph(std::span<const Area> points);

// The short tone of one step: the pitch of y, heard where x is.
SoundClip SoundOfStep(double x, Area y);

}  // namespace kansu
