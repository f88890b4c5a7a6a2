#pragma once

// The host on a machine without a display: over SSH, in CI, on a server.
namespace headless {

// With no platform chosen (QT_QPA_PLATFORM) and no display (DISPLAY, WAYLAND_DISPLAY), a scripted run
// goes offscreen. False when an interactive run has nowhere to show its window. Call before the
// application object exists.
bool choosePlatform(bool scripted);

// Qt's warnings that only mean "no sound device" or "no runtime folder" say nothing an operator can act
// on: the first is said once in plain words, the second not at all. Everything else passes unchanged.
void quietenEnvironmentWarnings();

} // namespace headless
