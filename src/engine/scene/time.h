#pragma once

#include <cstdint>

// The frame's clock, in seconds. Game time follows the time scale; unscaled time does not.
namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;
// A frame that took longer, or came after the app slept, counts as this long.
inline constexpr float LongestFrame = 0.1f;

// Inside a physics step this is FixedDelta.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
int64_t FrameCount();

float Scale();
void SetScale(float scale);

}  // namespace Engine::Time
