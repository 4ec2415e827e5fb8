/*
 * Turns sounds, held as doubles with full scale at 1, into 16-bit WAV bytes and back, and shapes
 * them in between. Everything runs at the one fixed rate, so decodeWav refuses other rates instead
 * of resampling. trimSilence, fadeEnds, normalise and limit change the sound they are given, while
 * withEcho returns a new one. Mixing does not clip, so sums above full scale survive until limit
 * or normalise brings them down or encodeWav clamps them.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>

#include "image.h"

namespace datagen {

namespace {

void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}

// Little-endian, as RIFF stores its numbers. There is no bounds check, so the caller must know
// that four bytes from `at` exist.
std::uint32_t get32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

unsigned get16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<unsigned>(b[at] | b[at + 1] << 8);
}

}  // namespace

// The start is rounded to the nearest sample, so 0.115 s gives 2535.75 and then 2536. `at` must
// not be negative, because it becomes an unsigned index.
void Sound::mixIn(const Sound& other, double at, double gain) {
    std::size_t start = static_cast<std::size_t>(std::lround(at * kRate));
    ensure(start + other.s.size());
    for (std::size_t i = 0; i < other.s.size(); ++i) s[start + i] += other.s[i] * gain;
}

std::vector<std::uint8_t> encodeWav(const Sound& snd) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(snd.s.size() * 2);
    std::vector<std::uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36.
    put32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataSize);
    for (double v : snd.s) {
        // Clamping comes before the conversion, since 1.2 would otherwise give 39320 and wrap to a
        // negative sample.
        long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(b, static_cast<unsigned>(static_cast<std::int16_t>(q)) & 0xffff);
    }
    return b;
}

// Walks the chunks until it meets the data. Every failure sets `error` and leaves `out` as it was.
bool decodeWav(const std::vector<std::uint8_t>& b, Sound& out, std::string& error) {
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        error = "not a RIFF WAVE file";
        return false;
    }
    unsigned channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        std::uint32_t size = get32(b, at + 4);
        std::size_t body = at + 8;
        // A chunk that claims more than the file holds is cut to what is there, which keeps the
        // reads below inside the buffer.
        if (body + size > b.size()) size = static_cast<std::uint32_t>(b.size() - body);
        if (id == "fmt " && size >= 16) {
            if (get16(b, body) != 1 && get16(b, body) != 0xfffe) {
                error = "not PCM";
                return false;
            }
            channels = get16(b, body + 2);
            rate = get32(b, body + 4);
            bits = get16(b, body + 14);
        } else if (id == "data") {
            // bits and channels stay 0 until a fmt chunk has been read, so data that comes before
            // it is refused too.
            if (bits != 16 || (channels != 1 && channels != 2) || rate != kRate) {
                error = "want 16-bit mono or stereo at 22050 Hz";
                return false;
            }
            out.s.clear();
            std::size_t frame = 2 * channels;
            // A partial frame at the end is dropped. Stereo is averaged, so 16384 and 0 give 0.25.
            for (std::size_t i = body; i + frame <= body + size; i += frame) {
                double v = 0;
                for (unsigned c = 0; c < channels; ++c)
                    v += static_cast<std::int16_t>(get16(b, i + 2 * c)) / 32768.0;
                out.s.push_back(v / channels);
            }
            return true;
        }
        // RIFF pads chunks to an even length: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

// Dividing by a0 once here spares operator() a division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double freq, double q) {
    double w = 2 * kPi * freq / kRate, cs = std::cos(w), al = std::sin(w) / (2 * q);
    return Biquad((1 - cs) / 2, 1 - cs, (1 - cs) / 2, 1 + al, -2 * cs, 1 - al);
}

Biquad Biquad::highPass(double freq, double q) {
    double w = 2 * kPi * freq / kRate, cs = std::cos(w), al = std::sin(w) / (2 * q);
    return Biquad((1 + cs) / 2, -(1 + cs), (1 + cs) / 2, 1 + al, -2 * cs, 1 - al);
}

Biquad Biquad::bandPass(double freq, double q) {
    double w = 2 * kPi * freq / kRate, cs = std::cos(w), al = std::sin(w) / (2 * q);
    return Biquad(al, 0, -al, 1 + al, -2 * cs, 1 - al);
}

// The filter remembers its last two inputs and outputs, so it must see the samples in order, and
// an unrelated sound needs a new Biquad. The older values shift first, or x1_ would be overwritten
// before x2_ had taken it.
double Biquad::operator()(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// If no sample reaches the threshold, the sound ends up empty.
void trimSilence(Sound& snd, double threshold) {
    std::size_t a = 0, b = snd.s.size();
    while (a < b && std::fabs(snd.s[a]) < threshold) ++a;
    while (b > a && std::fabs(snd.s[b - 1]) < threshold) --b;
    snd.s = std::vector<double>(snd.s.begin() + static_cast<long>(a), snd.s.begin() + static_cast<long>(b));
}

void fadeEnds(Sound& snd, double inSeconds, double outSeconds) {
    std::size_t n = snd.s.size();
    std::size_t fi = std::min(n, static_cast<std::size_t>(inSeconds * kRate));
    std::size_t fo = std::min(n, static_cast<std::size_t>(outSeconds * kRate));
    // The factor is 0 at the outermost sample and rises towards 1. A fade of no samples skips its
    // loop, so fi is never a zero divisor.
    for (std::size_t i = 0; i < fi; ++i) snd.s[i] *= 0.5 - 0.5 * std::cos(kPi * i / fi);
    for (std::size_t i = 0; i < fo; ++i) snd.s[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * i / fo);
}

double rms(const Sound& snd) {
    double sum = 0;
    for (double v : snd.s) sum += v * v;
    return snd.s.empty() ? 0 : std::sqrt(sum / static_cast<double>(snd.s.size()));
}

double peak(const Sound& snd) {
    double p = 0;
    for (double v : snd.s) p = std::max(p, std::fabs(v));
    return p;
}

void normalise(Sound& snd, double targetRms, double peakLimit) {
    double r = rms(snd), p = peak(snd);
    if (r <= 0 || p <= 0) return;
    // The smaller gain wins: with RMS 0.1, peak 0.8, target 0.2 and limit 0.9 it is 1.125, not 2,
    // and the sound stays quieter than the target.
    double g = std::min(targetRms / r, peakLimit / p);
    for (double& v : snd.s) v *= g;
}

void limit(Sound& snd, double ceiling, double attack, double release) {
    const std::size_t n = snd.s.size();
    if (n == 0) return;
    const long a = std::max(1L, std::lround(attack * kRate));
    std::vector<double> need(n), held(n), gain(n);
    for (std::size_t i = 0; i < n; ++i) {
        double v = std::fabs(snd.s[i]);
        // A sample of 2.0 under a ceiling of 0.9 needs a gain of 0.45.
        need[i] = v > ceiling ? ceiling / v : 1.0;
    }
    // The least gain within `a` samples either side, then its average over
    // the same span: never more than any peak in reach needs.
    for (long i = 0; i < static_cast<long>(n); ++i) {
        double g = 1.0;
        for (long j = std::max(0L, i - a); j <= std::min(static_cast<long>(n) - 1, i + a); ++j)
            g = std::min(g, need[static_cast<std::size_t>(j)]);
        held[static_cast<std::size_t>(i)] = g;
    }
    for (long i = 0; i < static_cast<long>(n); ++i) {
        double sum = 0;
        long count = 0;
        for (long j = i - a; j <= i + a; ++j, ++count)
            sum += (j < 0 || j >= static_cast<long>(n)) ? 1.0 : held[static_cast<std::size_t>(j)];
        gain[static_cast<std::size_t>(i)] = sum / static_cast<double>(count);
    }
    const double back = 1.0 - std::exp(-1.0 / (release * kRate));
    double g = gain[0];
    for (std::size_t i = 0; i < n; ++i) {
        // Drops in gain are followed at once, while a rise closes only the fraction `back` of the
        // gap to 1 per sample, about 63% of it in `release` seconds.
        g = std::min(gain[i], g + (1.0 - g) * back);
        snd.s[i] *= g;
    }
}

Sound withEcho(const Sound& dry, double level) {
    struct Tap {
        double delay, gain;
    };
    const Tap taps[] = {{0.115, 0.30}, {0.245, 0.17}, {0.390, 0.08}};
    Sound wet = dry;
    for (const Tap& t : taps) {
        // Each echo starts from the dry sound with a fresh filter, so the taps do not feed one
        // another.
        Sound echo = dry;
        Biquad lp = Biquad::lowPass(2200.0, 0.7);
        for (double& v : echo.s) v = lp(v);
        wet.mixIn(echo, t.delay, t.gain * level);
    }
    return wet;
}

}  // namespace datagen
