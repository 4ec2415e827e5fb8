// The committed sound effects, decoded by SDL as the game's mixer will.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A rate of 0 means that the file did not load. A clip with a rate but an empty mono was loaded in
// a sample format other than signed 16-bit little-endian.
struct Clip {
    int rate = 0, channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<double> mono;  // full scale +-1
};

const char* const kSounds[] = {"GOAL_VOICE.wav", "YOU_WIN.wav", "YOU_LOSE.wav", "KICK_OFF.wav"};

std::string path(const std::string& name) { return std::string(FIVEASIDE_DATA_DIR) + "/Sound/" + name; }

Clip load(const std::string& name) {
    Clip c;
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path(name).c_str(), &format, &buf, &len)) return c;
    c.rate = format.freq;
    c.channels = format.channels;
    c.format = format.format;
    if (format.format == AUDIO_S16LSB && format.channels > 0) {
        const auto* s = reinterpret_cast<const Sint16*>(buf);
        // The length is in bytes, two per sample: 88200 bytes of stereo are 44100 samples, or
        // 22050 frames.
        std::size_t frames = len / 2 / format.channels;
        for (std::size_t i = 0; i < frames; ++i) {
            double v = 0;
            for (int ch = 0; ch < format.channels; ++ch) v += s[i * format.channels + static_cast<std::size_t>(ch)];
            // Averaging the channels keeps a stereo clip on the same scale as a mono one; dividing
            // by 32768 puts the lowest sample, -32768, at exactly -1.
            c.mono.push_back(v / format.channels / 32768.0);
        }
    }
    SDL_FreeWAV(buf);
    return c;
}

// Looks at samples from up to but not including to, and stops at the end of the clip. An empty
// range gives 0.
double peakOf(const std::vector<double>& v, std::size_t from, std::size_t to) {
    double p = 0;
    for (std::size_t i = from; i < to && i < v.size(); ++i) p = std::max(p, std::fabs(v[i]));
    return p;
}

// Divides by the sample count, so the caller must rule out an empty clip first.
double rmsOf(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x * x;
    return std::sqrt(s / static_cast<double>(v.size()));
}

class SoundFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundFiles, AreShortSixteenBitClipsThatStartAndEndInSilence) {
    Clip c = load(GetParam());
    // Has to stop the test here, since the length in seconds is divided by the rate.
    ASSERT_NE(c.rate, 0) << path(GetParam()) << ": " << SDL_GetError();
    EXPECT_EQ(c.format, AUDIO_S16LSB);
    EXPECT_TRUE(c.rate == 22050 || c.rate == 44100) << c.rate;
    EXPECT_TRUE(c.channels == 1 || c.channels == 2) << c.channels;
    ASSERT_FALSE(c.mono.empty());
    double seconds = static_cast<double>(c.mono.size()) / c.rate;
    EXPECT_LT(seconds, 3.0);
    EXPECT_GT(seconds, 0.5);
    // No click: the first and last samples are silent and the first and
    // last 2 ms stay quiet.
    std::size_t ms2 = static_cast<std::size_t>(c.rate / 500), n = c.mono.size();
    EXPECT_LT(std::fabs(c.mono.front()), 0.002);
    EXPECT_LT(std::fabs(c.mono.back()), 0.002);
    // At 44100 Hz the 2 ms are 44100 / 500 = 88 frames, at 22050 Hz they are 44.
    EXPECT_LT(peakOf(c.mono, 0, ms2), 0.05);
    EXPECT_LT(peakOf(c.mono, n - ms2, n), 0.05);
    // Loud, but not clipped.
    double p = peakOf(c.mono, 0, n);
    EXPECT_GT(p, 0.3);
    EXPECT_LT(p, 0.99);
}

INSTANTIATE_TEST_SUITE_P(Data, SoundFiles, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             // Test names may not hold a dot, so the extension goes; the
                             // underscores go too, and GOAL_VOICE.wav becomes GOALVOICE.
                             std::string n = param.param;
                             n = n.substr(0, n.find('.'));
                             n.erase(std::remove(n.begin(), n.end(), '_'), n.end());
                             return n;
                         });

TEST(Sounds, LevelsAreMatched) {
    std::vector<double> levels;
    for (const char* s : kSounds) {
        Clip c = load(s);
        ASSERT_FALSE(c.mono.empty()) << s;
        levels.push_back(rmsOf(c.mono));
    }
    // These are iterators into levels, which holds one entry per sound. A gap of 3 dB is an RMS
    // ratio of about 1.41.
    auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    // Within 3 dB of each other.
    EXPECT_LT(20 * std::log10(*hi / *lo), 3.0);
}

}  // namespace
