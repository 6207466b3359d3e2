#pragma once
// Desktop services: keyboard layout and sound commands.
#include <QString>

namespace rt {

// Makes the US English layout the active input layout where the desktop lets a
// program choose (X11 with a "us" layout group); elsewhere nothing happens.
// Returns true when a group was selected.
bool SelectUsKeyboardLayout();

// A sound command: "play \"path\"" or "stop \"path\"" (WAV, MP3, MIDI). A failing
// command shows the sound service's own message box and returns false.
bool MciExecute(const QString& command);
// What the sound service did last (tests): "play <path>", "stop <path>" or "".
QString LastSoundCommand();

}  // namespace rt
