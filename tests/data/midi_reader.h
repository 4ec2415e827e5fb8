// A small Standard MIDI File reader for checking the game's music: it
// follows running status, meta and sysex events, pairs notes, and notes the
// tempo map and time signature.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace midi {

struct Note {
    int channel, key, velocity;
    long on, off;  // ticks
};

struct Song {
    int format = -1;
    int ppq = 0;
    std::vector<long> trackEnds;  // tick of each track's end-of-track event
    std::vector<Note> notes;
    std::vector<std::pair<long, std::uint32_t>> tempos;  // tick, microseconds per quarter
    int beatsPerBar = 4, beatUnit = 4;
    std::vector<std::string> hanging;  // note-ons never switched off
    std::vector<std::string> problems; // anything else wrong with the file

    long end() const;
    double seconds(long tick) const;
    std::vector<int> channels() const;
};

// Parses bytes; structural errors land in Song::problems.
Song read(const std::vector<std::uint8_t>& bytes);

}  // namespace midi
