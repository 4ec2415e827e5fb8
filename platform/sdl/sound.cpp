#include "platform/sdl/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/core/midi_check.h"
#include "platform/core/paths.h"
#include "platform/core/run_log.h"

namespace sdlplatform {
namespace {

// Play types (platform.h): kPlayLoop loops; kPlayBackground, and anything
// else, plays once in the background (the game never waits for a sound).

// Levels of the mix. The calls (goal, result, kick-off) are made at about
// -14.5 dBFS RMS with their peaks held at -4.4 dBFS, and play at full
// volume; the General MIDI music comes out of the synthesiser at about
// -15 dBFS RMS with peaks at full scale, so it plays 11 dB down
// (-26 dBFS, peaks near -11). A call then stands about 12 dB over the
// music, and a call over the music stays under full scale.
constexpr int kSoundVolume = MIX_MAX_VOLUME;
constexpr int kMusicVolume = 36;

const char* const kSoundFonts[] = {
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

struct Sound {
    Mix_Chunk* chunk = nullptr;
    int firstChannel = 0;
    int buffers = 1;
    int next = 0;  // the buffer the next play goes to
};

bool g_open = false;
std::string g_soundFont;
std::vector<Sound> g_sounds;  // handle h is g_sounds[h - 1]
int g_channels = 0;           // channels given to sounds so far
Mix_Music* g_music = nullptr;
std::vector<uint8_t> g_musicBytes;  // the checked file the mixer plays from

// The synthesiser's own messages: the first few go to the run log, none to
// the terminal.
constexpr int kSynthesiserLines = 5;
std::atomic<int> g_synthesiserLines{0};

void SynthesiserSilent(int /*level*/, const char* /*message*/, void* /*data*/) {}

void SynthesiserMessage(int /*level*/, const char* message, void* /*data*/) {
    int n = g_synthesiserLines.fetch_add(1);
    if (n < kSynthesiserLines) {
        core::Log("Synthesiser: %s", message != nullptr ? message : "");
    } else if (n == kSynthesiserLines) {
        core::Log("Synthesiser: further messages are not logged.");
    }
}

// The mixer plays MIDI through FluidSynth, which writes its messages to the
// terminal unless told where else. It is already loaded with the mixer;
// without it (another MIDI player) there is nothing to quieten.
void QuietenSynthesiser() {
    void* fluid = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD);
    if (fluid == nullptr) {
        return;
    }
    using LogFunction = void (*)(int level, const char* message, void* data);
    using SetLogFunction = LogFunction (*)(int level, LogFunction function, void* data);
    auto set = reinterpret_cast<SetLogFunction>(dlsym(fluid, "fluid_set_log_function"));
    if (set != nullptr) {
        // Panic, error and warning to the log; information and debug nowhere.
        for (int level = 0; level <= 4; ++level) {
            set(level, level <= 2 ? SynthesiserMessage : SynthesiserSilent, nullptr);
        }
    }
    // Kept open: the setting lives in the library.
}

void FindSoundFont() {
    g_soundFont.clear();
    for (const char* path : kSoundFonts) {
        if (access(path, R_OK) == 0) {
            g_soundFont = path;
            break;
        }
    }
    if (g_soundFont.empty()) {
        core::Log(
            "No General MIDI soundfont found: music is silent. "
            "What to do: install timgm6mb-soundfont (apt-get install timgm6mb-soundfont).");
        return;
    }
    // Before Mix_OpenAudio, or FluidSynth keeps its built-in choice.
    Mix_SetSoundFonts(g_soundFont.c_str());
    // Debian's default soundfont is a link (through the alternatives): name
    // the file that is really played.
    char real[PATH_MAX];
    if (realpath(g_soundFont.c_str(), real) != nullptr && g_soundFont != real) {
        core::Log("Soundfont: %s (the file %s)", g_soundFont.c_str(), real);
    } else {
        core::Log("Soundfont: %s", g_soundFont.c_str());
    }
}

Sound* Find(int handle) {
    if (handle < 1 || static_cast<size_t>(handle) > g_sounds.size()) {
        return nullptr;
    }
    Sound& s = g_sounds[static_cast<size_t>(handle) - 1];
    return s.chunk != nullptr ? &s : nullptr;
}

}  // namespace

bool OpenAudio() {
    if (g_open) {
        return true;
    }
    FindSoundFont();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        core::Log(
            "No audio device (%s): the game runs without sound. What to do: check the "
            "sound settings, or set SDL_AUDIODRIVER (e.g. pulseaudio, alsa).",
            SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0) {
        core::Log("MIDI support did not start (%s): music may be silent.", Mix_GetError());
    }
    QuietenSynthesiser();
    g_synthesiserLines = 0;
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kMixerFrames) != 0) {
        core::Log(
            "No audio device (%s): the game runs without sound. What to do: check the "
            "sound settings, or set SDL_AUDIODRIVER (e.g. pulseaudio, alsa).",
            Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(0);
    g_channels = 0;
    Mix_VolumeMusic(kMusicVolume);
    g_open = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    core::Log("Audio: driver %s, default device, %d Hz, %d channels, %d-frame buffer",
              driver ? driver : "?", frequency, channels, kMixerFrames);
    return true;
}

void CloseAudio() {
    if (!g_open) {
        return;
    }
    StopMusic();
    ReleaseSounds();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

bool AudioOpen() {
    return g_open;
}

const std::string& SoundFont() {
    return g_soundFont;
}

int LoadSound(const char* file, int bufferCount) {
    if (!g_open || file == nullptr) {
        return -1;
    }
    std::string path = core::ResolvePath(file);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr && core::DataMissing(file)) {
        core::SayDataMissing(file);
        return -1;
    }
    if (chunk == nullptr) {
        core::Log(
            "Sound '%s' could not be loaded (%s): it stays silent. What to do: start the "
            "game from its data folder, or reinstall its data.",
            file, Mix_GetError());
        return -1;
    }
    Sound s;
    s.chunk = chunk;
    s.buffers = std::clamp(bufferCount, 1, kMaxSoundBuffers);
    s.firstChannel = g_channels;
    g_channels += s.buffers;
    // Growing keeps what already plays; every channel belongs to one buffer.
    Mix_AllocateChannels(g_channels);
    for (int c = s.firstChannel; c < g_channels; ++c) {
        Mix_Volume(c, kSoundVolume);
    }
    g_sounds.push_back(s);
    return static_cast<int>(g_sounds.size());
}

int PlaySound(int handle, int playType, bool fromStart) {
    Sound* s = Find(handle);
    if (s == nullptr) {
        return -1;
    }
    int channel = s->firstChannel + s->next;
    s->next = (s->next + 1) % s->buffers;
    if (!fromStart && Mix_Playing(channel) && !Mix_Paused(channel)) {
        return 0;  // that buffer carries on where it is
    }
    // Playing on a busy channel stops it and starts again from the beginning.
    if (Mix_PlayChannel(channel, s->chunk, playType == kPlayLoop ? -1 : 0) < 0) {
        return -1;
    }
    return 0;
}

int PlayMusic(const char* file, int playType) {
    if (!g_open || file == nullptr) {
        return -1;
    }
    StopMusic();
    std::string path = core::ResolvePath(file);
    if (core::DataMissing(file)) {
        core::SayDataMissing(file);
        return -1;
    }
    std::string fault;
    if (!core::ReadMidiFile(path, &g_musicBytes, &fault)) {
        g_musicBytes.clear();
        core::Log(
            "Music '%s' is not played: %s. The game goes on without music. What to do: "
            "reinstall the game's data.",
            file, fault.c_str());
        return -1;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(g_musicBytes.data(), static_cast<int>(g_musicBytes.size()));
    g_music = rw != nullptr ? Mix_LoadMUSType_RW(rw, MUS_MID, 1) : nullptr;
    if (g_music == nullptr) {
        g_musicBytes.clear();
        core::Log(
            "Music '%s' could not be loaded (%s): it stays silent. What to do: start the "
            "game from its data folder; for MIDI install timgm6mb-soundfont.",
            file, Mix_GetError());
        return -1;
    }
    if (Mix_PlayMusic(g_music, playType == kPlayLoop ? -1 : 1) != 0) {
        core::Log("Music '%s' could not be played: %s.", file, Mix_GetError());
        Mix_FreeMusic(g_music);
        g_music = nullptr;
        g_musicBytes.clear();
        return -1;
    }
    return 0;
}

int StopMusic() {
    if (!g_open) {
        return -1;
    }
    Mix_HaltMusic();
    if (g_music != nullptr) {
        Mix_FreeMusic(g_music);
        g_music = nullptr;
    }
    g_musicBytes.clear();
    return 0;
}

void PauseAll(bool paused) {
    if (!g_open) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void ReleaseSounds() {
    if (g_open) {
        Mix_HaltChannel(-1);
    }
    for (Sound& s : g_sounds) {
        if (s.chunk != nullptr) {
            Mix_FreeChunk(s.chunk);
        }
    }
    g_sounds.clear();
    g_channels = 0;
    if (g_open) {
        Mix_AllocateChannels(0);
    }
}

int SoundChannel(int handle, int buffer) {
    Sound* s = Find(handle);
    if (s == nullptr || buffer < 0 || buffer >= s->buffers) {
        return -1;
    }
    return s->firstChannel + buffer;
}

}  // namespace sdlplatform
