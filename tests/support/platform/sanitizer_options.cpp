// Read by the sanitizers as the test program starts.

// The library frames that the suppressions name show only with the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

// SDL_mixer 1.2 keeps a small block from every MIDI tune it loads through
// FluidSynth, even after the tune is freed and the audio closed.
extern "C" const char* __lsan_default_suppressions() { return "leak:fluidsynth_loadsong_RW\n"; }
