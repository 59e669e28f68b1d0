#pragma once

// The theme tune's player: a MIDI file synthesised by FluidSynth with the
// General MIDI soundfont and played on SDL_mixer's music channel. The audio
// output must be open before InitMediaPlayer. No call before InitMediaPlayer
// or after FreeMediaPlayer does anything.

void InitMediaPlayer();
// Stops the tune and releases the player.
void FreeMediaPlayer();
// Starts the tune once and returns at once; it plays on in the background. A
// tune that cannot be loaded or played leaves the game silent, with one message
// on standard error.
void PlayMidi(const char* FileName);
// With true, the tune just started repeats, each pass straight after the last,
// until the player is freed; with false it ends by itself.
void LoopMidi(bool Repeat);
