#pragma once

class AudioDevice;

// The sound readers under test load into one audio device of the fuzzing
// process, opened on the dummy driver the first time it is asked for and
// kept to the end.
AudioDevice& FuzzAudioDevice();
