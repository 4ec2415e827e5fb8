// A look at a music file before the mixer gets it. The mixer's synthesiser
// takes a broken MIDI file, then loops on it for ever once it plays (and
// cannot be stopped), so only a well-formed Standard MIDI File is played:
//
//   - an "MThd" chunk first, at least 6 bytes long, format 0, 1 or 2, at
//     least one track, a non-zero division;
//   - every chunk inside the file, and as many "MTrk" chunks as the header
//     says (other chunks are skipped);
//   - in each track, every event inside the track: delta times of at most
//     four bytes, data bytes below 0x80, a running status only after a
//     channel message, meta and sysex lengths inside the track, no
//     real-time or system-common status bytes (a file has none), and an
//     end-of-track meta event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

// The largest music file looked at (the game's is a few kilobytes).
constexpr size_t kMaxMusicFileBytes = 4u << 20;

// True when `data` is a well-formed Standard MIDI File; otherwise false,
// with what is wrong and where in `fault` (when given).
bool CheckMidi(const uint8_t* data, size_t size, std::string* fault);

// Reads the whole file (at most kMaxMusicFileBytes) into `bytes` and checks
// it. False with the reason when it cannot be read, is not a plain file, is
// too large or is not well-formed.
bool ReadMidiFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* fault);

}  // namespace core
