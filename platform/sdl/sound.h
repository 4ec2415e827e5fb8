// Sound effects and music through SDL2_mixer.
//
// Each sound handle owns 1..kMaxSoundBuffers playback buffers; a buffer is one mixer
// channel kept for it, so a sound can overlap itself that many times.
// Plays go to the handle's buffers in turn. Music is one Standard MIDI File
// at a time, through the General MIDI soundfont; a file that is not
// well-formed is refused before the mixer sees it (platform/core/midi_check.h).
// Without an audio device everything returns -1 and the game is silent.
#pragma once

#include <string>

#include "platform/platform.h"

namespace sdlplatform {

constexpr int kSampleRate = 44100;
// About 23 ms at 44.1 kHz: low enough that a kick is heard with its frame.
constexpr int kMixerFrames = 1024;

// Finds the soundfont and opens the audio device; false (logged) when
// there is no device.
bool OpenAudio();
void CloseAudio();
bool AudioOpen();
// The soundfont given to the mixer ("" when none was found).
const std::string& SoundFont();

int LoadSound(const char* file, int bufferCount);
int PlaySound(int handle, int playType, bool fromStart);
int PlayMusic(const char* file, int playType);
int StopMusic();
// Holds or resumes every sound and the music (while the window is away).
void PauseAll(bool paused);
// Stops and forgets every sound handle.
void ReleaseSounds();

// The mixer channel of a handle's buffer, -1 when there is none.
int SoundChannel(int handle, int buffer);

}  // namespace sdlplatform
