// The look at a music file before it is played: the game's own song and a
// plain one-note song pass; every cut of the song, random bytes and each
// kind of broken event are refused (the mixer's synthesiser would hang on
// them).
#include "platform/core/midi_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted/scripted.h"
#include "test_files.h"

namespace {

using testfiles::Bytes;
using testfiles::MakeMidi;

// Feeds whole songs, damaged songs and noise to core::CheckMidi, and files on disk to
// core::ReadMidiFile and PlayMusicFile. The helper here folds the verdict and its reason into one
// string: empty for a pass, the fault text for a refusal, so a refusal has to come with a text to
// be seen as one. The inputs start from the shipped song or from MakeMidi's small file, with bytes
// then cut, changed or inserted at fixed offsets of the MIDI header.
std::string Fault(const Bytes& bytes) {
    std::string fault;
    return core::CheckMidi(bytes.data(), bytes.size(), &fault) ? std::string() : fault;
}

// EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be used
// in a function that returns one. A failed read still fails the test that called.
Bytes GameSong() {
    Bytes bytes;
    std::string fault;
    EXPECT_TRUE(core::ReadMidiFile(std::string(FIVEASIDE_DATA_DIR) + "/s_music.mid", &bytes, &fault))
        << fault;
    return bytes;
}

TEST(MidiCheck, TheGamesSongAndAOneNoteSongPass) {
    Bytes song = GameSong();
    ASSERT_GT(song.size(), 1000u);
    EXPECT_EQ(Fault(song), "");
    EXPECT_EQ(Fault(MakeMidi(testfiles::OneNoteTrack())), "");
    // Running status after a channel message, a sysex and an unknown chunk
    // between the header and the track are all well-formed.
    Bytes running = {0x00, 0x90, 60, 100, 0x10, 62, 100, 0x10, 60, 0, 0x10, 62, 0,
                     0x00, 0xf0, 0x02, 0x7e, 0xf7, 0x00, 0xff, 0x2f, 0x00};
    // The status 0x90 is given once; the pairs 62 100, 60 0 and 62 0 after it reuse it, and
    // velocity 0 ends a note. The sysex then carries its length, 2, and the two bytes 0x7e 0xf7.
    EXPECT_EQ(Fault(MakeMidi(running)), "");
    Bytes withChunk = MakeMidi(testfiles::OneNoteTrack());
    const Bytes junk = {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0xaa, 0xbb};
    // The header chunk takes 14 bytes: 4 of name, 4 of length and 6 of data. Inserting there puts
    // the unknown chunk, whose length field 2 covers 0xaa 0xbb, right before the track.
    withChunk.insert(withChunk.begin() + 14, junk.begin(), junk.end());
    EXPECT_EQ(Fault(withChunk), "");
}

TEST(MidiCheck, EveryCutOfTheGamesSongIsRefused) {
    Bytes song = GameSong();
    for (size_t length = 0; length < song.size(); ++length) {
        Bytes cut(song.begin(), song.begin() + static_cast<long>(length));
        ASSERT_NE(Fault(cut), "") << "cut to " << length << " of " << song.size() << " bytes";
    }
}

TEST(MidiCheck, RandomBytesAreRefused) {
    std::mt19937 random(12345);
    for (int i = 0; i < 2000; ++i) {
        Bytes bytes(static_cast<size_t>(random() % 4096));
        for (uint8_t& b : bytes) {
            b = static_cast<uint8_t>(random());
        }
        // Half of them with a real header, so the tracks are looked at too.
        if (i % 2 == 1 && bytes.size() >= 22) {
            // Eighteen bytes are the 14 of the header and the name MTrk; the track's length and
            // events stay random. The limit of 22 leaves room for that length as well.
            const Bytes head = MakeMidi({});
            std::copy(head.begin(), head.begin() + 18, bytes.begin());
        }
        ASSERT_NE(Fault(bytes), "") << "case " << i;
    }
}

TEST(MidiCheck, EachBrokenPartIsNamed) {
    const Bytes end = {0x00, 0xff, 0x2f, 0x00};
    // The events come in by value, so a closing end-of-track event can be added to the copy. The
    // cases about a missing or cut end call MakeMidi directly instead.
    auto track = [&](Bytes events) {
        events.insert(events.end(), end.begin(), end.end());
        return MakeMidi(events);
    };
    struct Case {
        const char* what;
        Bytes file;
        const char* fault;
    };
    Bytes shortTrack = MakeMidi(testfiles::OneNoteTrack());
    shortTrack[21] += 1;  // the track says one byte more than the file has
    Bytes twoTracks = MakeMidi(testfiles::OneNoteTrack());
    // In the header, bytes 8 and 9 are the format, 10 and 11 the number of tracks, 12 and 13 the
    // division, each high byte first.
    twoTracks[11] = 2;  // format 0 with two tracks
    Bytes format1 = twoTracks;
    format1[9] = 1;  // format 1: the second track is missing
    Bytes noDivision = MakeMidi(testfiles::OneNoteTrack());
    noDivision[12] = 0;
    noDivision[13] = 0;
    // A variable-length number has at most four bytes, and a set top bit says that another
    // follows: 0x81 four times asks for a fifth, which the sysex length and delta time cases count
    // on.
    const std::vector<Case> cases = {
        {"empty", {}, "no MThd"},
        {"not MIDI", Bytes(100, 'x'), "no MThd"},
        {"track past the end of the file", shortTrack, "past the end of the file"},
        {"format 0 with two tracks", twoTracks, "format 0 with 2 tracks"},
        {"fewer tracks than the header says", format1, "1 of 2 tracks"},
        {"division 0", noDivision, "division"},
        {"running status first", track({0x00, 60, 100}), "running status"},
        {"running status after a meta event", track({0x00, 0x90, 60, 100, 0x00, 0xff, 0x01, 0x00, 0x10, 60, 0}),
         "running status"},
        {"running status after a sysex", track({0x00, 0xf0, 0x01, 0xf7, 0x00, 62, 0}), "running status"},
        {"a data byte with the top bit", track({0x00, 0x90, 60, 0x90}), "data byte"},
        {"a note cut by the track's end", MakeMidi({0x00, 0x90, 60}), "past its track"},
        {"a meta event longer than its track", MakeMidi({0x00, 0xff, 0x01, 0x40, 'a'}), "past its track"},
        {"a sysex length of five bytes", track({0x00, 0xf0, 0x81, 0x81, 0x81, 0x81, 0x01}),
         "past its track"},
        {"a delta time of five bytes", track({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 0}), "delta time"},
        {"a real-time byte", track({0x00, 0xf8}), "does not belong"},
        {"a song position byte", track({0x00, 0xf2, 0x00, 0x00}), "does not belong"},
        {"no end of track", MakeMidi({0x00, 0x90, 60, 100}), "no end-of-track"},
        {"a delta time and then nothing", MakeMidi({0x00, 0x90, 60, 100, 0x00}), "no event after it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string fault = Fault(c.file);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << "fault: '" << fault << "'";
    }
}

TEST(MidiCheck, OnlyAPlainFileOfASongsSizeIsRead) {
    testfiles::TempDir dir;
    Bytes bytes;
    std::string fault;
    EXPECT_FALSE(core::ReadMidiFile(dir.path() + "/none.mid", &bytes, &fault));
    EXPECT_NE(fault.find("cannot be opened"), std::string::npos) << fault;
    EXPECT_FALSE(core::ReadMidiFile(dir.path(), &bytes, &fault));
    EXPECT_EQ(fault, "not a plain file");
    Bytes huge = MakeMidi(testfiles::OneNoteTrack());
    huge.resize(core::kMaxMusicFileBytes + 1);
    EXPECT_FALSE(core::ReadMidiFile(dir.Write("huge.mid", huge), &bytes, &fault));
    EXPECT_NE(fault.find("more than a song needs"), std::string::npos) << fault;
    EXPECT_TRUE(core::ReadMidiFile(dir.Write("ok.mid", MakeMidi(testfiles::OneNoteTrack())), &bytes,
                                   &fault));
    EXPECT_EQ(bytes, MakeMidi(testfiles::OneNoteTrack()));
}

// The scripted platform refuses what the real one refuses.
TEST(MidiCheck, TheScriptedPlatformRefusesABrokenSongToo) {
    scripted::Reset();
    testfiles::TempDir dir;
    Bytes song = GameSong();
    Bytes half(song.begin(), song.begin() + static_cast<long>(song.size() / 2));
    EXPECT_EQ(PlayMusicFile(dir.Write("half.mid", half).c_str(), kPlayLoop), -1);
    EXPECT_EQ(PlayMusicFile(dir.Write("whole.mid", song).c_str(), kPlayLoop), 0);
    // No fixture cleans up after this test, so it clears the shared scripted state itself before
    // the next one runs.
    scripted::Reset();
}

}  // namespace
