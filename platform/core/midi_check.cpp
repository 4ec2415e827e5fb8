/*
 * ReadMidiFile loads a file and hands its bytes to CheckMidi, which checks the header and walks
 * the chunks, passing the body of each MTrk chunk to CheckTrack. Nothing is decoded or kept: the
 * walk only proves that each length and event stays inside its bounds. Positions are offsets from
 * the start of the file, and they never pass the end they are compared with, so the remaining room
 * can be found by subtraction without wrapping. The first fault ends the walk, its text going out
 * through Fail.
 */
#include "platform/core/midi_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace core {
namespace {

constexpr uint8_t kMetaEvent = 0xff;
constexpr uint8_t kEndOfTrack = 0x2f;
constexpr uint8_t kSysex = 0xf0;
constexpr uint8_t kSysexEscape = 0xf7;

// Big-endian, as the format stores its numbers. The casts come before the shifts because a first
// byte of 0x80 or more would not fit a signed int once shifted by 24.
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

int Read16(const uint8_t* p) {
    return p[0] << 8 | p[1];
}

// Returns false in every case, so a caller can report and leave in one statement. The attribute
// has the compiler check the arguments against the format; text beyond 159 characters is cut.
bool Fail(std::string* fault, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Fail(std::string* fault, const char* format, ...) {
    if (fault != nullptr) {
        char text[160];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        *fault = text;
    }
    return false;
}

// A variable-length quantity of at most four bytes that ends before `end`.
bool ReadQuantity(const uint8_t* data, size_t* at, size_t end, uint32_t* value) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        if (*at >= end) {
            return false;
        }
        uint8_t b = data[(*at)++];
        // Seven bits a byte, highest first: 0x81 0x48 gives 1, then 1 * 128 + 72 = 200.
        v = (v << 7) | (b & 0x7fu);
        if ((b & 0x80) == 0) {
            *value = v;
            return true;
        }
    }
    // The fourth byte still had its top bit set. `value` is left as it was.
    return false;
}

bool CheckTrack(const uint8_t* data, size_t begin, size_t end, int track, std::string* fault) {
    size_t at = begin;
    uint8_t running = 0;  // the status a data byte continues; 0 when none may
    while (at < end) {
        uint32_t delta = 0;
        if (!ReadQuantity(data, &at, end, &delta)) {
            return Fail(fault, "track %d, byte %zu: a delta time runs past its track or over 4 bytes",
                        track, at);
        }
        if (at >= end) {
            return Fail(fault, "track %d, byte %zu: a delta time with no event after it", track,
                        at);
        }
        // Kept because `at` moves on through the event, while most messages name the byte where it
        // began.
        const size_t eventAt = at;
        uint8_t status = data[at];
        if (status & 0x80) {
            ++at;
        } else if (running != 0) {
            // `at` stays put here: the byte just looked at is already the first data byte.
            status = running;
        } else {
            return Fail(fault, "track %d, byte %zu: a running status with no channel message before it",
                        track, eventAt);
        }
        if (status < 0xf0) {
            // 0xC0 (programme) and 0xD0 (channel pressure) carry one data byte.
            const size_t count = (status & 0xe0) == 0xc0 ? 1 : 2;
            // The mask joins 0xC0 and 0xD0: 0xD5 & 0xe0 is 0xc0, so one byte, while 0x95 & 0xe0 is
            // 0x80, so two.
            if (end - at < count) {
                return Fail(fault, "track %d, byte %zu: a channel message runs past its track",
                            track, eventAt);
            }
            for (size_t i = 0; i < count; ++i) {
                if (data[at + i] & 0x80) {
                    return Fail(fault, "track %d, byte %zu: a data byte of 0x%02x", track, at + i,
                                data[at + i]);
                }
            }
            at += count;
            running = status;
            continue;
        }
        // Meta and system-exclusive events end any running status.
        running = 0;
        uint8_t type = 0;
        if (status == kMetaEvent) {
            if (at >= end) {
                return Fail(fault, "track %d, byte %zu: a meta event with no type", track, eventAt);
            }
            type = data[at++];
        } else if (status != kSysex && status != kSysexEscape) {
            return Fail(fault, "track %d, byte %zu: status 0x%02x does not belong in a file", track,
                        eventAt, status);
        }
        uint32_t length = 0;
        // The length is held against the room left, not added to `at` first, so a huge one cannot
        // slip through.
        if (!ReadQuantity(data, &at, end, &length) || length > end - at) {
            return Fail(fault, "track %d, byte %zu: an event of 0x%02x runs past its track", track,
                        eventAt, status);
        }
        at += length;
        if (status == kMetaEvent && type == kEndOfTrack) {
            return true;  // anything after it in the chunk is never read
        }
    }
    // Running out of bytes exactly between two events is still a fault; only the end-of-track
    // event leads to success.
    return Fail(fault, "track %d has no end-of-track event", track);
}

}  // namespace

bool CheckMidi(const uint8_t* data, size_t size, std::string* fault) {
    // 14 bytes are the 8 of the chunk's name and length plus the 6 of the smallest header, so the
    // fixed reads below stay inside the data.
    if (data == nullptr || size < 14 || std::memcmp(data, "MThd", 4) != 0) {
        return Fail(fault, "not a Standard MIDI File (no MThd header)");
    }
    const uint32_t headerLength = Read32(data + 4);
    if (headerLength < 6 || headerLength > size - 8) {
        return Fail(fault, "the header chunk is %u bytes long", headerLength);
    }
    const int format = Read16(data + 8);
    const int tracks = Read16(data + 10);
    const int division = Read16(data + 12);
    if (format > 2 || tracks == 0 || (format == 0 && tracks != 1)) {
        return Fail(fault, "format %d with %d tracks", format, tracks);
    }
    // Ticks per quarter note, or (top bit set) frames a second and ticks a frame.
    bool timeCode = (division & 0x8000) != 0;
    // With time code the low byte holds the ticks a frame, and that alone must not be zero: 0xE728
    // passes with 40, 0xE700 does not.
    if ((!timeCode && division == 0) || (timeCode && (division & 0xff) == 0)) {
        return Fail(fault, "a division of 0x%04x", division);
    }
    // Steps over the header by its stated length, so one longer than 6 bytes is accepted and its
    // extra bytes ignored.
    size_t at = 8 + static_cast<size_t>(headerLength);
    int found = 0;
    while (found < tracks) {
        if (size - at < 8) {
            return Fail(fault, "%d of %d tracks, then the file ends (byte %zu)", found, tracks, at);
        }
        const uint32_t length = Read32(data + at + 4);
        const size_t begin = at + 8;
        if (length > size - begin) {
            return Fail(fault, "the chunk at byte %zu is %u bytes, past the end of the file", at,
                        length);
        }
        if (std::memcmp(data + at, "MTrk", 4) == 0) {
            // Counted before the check, so messages number the tracks from 1.
            ++found;
            if (!CheckTrack(data, begin, begin + length, found, fault)) {
                return false;
            }
        }
        // Moves by the chunk's stated length, wherever CheckTrack stopped inside it. Bytes after
        // the last expected track are not looked at.
        at = begin + length;
    }
    return true;
}

bool ReadMidiFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* fault) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the check
    // below could refuse it.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return Fail(fault, "cannot be opened (%s)", std::strerror(errno));
    }
    struct stat st {};
    // Asks about the open descriptor, not the path, so the file judged is the one that gets read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return Fail(fault, "not a plain file");
    }
    if (st.st_size > static_cast<off_t>(kMaxMusicFileBytes)) {
        close(fd);
        return Fail(fault, "%lld bytes, more than a song needs", static_cast<long long>(st.st_size));
    }
    bytes->assign(static_cast<size_t>(st.st_size), 0);
    size_t got = 0;
    while (got < bytes->size()) {
        ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the file became shorter after its size was taken; the comparison after the
        // loop reports that and read errors alike.
        if (n <= 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (got != bytes->size()) {
        return Fail(fault, "could not be read whole");
    }
    // An empty file gets this far and fails on its size. `bytes` stays filled even when the check
    // fails.
    return CheckMidi(bytes->data(), bytes->size(), fault);
}

}  // namespace core
