/*
 * Turns the bytes of a MIDI file into a Song and answers questions about its length and channels.
 * read() checks the header, then hands the track chunks in file order to readTrack(), which walks
 * the events through a bounds-checked Cursor and adds notes, tempos and track ends to the shared
 * Song. Faults are collected as text in Song::problems rather than thrown, and what was read
 * before a fault stays in the Song. The tempo map is sorted only after the last track, and
 * Song::seconds() depends on that order.
 */
#include "midi_reader.h"

#include <algorithm>
#include <map>
#include <set>

namespace midi {

namespace {

// Reads one track's bytes. A read past the end returns 0 and clears ok_ for good, so callers may
// read several values and test ok() afterwards. It keeps a reference, so the vector must outlive
// it.
class Cursor {
public:
    Cursor(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end)
        : b_(b), at_(at), end_(end) {}
    bool done() const { return at_ >= end_; }
    bool ok() const { return ok_; }
    std::uint8_t peek() {
        if (at_ >= end_) return fail();
        return b_[at_];
    }
    std::uint8_t byte() {
        if (at_ >= end_) return fail();
        return b_[at_++];
    }
    // Seven bits per byte, highest first, with the top bit meaning that more follow: 0x83 0x60 is
    // 3 * 128 + 96 = 480. A fourth byte that still has its top bit set is a failure.
    std::uint32_t vlq() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t c = byte();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
        fail();
        return v;
    }
    void skip(std::uint32_t n) {
        // Compared with what is left, since at_ never passes end_ and the subtraction cannot wrap.
        // Moving to the end on failure makes done() true as well.
        if (n > end_ - at_) {
            fail();
            at_ = end_;
        } else {
            at_ += n;
        }
    }

private:
    std::uint8_t fail() {
        ok_ = false;
        return 0;
    }
    const std::vector<std::uint8_t>& b_;
    std::size_t at_, end_;
    bool ok_ = true;
};

// Big-endian number of n bytes, at most 4. There is no bounds check here: the caller must know
// that the bytes exist.
std::uint32_t be(const std::vector<std::uint8_t>& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::string describe(int channel, int key, long tick) {
    return "channel " + std::to_string(channel + 1) + " key " + std::to_string(key) + " at tick " +
           std::to_string(tick);
}

void readTrack(Song& song, const std::vector<std::uint8_t>& b, std::size_t at, std::size_t end, int index) {
    Cursor c(b, at, end);
    long tick = 0;
    std::uint8_t running = 0;
    // Notes still sounding, oldest first, so that a key struck twice before its release keeps both
    // starts.
    std::map<std::pair<int, int>, std::vector<std::pair<long, int>>> open;  // (ch, key) -> ons
    bool ended = false;
    while (!c.done() && c.ok() && !ended) {
        // Event times are stored as the distance from the event before, so the absolute tick is a
        // running sum.
        tick += static_cast<long>(c.vlq());
        std::uint8_t st = c.peek();
        if (st & 0x80) {
            c.byte();
        } else if (running) {
            st = running;  // running status: the data byte starts here
        } else {
            song.problems.push_back("track " + std::to_string(index) + ": data byte with no status");
            return;
        }
        if (st == 0xff) {
            running = 0;  // meta events cancel running status
            std::uint8_t type = c.byte();
            std::uint32_t len = c.vlq();
            std::vector<std::uint8_t> data;
            for (std::uint32_t i = 0; i < len && c.ok(); ++i) data.push_back(c.byte());
            if (type == 0x2f) ended = true;
            if (type == 0x51 && len == 3) song.tempos.push_back({tick, be(data, 0, 3)});
            if (type == 0x58 && len >= 2) {
                song.beatsPerBar = data[0];
                song.beatUnit = 1 << data[1];
            }
        } else if (st == 0xf0 || st == 0xf7) {
            running = 0;
            c.skip(c.vlq());
        } else if (st >= 0x80 && st < 0xf0) {
            running = st;
            int kind = st & 0xf0, ch = st & 0x0f;
            int d1 = c.byte();
            // Program change (0xc0) and channel pressure (0xd0) carry one data byte; reading a
            // second would swallow the next event's delta time.
            int d2 = (kind == 0xc0 || kind == 0xd0) ? 0 : c.byte();
            // A note-on with velocity 0 is a note-off, which lets a file stay in running status;
            // it falls through to the branch below.
            if (kind == 0x90 && d2 > 0) {
                open[{ch, d1}].push_back({tick, d2});
            } else if (kind == 0x80 || kind == 0x90) {
                auto& ons = open[{ch, d1}];
                if (ons.empty()) {
                    song.problems.push_back("note-off with no note on, " + describe(ch, d1, tick));
                } else {
                    // The earliest open start is closed first, and the note keeps that start's
                    // velocity.
                    song.notes.push_back({ch, d1, ons.front().second, ons.front().first, tick});
                    ons.erase(ons.begin());
                }
            }
        } else {
            // Reached by 0xf1 to 0xfe except 0xf7. Returning here skips the track end and the
            // hanging notes, so the problem text is the only trace of the stop.
            song.problems.push_back("track " + std::to_string(index) + ": bad status byte");
            return;
        }
    }
    if (!c.ok()) song.problems.push_back("track " + std::to_string(index) + ": runs past its end");
    if (!ended) song.problems.push_back("track " + std::to_string(index) + ": no end-of-track");
    // Recorded even when the end-of-track event is absent; the tick is then that of the last event
    // read.
    song.trackEnds.push_back(tick);
    for (const auto& [key, ons] : open)
        for (const auto& on : ons) song.hanging.push_back(describe(key.first, key.second, on.first));
}

}  // namespace

Song read(const std::vector<std::uint8_t>& b) {
    Song song;
    // The size test must come first: the other two read bytes that a shorter input lacks. 14 is
    // the 8-byte chunk header plus the 6 bytes read below.
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || be(b, 4, 4) < 6) {
        song.problems.push_back("no MThd header");
        return song;
    }
    song.format = static_cast<int>(be(b, 8, 2));
    std::uint32_t tracks = be(b, 10, 2);
    std::uint32_t division = be(b, 12, 2);
    if (division & 0x8000) song.problems.push_back("SMPTE time division");
    song.ppq = static_cast<int>(division & 0x7fff);
    // Uses the stated header length, so a longer header is stepped over; the usual 6 gives 14.
    std::size_t at = 8 + be(b, 4, 4);
    for (std::uint32_t t = 0; t < tracks; ++t) {
        if (at + 8 > b.size() || std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) != "MTrk") {
            song.problems.push_back("missing track " + std::to_string(t));
            return song;
        }
        std::size_t len = be(b, at + 4, 4);
        // This check is what keeps the end passed to readTrack() inside the vector.
        if (at + 8 + len > b.size()) {
            song.problems.push_back("track " + std::to_string(t) + " cut short");
            return song;
        }
        readTrack(song, b, at + 8, at + 8 + len, static_cast<int>(t));
        at += 8 + len;
    }
    std::sort(song.tempos.begin(), song.tempos.end());
    return song;
}

long Song::end() const {
    return trackEnds.empty() ? 0 : *std::max_element(trackEnds.begin(), trackEnds.end());
}

// Adds up the stretches between tempo changes, each at the tempo in force. With ppq 480 and a
// change to 250000 at tick 480, tick 960 is 0.5 + 0.25 = 0.75 seconds. Needs sorted tempos and a
// ppq other than 0.
double Song::seconds(long tick) const {
    double s = 0;
    long last = 0;
    std::uint32_t tempo = 500000;  // 120 bpm until told otherwise
    for (const auto& [at, us] : tempos) {
        if (at >= tick) break;
        s += (at - last) * tempo / 1e6 / ppq;
        last = at;
        tempo = us;
    }
    return s + (tick - last) * tempo / 1e6 / ppq;
}

// Zero-based, ascending and without repeats. Only finished notes count: a channel with nothing but
// hanging notes is absent.
std::vector<int> Song::channels() const {
    std::set<int> s;
    for (const Note& n : notes) s.insert(n.channel);
    return {s.begin(), s.end()};
}

}  // namespace midi
