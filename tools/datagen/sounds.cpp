// The four calls: the voices come pre-rendered from speech/ (see
// render-speech.sh); crowd, fanfare, trombone and whistle are synthesised here.
#include "sounds.h"

#include <cmath>
#include <cstdio>

#include "audio.h"
#include "image.h"

namespace datagen {

namespace {

// Every call ends up at this loudness, its peaks held under this ceiling:
// the game mixes a call over the music (which it plays about 12 dB lower),
// and the two together must never reach full scale.
constexpr double kTargetRms = 0.19, kPeakLimit = 0.6;

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A stadium crowd roaring: band-limited noise in several layers, each
// swelling on its own, under an overall envelope.
Sound crowd(double seconds, double swell, std::uint32_t seed, double fade = 0.9) {
    Sound out;
    out.ensure(static_cast<std::size_t>(seconds * kRate));
    Rng rng(seed);
    const double bands[][2] = {{320, 0.9}, {620, 1.1}, {1100, 1.3}, {1900, 1.6}};
    for (const auto& band : bands) {
        Biquad bp = Biquad::bandPass(band[0], band[1]);
        double rate = 2.0 + rng.unit() * 3.0, phase = rng.unit() * 2 * kPi;
        for (std::size_t i = 0; i < out.s.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double wobble = 0.75 + 0.25 * std::sin(2 * kPi * rate * t + phase);
            out.s[i] += bp(rng.unit() * 2 - 1) * wobble;
        }
    }
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / swell) * std::min(1.0, (seconds - t) / fade);
        out.s[i] *= env * env;
    }
    return out;
}

// A brassy note: harmonics that open up as the note speaks, a little
// vibrato once it is held.
Sound brass(double note, double seconds, double brightness, double vibrato) {
    Sound out;
    out.ensure(static_cast<std::size_t>(seconds * kRate));
    double f = midiHz(note), phase = 0;
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double open = std::min(1.0, t / 0.05);
        double vib = 1.0 + vibrato * std::min(1.0, std::max(0.0, t - 0.15) / 0.2) *
                               std::sin(2 * kPi * 5.5 * t);
        phase += 2 * kPi * f * vib / kRate;
        double v = 0;
        for (int n = 1; n <= 14; ++n) {
            if (f * n > 9000) break;
            v += std::sin(n * phase) / n * std::exp(-(n - 1) / (1.0 + brightness * open));
        }
        double env = std::min(1.0, t / 0.012) * std::min(1.0, (seconds - t) / 0.04);
        out.s[i] = v * env * 0.35;
    }
    return out;
}

// The sad trombone: each note's mute opens and closes ("wah"), the last
// one sags and wobbles.
Sound trombone(double note, double seconds, bool sag) {
    Sound out;
    out.ensure(static_cast<std::size_t>(seconds * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double bend = sag ? -1.2 * std::max(0.0, t - 0.25) / (seconds - 0.25) : 0.0;
        double vib = sag ? 0.25 * std::sin(2 * kPi * 6.0 * t) * std::min(1.0, t / 0.3) : 0.0;
        phase += 2 * kPi * midiHz(note + bend + vib) / kRate;
        double wah = std::sin(kPi * std::min(1.0, t / std::min(seconds, 0.35)));
        double v = 0;
        for (int n = 1; n <= 10; ++n) v += std::sin(n * phase) / n * std::exp(-(n - 1) / (0.6 + 2.4 * wah));
        double env = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.08);
        out.s[i] = v * env * 0.4;
    }
    return out;
}

// A referee's pea whistle: a high tone warbled by the pea spinning in the
// chamber, with breath noise under it.
Sound whistle(double seconds, std::uint32_t seed) {
    Sound out;
    out.ensure(static_cast<std::size_t>(seconds * kRate));
    Rng rng(seed);
    Biquad breath = Biquad::bandPass(3000, 2.5);
    double phase = 0, pea = 0;
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double rise = std::min(1.0, t / 0.06);
        pea += 2 * kPi * (38.0 + 6.0 * std::sin(2 * kPi * 1.3 * t)) / kRate;
        double f = 2650.0 + 150.0 * rise + 95.0 * std::sin(pea);
        phase += 2 * kPi * f / kRate;
        double am = 0.78 + 0.22 * std::sin(pea + 0.6);
        double v = (std::sin(phase) + 0.12 * std::sin(2 * phase)) * am;
        v += 0.25 * breath(rng.unit() * 2 - 1);
        double env = std::min(1.0, t / 0.018) * std::min(1.0, (seconds - t) / 0.05);
        out.s[i] = v * env * 0.6;
    }
    return out;
}

bool loadSpeech(const std::string& dir, const char* name, Sound& out) {
    std::vector<std::uint8_t> bytes;
    std::string path = dir + "/" + name, error;
    if (!readFile(path, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return false;
    }
    if (!decodeWav(bytes, out, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    trimSilence(out, 0.004);
    // The trim cuts mid-waveform: ease in and out so neither end clicks.
    fadeEnds(out, 0.006, 0.05);
    return true;
}

void finish(Sound& snd) {
    // Up to the loudness, peaks held down; the limiter takes a little of
    // the loudness back, so a few times over.
    for (int pass = 0; pass < 6; ++pass) {
        normalise(snd, kTargetRms, 100.0);
        limit(snd, kPeakLimit, 0.002, 0.06);
    }
    fadeEnds(snd, 0.008, 0.04);
    snd.s.front() = 0;
    snd.s.back() = 0;
}

Sound goalCall(const Sound& voice) {
    // The word comes first and on its own: with the roar under it, or the
    // full echo over it, "goal" blurs into "oh". The long held "l" is let
    // go early, its echo kept light.
    const double word = 0.7, letGo = 0.25;
    Sound call = voice;
    if (call.seconds() > word) {
        call.s.resize(static_cast<std::size_t>(word * kRate));
        fadeEnds(call, 0.0, letGo);
    }
    // The crowd erupts as the word ends. The roar dies away from early on:
    // the result's call can follow a deciding goal within two seconds, over
    // what is left of it.
    const double cheer = word + 0.25, rise = 0.08;
    Sound out = crowd(2.7, 0.35, 0x60a1u, 1.6);
    for (std::size_t i = 0; i < out.s.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out.s[i] *= 0.22 * std::min(1.0, std::max(0.0, (t - cheer) / rise));
    }
    out.mixIn(withEcho(call, 0.3), 0.0, 0.9);
    return out;
}

Sound winCall(const Sound& voice) {
    Sound out;
    // A rising call-to-arms in C, then a full major chord held bright.
    const double hit = 0.11;
    const double notes[] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) out.mixIn(brass(notes[i], hit + 0.03, 3.0, 0.0), i * hit, 0.8);
    for (double n : {79.0, 76.0, 72.0, 64.0}) out.mixIn(brass(n, 0.95, 4.0, 0.006), 3 * hit, 0.42);
    out.mixIn(brass(84, 0.2, 5.0, 0.0), 3 * hit + 0.95, 0.5);
    out.mixIn(brass(72, 0.2, 5.0, 0.0), 3 * hit + 0.95, 0.4);
    out.mixIn(withEcho(voice), 1.45, 1.0);
    return out;
}

Sound loseCall(const Sound& voice) {
    Sound out;
    out.mixIn(withEcho(voice), 0.0, 1.0);
    // Wah, wah, wah, waaah: a half step down each time.
    const double start = 0.95;
    const double notes[] = {62, 61, 60};
    for (int i = 0; i < 3; ++i) out.mixIn(trombone(notes[i], 0.3, false), start + i * 0.32, 0.9);
    out.mixIn(trombone(59, 0.85, true), start + 3 * 0.32, 0.9);
    return out;
}

Sound kickOffCall(const Sound& voice) {
    Sound out;
    out.mixIn(withEcho(voice), 0.0, 1.0);
    out.mixIn(whistle(0.85, 0x7e57u), voice.seconds() + 0.18, 0.55);
    return out;
}

}  // namespace

bool writeSounds(const std::string& outDir, const std::string& speechDir) {
    struct Call {
        const char* speech;
        const char* file;
        Sound (*make)(const Sound&);
    };
    const Call calls[] = {
        {"goal.wav", "GOAL_VOICE.wav", goalCall},
        {"you_win.wav", "YOU_WIN.wav", winCall},
        {"you_lose.wav", "YOU_LOSE.wav", loseCall},
        {"kick_off.wav", "KICK_OFF.wav", kickOffCall},
    };
    for (const Call& c : calls) {
        Sound voice;
        if (!loadSpeech(speechDir, c.speech, voice)) return false;
        Sound snd = c.make(voice);
        finish(snd);
        std::string path = outDir + "/Sound/" + c.file;
        if (!writeFile(path, encodeWav(snd))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace datagen
