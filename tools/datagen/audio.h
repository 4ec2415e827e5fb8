// Mono sound at 22050 Hz as doubles, a few filters and synth voices, and
// 16-bit PCM WAV in and out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

constexpr int kRate = 22050;

struct Sound {
    std::vector<double> s;  // samples, full scale is +-1

    double seconds() const { return static_cast<double>(s.size()) / kRate; }
    void ensure(std::size_t n) {
        if (s.size() < n) s.resize(n, 0.0);
    }
    // Adds other into this, starting at the given time, scaled by gain.
    void mixIn(const Sound& other, double at, double gain = 1.0);
};

std::vector<std::uint8_t> encodeWav(const Sound& snd);
// Reads 16-bit PCM, mono or stereo (mixed down), at 22050 Hz.
bool decodeWav(const std::vector<std::uint8_t>& bytes, Sound& out, std::string& error);

// Biquad filters after the well-known audio EQ cookbook.
class Biquad {
public:
    static Biquad lowPass(double freq, double q);
    static Biquad highPass(double freq, double q);
    static Biquad bandPass(double freq, double q);
    double operator()(double x);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Drops leading and trailing near-silence.
void trimSilence(Sound& snd, double threshold);
// A short raised-cosine fade at each end, so nothing clicks.
void fadeEnds(Sound& snd, double inSeconds, double outSeconds);
// Scales to a common loudness: RMS toward target, peak never above peakLimit.
void normalise(Sound& snd, double targetRms, double peakLimit);
// Holds every sample within +-ceiling: the gain each peak needs is eased in
// over `attack` seconds before it and let go over `release` after, so the
// loud parts come down without clicks or a pumping tail.
void limit(Sound& snd, double ceiling, double attack, double release);
// A stadium PA: a couple of late, darker echoes, `level` times their usual
// loudness.
Sound withEcho(const Sound& dry, double level = 1.0);

double rms(const Sound& snd);
double peak(const Sound& snd);

}  // namespace datagen
