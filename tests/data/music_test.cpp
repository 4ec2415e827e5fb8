// The match music as the game loops it: a General MIDI song with drums,
// melody and bass, 30 to 60 seconds, whose every note ends by its last bar line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "midi_reader.h"

namespace {

// A file that cannot be opened gives an empty vector, which read() reports as a missing header, so
// the parse test fails with a message.
std::vector<std::uint8_t> readBytes(const std::string& p) {
    std::vector<std::uint8_t> b;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
        // An int, so that EOF stays distinct from a 0xff byte, which starts every meta event.
        int c;
        while ((c = std::fgetc(f)) != EOF) b.push_back(static_cast<std::uint8_t>(c));
        std::fclose(f);
    }
    return b;
}

midi::Song song() { return midi::read(readBytes(std::string(FIVEASIDE_DATA_DIR) + "/s_music.mid")); }

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += x + "; ";
    return s;
}

// The other music tests build on this one: ppq divides in both the seconds and the bar length.
TEST(Music, ParsesAsAStandardMidiFile) {
    midi::Song s = song();
    EXPECT_TRUE(s.problems.empty()) << joined(s.problems);
    EXPECT_TRUE(s.format == 0 || s.format == 1) << s.format;
    EXPECT_GT(s.ppq, 0);
    EXPECT_FALSE(s.notes.empty());
}

// Judges each pitched channel by its median key, so a few stray high or low notes do not decide.
// One channel cannot pass as both bass and melody, because its single median would have to be
// under 52 and over 64. With no pitched channel the starting values 128 and 0 fail both checks.
TEST(Music, HasDrumsMelodyAndBass) {
    midi::Song s = song();
    std::vector<int> ch = s.channels();
    // Channels count from 0 here, so General MIDI's drum channel 10 is 9.
    ASSERT_TRUE(std::find(ch.begin(), ch.end(), 9) != ch.end()) << "no drums on channel 10";
    // Among the pitched channels, one plays low (bass) and one high (melody).
    double lowest = 128, highest = 0;
    for (int c : ch) {
        if (c == 9) continue;
        std::vector<int> keys;
        for (const auto& n : s.notes)
            if (n.channel == c) keys.push_back(n.key);
        // Puts the middle key in its place without a full sort; for an even count it is the upper
        // middle, so 40, 43, 45, 47 gives 45. keys cannot be empty, as channels() lists only
        // channels that have notes.
        std::nth_element(keys.begin(), keys.begin() + static_cast<long>(keys.size() / 2), keys.end());
        double median = keys[keys.size() / 2];
        lowest = std::min(lowest, median);
        highest = std::max(highest, median);
    }
    EXPECT_LT(lowest, 52) << "no bass line";
    EXPECT_GT(highest, 64) << "no melody";
}

TEST(Music, LastsHalfAMinuteToAMinuteAtAnUpbeatTempo) {
    midi::Song s = song();
    double seconds = s.seconds(s.end());
    EXPECT_GE(seconds, 30.0);
    EXPECT_LE(seconds, 60.0);
    // Without a tempo event the loop below would check nothing and pass.
    ASSERT_FALSE(s.tempos.empty());
    for (const auto& t : s.tempos) {
        // Microseconds per quarter note to beats per minute: 500000 gives 120 and 400000 gives
        // 150.
        double bpm = 60e6 / t.second;
        EXPECT_GE(bpm, 120);
        EXPECT_LE(bpm, 180);
    }
}

TEST(Music, LoopsWithoutAGapOrAHangingNote) {
    midi::Song s = song();
    ASSERT_FALSE(s.notes.empty());
    EXPECT_TRUE(s.hanging.empty()) << joined(s.hanging);
    long end = s.end();
    // Ticks in one bar: at ppq 480, 4/4 gives 1920 and 6/8 gives 480 * 4 * 6 / 8 = 1440.
    // Multiplying first avoids rounding too early. One time signature, the last one read, serves
    // for the whole song.
    long bar = static_cast<long>(s.ppq) * 4 * s.beatsPerBar / s.beatUnit;
    EXPECT_EQ(end % bar, 0) << "the end is not on a bar line";
    for (long e : s.trackEnds) EXPECT_EQ(e, end) << "tracks end at different times";
    // Both start at the far end of their range, so the first note replaces them.
    long first = end, last = 0;
    for (const auto& n : s.notes) {
        EXPECT_LE(n.off, end) << "note " << n.key << " on channel " << n.channel + 1 << " rings past the end";
        first = std::min(first, n.on);
        last = std::max(last, n.off);
    }
    EXPECT_EQ(first, 0) << "silence before the first note";
    // Allows a gap of half a quarter note, 240 ticks at ppq 480, for a last note released a little
    // early.
    EXPECT_GE(last, end - s.ppq / 2) << "silence before the loop point";
}

// The reader itself, on small hand-made files: if it could not see these
// faults, the checks above would pass on a broken song.
std::vector<std::uint8_t> file(const std::vector<std::uint8_t>& track) {
    // Format 0, one track, 0x01e0 = 480 ticks per quarter note. Only the last byte of the track
    // length is filled in, so a track may have at most 255 bytes.
    const std::uint8_t header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xe0,
                                   'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(track.size())};
    std::vector<std::uint8_t> b;
    for (std::uint8_t c : header) b.push_back(c);
    for (std::uint8_t c : track) b.push_back(c);
    return b;
}

TEST(MidiReader, FollowsRunningStatusAndFindsFaults) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> track;
        std::size_t notes, hanging, problems;
        long end;
    };
    // Delta 0x83 0x60 is 480 ticks. In the first case key 60 sounds from 0 to 480 and key 64 from
    // 480 to 960, all under the one 0x90. A hanging note is counted apart from the problems.
    const Case cases[] = {
        {"running status, note-on velocity 0 as note-off",
         {0x00, 0x90, 60, 100, 0x83, 0x60, 60, 0, 0x00, 64, 90, 0x83, 0x60, 64, 0, 0x00, 0xff, 0x2f, 0x00},
         2, 0, 0, 960},
        {"a meta event cancels running status",
         {0x00, 0x90, 60, 100, 0x00, 0xff, 0x01, 0x01, 'x', 0x83, 0x60, 0x80, 60, 0, 0x00, 0xff, 0x2f, 0x00},
         1, 0, 0, 480},
        {"a note never switched off",
         {0x00, 0x90, 60, 100, 0x00, 62, 100, 0x83, 0x60, 60, 0, 0x00, 0xff, 0x2f, 0x00}, 1, 1, 0, 480},
        {"data byte after a meta with no status", {0x00, 0xff, 0x01, 0x00, 0x00, 60, 100, 0x00, 0xff, 0x2f, 0x00},
         0, 0, 1, 0},
        {"no end-of-track", {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}, 1, 0, 1, 96},
    };
    for (const Case& c : cases) {
        midi::Song s = midi::read(file(c.track));
        EXPECT_EQ(s.notes.size(), c.notes) << c.what;
        EXPECT_EQ(s.hanging.size(), c.hanging) << c.what;
        EXPECT_EQ(s.problems.size(), c.problems) << c.what << ": " << joined(s.problems);
        // A track given up early records no end, so the end tick is compared only where no problem
        // is expected.
        if (c.problems == 0) {
            EXPECT_EQ(s.end(), c.end) << c.what;
        }
    }
    midi::Song s = midi::read(file(cases[0].track));
    // Stops the test here if the count is wrong, before notes[1] is read.
    ASSERT_EQ(s.notes.size(), 2u);
    EXPECT_EQ(s.notes[1].key, 64);
    EXPECT_EQ(s.notes[1].on, 480);
    EXPECT_EQ(s.notes[1].off, 960);
    EXPECT_DOUBLE_EQ(s.seconds(960), 1.0);  // 120 bpm by default
}

}  // namespace
