// The match music: a bright 24-bar tune in C major at 150 bpm, written as a
// format-1 Standard MIDI File for General MIDI (lead, bass, brass stabs and
// drums on channel 10). It loops seamlessly: every note ends by the last
// bar line, where each track's end sits exactly.
#include "music.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace datagen {

namespace {

constexpr int kPpq = 480;
constexpr int kBar = 4 * kPpq;
constexpr int kEighth = kPpq / 2;
constexpr int kBars = 24;
constexpr int kEnd = kBars * kBar;
constexpr int kTempo = 400000;  // microseconds per quarter: 150 bpm

struct Event {
    int tick;
    int order;  // at the same tick: note-offs, then controls, then note-ons
    std::vector<std::uint8_t> bytes;
};

class Track {
public:
    explicit Track(int channel) : ch_(channel) {}

    void meta(int tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
        std::vector<std::uint8_t> b = {0xff, type};
        pushVlq(b, static_cast<std::uint32_t>(data.size()));
        b.insert(b.end(), data.begin(), data.end());
        ev_.push_back({tick, 1, b});
    }
    void name(const std::string& s) { meta(0, 0x03, std::vector<std::uint8_t>(s.begin(), s.end())); }
    void program(int p) { ev_.push_back({0, 1, {status(0xc0), static_cast<std::uint8_t>(p)}}); }
    void control(int c, int v) {
        ev_.push_back({0, 1, {status(0xb0), static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(v)}});
    }
    void note(int tick, int len, int key, int velocity) {
        ev_.push_back({tick, 2,
                       {status(0x90), static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(velocity)}});
        // Note-off as a zero-velocity note-on, which running status makes cheap.
        ev_.push_back({tick + len, 0, {status(0x90), static_cast<std::uint8_t>(key), 0}});
    }

    std::vector<std::uint8_t> chunk() const {
        std::vector<Event> ev = ev_;
        std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::vector<std::uint8_t> body;
        int now = 0;
        std::uint8_t running = 0;
        for (const Event& e : ev) {
            pushVlq(body, static_cast<std::uint32_t>(e.tick - now));
            now = e.tick;
            std::uint8_t st = e.bytes[0];
            if (st < 0xf0 && st == running) {
                body.insert(body.end(), e.bytes.begin() + 1, e.bytes.end());
            } else {
                body.insert(body.end(), e.bytes.begin(), e.bytes.end());
                running = st < 0xf0 ? st : 0;  // a meta event cancels running status
            }
        }
        pushVlq(body, static_cast<std::uint32_t>(kEnd - now));
        body.insert(body.end(), {0xff, 0x2f, 0x00});
        std::vector<std::uint8_t> out = {'M', 'T', 'r', 'k'};
        push32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }

    static void pushVlq(std::vector<std::uint8_t>& b, std::uint32_t v) {
        std::uint8_t tmp[5];
        int n = 0;
        do {
            tmp[n++] = static_cast<std::uint8_t>(v & 0x7f);
            v >>= 7;
        } while (v);
        while (n--) b.push_back(static_cast<std::uint8_t>(tmp[n] | (n ? 0x80 : 0)));
    }
    static void push32(std::vector<std::uint8_t>& b, std::uint32_t v) {
        for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
    }

private:
    std::uint8_t status(int kind) const { return static_cast<std::uint8_t>(kind | ch_); }
    int ch_;
    std::vector<Event> ev_;
};

// "E5" -> 76; sharps as "F#5".
int noteNumber(const std::string& s) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = base[s[0] - 'A'];
    std::size_t i = 1;
    if (s[i] == '#') {
        ++n;
        ++i;
    }
    return n + 12 * (std::stoi(s.substr(i)) + 1);
}

// The tune, a bar to a line: NOTE:EIGHTHS or r:EIGHTHS, eight eighths a bar.
const char* const kMelody[kBars] = {
    // A: the hook.
    "E5:1 G5:1 C6:2 B5:1 G5:1 E5:2",
    "A5:2 G5:1 E5:1 C5:2 E5:2",
    "F5:1 A5:1 C6:2 A5:1 F5:1 A5:2",
    "G5:3 F5:1 E5:2 D5:2",
    "E5:1 G5:1 C6:2 D6:1 C6:1 B5:1 G5:1",
    "A5:2 C6:2 E6:2 C6:2",
    "D6:2 C6:1 A5:1 B5:2 G5:2",
    "C6:4 r:2 G5:1 A5:1",
    // A again, climbing higher, ending open.
    "E5:1 G5:1 C6:2 B5:1 G5:1 E5:2",
    "A5:2 G5:1 E5:1 A5:2 C6:2",
    "C6:1 A5:1 F5:2 A5:1 C6:1 F6:2",
    "E6:2 D6:2 B5:2 G5:2",
    "G5:1 A5:1 G5:1 E5:1 C5:2 E5:2",
    "A5:1 B5:1 C6:2 E6:2 A5:2",
    "F5:2 A5:2 C6:2 D6:2",
    "D6:3 C6:1 B5:2 D6:2",
    // B: off-beat pushes, then the run home to the top.
    "A5:1 A5:1 r:1 A5:1 C6:2 A5:2",
    "B5:1 B5:1 r:1 B5:1 D6:2 B5:2",
    "G5:1 B5:1 E6:2 D6:1 B5:1 G5:2",
    "A5:2 E6:2 C6:2 A5:2",
    "F6:2 E6:1 D6:1 C6:2 A5:2",
    "G5:1 A5:1 B5:1 D6:1 G6:4",
    "F6:2 E6:1 D6:1 A5:2 D6:2",
    "B5:2 D6:2 G5:1 A5:1 B5:1 D6:1",
};

// Two chords a bar (first half, second half), as root names in octave 2.
const char* const kChords[kBars][2] = {
    {"C", "C"}, {"A", "A"}, {"F", "F"}, {"G", "G"}, {"C", "C"}, {"A", "A"}, {"D", "G"}, {"C", "C"},
    {"C", "C"}, {"A", "A"}, {"F", "F"}, {"G", "G"}, {"C", "C"}, {"A", "A"}, {"F", "F"}, {"G", "G"},
    {"F", "F"}, {"G", "G"}, {"E", "E"}, {"A", "A"}, {"F", "F"}, {"G", "G"}, {"D", "D"}, {"G", "G"},
};

// Triads in C major: minor on D, E and A.
std::vector<int> triad(const std::string& root) {
    int r = noteNumber(root + "3");
    bool minor = root == "D" || root == "E" || root == "A";
    return {r, r + (minor ? 3 : 4), r + 7};
}

void writeMelody(Track& t) {
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream in(kMelody[bar]);
        std::string tok;
        int tick = bar * kBar;
        while (in >> tok) {
            std::size_t colon = tok.find(':');
            int len = std::stoi(tok.substr(colon + 1)) * kEighth;
            std::string pitch = tok.substr(0, colon);
            if (pitch != "r") {
                // Accent the down beats; leave air between notes.
                int vel = (tick % kPpq == 0) ? 104 : 92;
                t.note(tick, len - 40, noteNumber(pitch), vel);
            }
            tick += len;
        }
    }
}

void writeBass(Track& t) {
    // Root, root, octave, root, fifth, root, octave, fifth: eighths that bounce.
    const int pattern[8] = {0, 0, 12, 0, 7, 0, 12, 7};
    for (int bar = 0; bar < kBars; ++bar)
        for (int e = 0; e < 8; ++e) {
            int root = triad(kChords[bar][e / 4])[0] - 12;
            int vel = e % 2 == 0 ? 100 : 84;
            t.note(bar * kBar + e * kEighth, kEighth - 50, root + pattern[e], vel);
        }
}

void writeStabs(Track& t) {
    // Short chords on every off-beat.
    for (int bar = 0; bar < kBars; ++bar)
        for (int beat = 0; beat < 4; ++beat) {
            std::vector<int> chord = triad(kChords[bar][beat / 2]);
            int tick = bar * kBar + beat * kPpq + kEighth;
            for (int n : chord) t.note(tick, kEighth - 90, n + 12, beat % 2 ? 78 : 70);
        }
}

void writeDrums(Track& t) {
    enum { Kick = 36, Snare = 38, ClosedHat = 42, OpenHat = 46, Crash = 49, HighTom = 50,
           MidTom = 47, LowTom = 45 };
    const int sixteenth = kPpq / 4;
    for (int bar = 0; bar < kBars; ++bar) {
        int b = bar * kBar;
        bool fill = bar % 8 == 7;
        if (bar % 8 == 0) t.note(b, kPpq, Crash, 110);
        for (int e = 0; e < 8; ++e) {
            if (fill && e >= 4) break;
            bool open = e == 7 && bar % 2 == 1;
            if (!(bar % 8 == 0 && e == 0)) t.note(b + e * kEighth, 60, open ? OpenHat : ClosedHat, e % 2 ? 70 : 92);
        }
        t.note(b, 100, Kick, 118);
        t.note(b + 2 * kPpq, 100, Kick, 112);
        if (bar % 2 == 1) t.note(b + 2 * kPpq + kEighth, 100, Kick, 96);
        t.note(b + kPpq, 100, Snare, 108);
        if (!fill) {
            t.note(b + 3 * kPpq, 100, Snare, 108);
        } else {
            // Round the toms into the next phrase, every note done by the bar line.
            const int toms[8] = {Snare, Snare, HighTom, HighTom, MidTom, MidTom, LowTom, LowTom};
            for (int i = 0; i < 8; ++i)
                t.note(b + 2 * kPpq + i * sixteenth, sixteenth - 20, toms[i], 90 + i * 3);
        }
    }
}

}  // namespace

std::vector<std::uint8_t> composeMusic() {
    Track conductor(0);
    conductor.name("FIVE-A-SIDE match theme");
    conductor.meta(0, 0x51, {kTempo >> 16 & 0xff, kTempo >> 8 & 0xff, kTempo & 0xff});
    conductor.meta(0, 0x58, {4, 2, 24, 8});  // 4/4
    conductor.meta(0, 0x59, {0, 0});         // C major

    Track lead(0), bass(1), stabs(2), drums(9);
    lead.name("Lead");
    lead.program(80);  // square lead
    lead.control(7, 96);
    lead.control(10, 64);
    lead.control(91, 40);
    writeMelody(lead);
    bass.name("Bass");
    bass.program(33);  // fingered electric bass
    bass.control(7, 110);
    bass.control(10, 64);
    writeBass(bass);
    stabs.name("Brass stabs");
    stabs.program(61);  // brass section
    stabs.control(7, 70);
    stabs.control(10, 80);
    stabs.control(91, 50);
    writeStabs(stabs);
    drums.name("Drums");
    drums.control(7, 104);
    drums.control(91, 30);
    writeDrums(drums);

    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 5,
                                     kPpq >> 8, kPpq & 0xff};
    for (const Track* t : {&conductor, &lead, &bass, &stabs, &drums}) {
        std::vector<std::uint8_t> c = t->chunk();
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}  // namespace datagen
