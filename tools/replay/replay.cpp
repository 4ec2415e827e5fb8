/*
 * Turns an input script into one input per frame, plays the game with them and prints a JSON line
 * for each wanted frame. ParseScript unrolls loops into a flat list and keeps the body of a
 * closing endless loop apart. Run resets the program, sets up the random draws and the input, and
 * then installs a pump hook that does the rest from inside RunGame. On each pump the hook has
 * FrameWriter print and clear what the platform recorded, lets MatchSummary follow the score, and
 * decides whether to stop. Game state, recorded calls and the hook are shared by the whole
 * program, so runs must follow one another, never overlap.
 */
#include "replay.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "game/game.h"
#include "game/resources.h"
#include "game/state.h"

namespace replay {
namespace {

// A loop whose end has not been read yet. ParseScript keeps these on a stack; firstFrame is the
// index in the frame list where the body begins, and line serves the "loop without end" message.
struct LoopStart {
    size_t firstFrame;
    long count;  // kForever for "loop *"
    int line;
};

// Negative, so it cannot clash with a written count: ParseCount refuses those below zero.
constexpr long kForever = -1;

bool ParseCount(const std::string& word, long& value) {
    char* end = nullptr;
    // strtol leaves end at the first character it could not use, so the check for '\0' refuses
    // "12x". Zero is allowed. A number too big for long comes back as LONG_MAX and is left to the
    // frame limit in ParseScript.
    value = std::strtol(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0' && value >= 0;
}

bool ParseBits(const std::string& word, int& value) {
    char* end = nullptr;
    // The word is read as hexadecimal with or without 0x, so "10" and "0x10" both give 16. The
    // limit below allows 32 bits; a word with the top bit set ends up as a negative int with the
    // same bits.
    const unsigned long bits = std::strtoul(word.c_str(), &end, 16);
    value = static_cast<int>(bits);
    return !word.empty() && *end == '\0' && bits <= 0xffffffffUL;
}

// A script can name a great many frames; a replay past this is a typo.
constexpr size_t kMaxFrames = 10'000'000;

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    // The bytes are taken as unsigned so that 0x83 prints as 83; a negative char would be widened
    // to ffffff83.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x80) {
            // Shift-JIS and control bytes are shown as \xNN.
            char hex[8];
            // The format puts out two backslashes, so byte 0x83 becomes \\x83 in the line and a
            // JSON reader gets the plain text \x83. A single backslash before x would not be valid
            // JSON.
            std::snprintf(hex, sizeof hex, "\\\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string SoundName(long long handle) {
    // Tested first, since a sound global that failed to load could hold the same negative value
    // and lend its name to the wrong sound.
    if (handle < 0)
        return "none";  // a sound that did not load
    if (handle == goalSound)
        return "goalSound";
    if (handle == winSound)
        return "winSound";
    if (handle == loseSound)
        return "loseSound";
    if (handle == kickOffSound)
        return "kickOffSound";
    return "sound" + std::to_string(handle);
}

bool IsDraw(const std::string& name) {
    // rfind with position 0 can match only at the start, which makes it a prefix test.
    // ClearDrawTarget has to be named because it starts differently.
    return name.rfind("Draw", 0) == 0 || name == "ClearDrawTarget";
}

bool KeyWanted(const Options& options, const std::string& key) {
    if (options.keys.empty()) {
        return true;
    }
    for (const std::string& want : options.keys) {
        if (!want.empty() && want.back() == '*') {
            // Compares all but the star: "cpu*" matches "cpuTens" and "cpu" itself. A lone "*"
            // compares nothing and so matches every key.
            if (key.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0) {
                return true;
            }
        } else if (key == want) {
            return true;
        }
    }
    return false;
}

// What an --rng value asks for.
struct RngChoice {
    scripted::RandomMode mode = scripted::RandomMode::Seeded;
    int seed = 0;  // the second of the local time the game seeds itself from
    std::vector<int> forced;
};

// A number: an optional minus and at least one digit.
bool IsNumber(const std::string& s) {
    const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() <= start) {
        return false;
    }
    for (size_t i = start; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
    }
    return true;
}

// Fills choice as it goes, even for a value it then refuses, so choice means something only when
// the result is true.
bool ParseRng(const std::string& rng, RngChoice& choice) {
    if (rng == "min") {
        choice.mode = scripted::RandomMode::Min;
        return true;
    }
    if (rng == "max") {
        choice.mode = scripted::RandomMode::Max;
        return true;
    }
    if (rng.rfind("seed:", 0) == 0) {
        choice.mode = scripted::RandomMode::Seeded;
        choice.seed = std::atoi(rng.c_str() + 5);
        return IsNumber(rng.substr(5));
    }
    if (rng.rfind("forced:", 0) == 0) {
        choice.mode = scripted::RandomMode::Forced;
        std::stringstream list(rng.substr(7));
        std::string item;
        bool ok = true;
        // An empty item in the middle, as in "forced:1,,2", is refused. A trailing comma passes
        // because getline yields no item after it, and "forced:" alone gives an empty list.
        while (std::getline(list, item, ',')) {
            ok = ok && IsNumber(item);
            choice.forced.push_back(std::atoi(item.c_str()));
        }
        return ok;
    }
    return false;
}

// Seeded mode fixes the whole clock except the second, so the same N gives the game the same time
// to seed itself from. This has to happen before RunGame.
void ConfigureRandom(const RngChoice& choice) {
    if (choice.mode == scripted::RandomMode::Forced) {
        scripted::ForceRandom(choice.forced);
        return;
    }
    if (choice.mode == scripted::RandomMode::Seeded) {
        scripted::SetLocalDateTime(2026, 1, 1, 12, 0, choice.seed);
    }
    scripted::SetRandomMode(choice.mode);
}

// The presented picture as a binary PPM, each RGB565 channel widened by
// repeating its top bits.
bool WritePicture(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "P6\n320 240\n255\n");
    const uint16_t* pixels = scripted::PresentedFrame();
    std::vector<unsigned char> row(320 * 3);
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const uint16_t p = pixels[y * 320 + x];
            const unsigned r = (p >> 11) & 0x1f, g = (p >> 5) & 0x3f, b = p & 0x1f;
            // Repeating the top bits lets full intensity reach 255: a red of 31 gives 248 | 7 =
            // 255, and 16 gives 128 | 4 = 132. Green has six bits, so its shifts are 2 and 4.
            row[x * 3] = static_cast<unsigned char>((r << 3) | (r >> 2));
            row[x * 3 + 1] = static_cast<unsigned char>((g << 2) | (g >> 4));
            row[x * 3 + 2] = static_cast<unsigned char>((b << 3) | (b >> 2));
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    // Closing writes out what is still buffered, so an error at that point also counts as failure.
    return std::fclose(file) == 0;
}

// Writes one frame's line from what the platform recorded since the last.
class FrameWriter {
public:
    // Both arguments are kept as references and must outlive the writer.
    FrameWriter(const Options& options, std::ostream& out) : options_(options), out_(out) {}

    void Write(int frame) {
        // Done before the range test, so the picture is written even for a frame that --frames
        // leaves out. Frames count from 1, so a pictureFrame of 0 never matches.
        if (frame == options_.pictureFrame && !WritePicture(options_.pictureFile)) {
            std::fprintf(stderr, "fiveaside-replay: cannot write %s\n",
                         options_.pictureFile.c_str());
        }
        const bool wanted = frame >= options_.firstFrame &&
                            (options_.lastFrame == 0 || frame <= options_.lastFrame);
        if (!wanted) {
            // A skipped frame must still drop its records, or the next printed line would list
            // them as its own. last_ stays as it was, so with --changes the first printed line is
            // still a full one.
            scripted::ClearCalls();
            scripted::ClearRandomDraws();
            return;
        }
        std::string line = "{\"frame\":" + std::to_string(frame) +
                           ",\"screenMode\":" + std::to_string(screenMode) + ",\"events\":[";
        std::string draws;
        bool firstEvent = true;
        for (const scripted::Call& call : scripted::Calls()) {
            std::string event;
            if (call.name == "PlaySoundHandle" && !call.args.empty()) {
                event = JsonText("sound:" + SoundName(call.args[0]));
            } else if (call.name == "PlayMusicFile") {
                event = JsonText("music:" + call.text);
            } else if (call.name == "StopMusicFile") {
                event = JsonText("music-stop");
            } else if (options_.draws && IsDraw(call.name)) {
                std::string text = call.name;
                for (long long arg : call.args) {
                    text += " " + std::to_string(arg);
                }
                if (!call.text.empty()) {
                    text += " " + call.text;
                }
                // Draw calls are gathered in the same pass but kept apart, as their array goes at
                // the end of the line. event stays empty for them, so they do not appear under
                // "events".
                draws += (draws.empty() ? "" : ",") + JsonText(text);
            }
            if (!event.empty()) {
                line += (firstEvent ? "" : ",") + event;
                firstEvent = false;
            }
        }
        line += "],\"rand\":[";
        bool firstDraw = true;
        for (const scripted::RandomDraw& draw : scripted::RandomDraws()) {
            // Each draw is a pair of its upper limit and its result: a 4 drawn with a max of 9
            // prints as [9,4].
            line += (firstDraw ? "[" : ",[") + std::to_string(draw.max) + "," +
                    std::to_string(draw.value) + "]";
            firstDraw = false;
        }
        line += "],\"state\":{";
        bool firstKey = true;
        std::vector<StateValue> values = GameStateValues();
        for (size_t i = 0; i < values.size(); ++i) {
            const StateValue& value = values[i];
            // With --changes, after the first line only what changed.
            const bool changed = !options_.changesOnly || last_.size() != values.size() ||
                                 last_[i].json != value.json;
            if (changed && KeyWanted(options_, value.name)) {
                // value.json is already JSON text and goes in without quoting.
                line += (firstKey ? "\"" : ",\"") + value.name + "\":" + value.json;
                firstKey = false;
            }
        }
        line += "}";
        // The whole state, whatever the keys: the first line that differs
        // from a golden is the first frame of a drift.
        char stateHex[24];
        // Padded to 16 digits so that digests compare as text, and written as a string because
        // many JSON readers would round a 64-bit number.
        std::snprintf(stateHex, sizeof stateHex, "%016llx",
                      static_cast<unsigned long long>(GameStateDigest()));
        line += ",\"stateDigest\":\"" + std::string(stateHex) + "\"";
        if (options_.changesOnly) {
            // Keeps all values, also those that --keys hides. The move has to wait until the loop
            // above has finished with them.
            last_ = std::move(values);
        }
        if (options_.digest) {
            char hex[24];
            std::snprintf(hex, sizeof hex, "%016llx",
                          static_cast<unsigned long long>(scripted::PresentedDigest()));
            line += ",\"digest\":\"" + std::string(hex) + "\"";
        }
        if (options_.draws) {
            line += ",\"draws\":[" + draws + "]";
        }
        out_ << line << "}\n";
        // Emptied after printing, so that the next line starts with only its own frame's calls and
        // draws.
        scripted::ClearCalls();
        scripted::ClearRandomDraws();
    }

private:
    const Options& options_;
    std::ostream& out_;
    std::vector<StateValue> last_;
};

// What the closing line tells of the match: each goal's frame and the
// score after it.
struct MatchSummary {
    struct Goal {
        int frame;
        int human;
        int cpu;
    };
    std::vector<Goal> goals;
    int human = 0;
    int cpu = 0;
    bool sawMatch = false;

    // After each frame; true once the match has handed back to the title.
    bool Update(int frame) {
        // The game holds each score as two decimal digits: 1 and 2 make 12.
        const int h = humanTens * 10 + humanOnes;
        const int c = cpuTens * 10 + cpuOnes;
        // The title screen is ignored, so a change of the digits there cannot overwrite the final
        // score meant for the closing line.
        if (screenMode != ScreenMode::Title && (h != human || c != cpu)) {
            // Only a rise counts as a goal. A drop, such as 3-1 going to 0-0, is taken over
            // without an entry.
            if (h > human || c > cpu) {
                goals.push_back({frame, h, c});
            }
            human = h;
            cpu = c;
        }
        if (screenMode == ScreenMode::Match) {
            sawMatch = true;
            return false;
        }
        // The title shown before any match does not count, since sawMatch is still false. Once set
        // it stays set, so screens between match and title return false and the title then returns
        // true.
        return sawMatch && screenMode == ScreenMode::Title;
    }

    // Returns a fragment that begins with a comma and has no outer braces; Run places it inside
    // the closing object.
    std::string Json() const {
        std::string text = ",\"score\":\"" + std::to_string(human) + "-" + std::to_string(cpu) +
                           "\",\"goals\":[";
        for (size_t i = 0; i < goals.size(); ++i) {
            text += (i == 0 ? "" : ",") + std::string("{\"frame\":") +
                    std::to_string(goals[i].frame) + ",\"score\":\"" +
                    std::to_string(goals[i].human) + "-" + std::to_string(goals[i].cpu) + "\"}";
        }
        return text + "]";
    }
};

}  // namespace

bool ParseScript(std::istream& in, Script& script, std::string& error) {
    std::vector<scripted::FrameInput>& frames = script.frames;
    frames.clear();
    script.forever.clear();
    bool foreverClosed = false;
    std::vector<LoopStart> loops;
    std::string text;
    int lineNumber = 0;
    while (std::getline(in, text)) {
        ++lineNumber;
        // The comment is cut before the words are split, so a line with only a comment counts as
        // blank. Its line number has already been counted.
        const size_t hash = text.find('#');
        if (hash != std::string::npos) {
            text.erase(hash);
        }
        std::istringstream words(text);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (foreverClosed) {
            error = where + "nothing can follow 'loop *': it runs to the end of the match";
            return false;
        }
        if (first == "loop") {
            std::string count;
            long n = 0;
            // If no word follows, count stays empty and the next branch reports it.
            if (words >> count && count == "*") {
                if (!loops.empty()) {
                    error = where + "'loop *' cannot stand inside another loop";
                    return false;
                }
                n = kForever;
            } else if (count.empty() || !ParseCount(count, n)) {
                error = where + "loop needs a count (or *)";
                return false;
            }
            loops.push_back({frames.size(), n, lineNumber});
        } else if (first == "end") {
            if (loops.empty()) {
                error = where + "end without loop";
                return false;
            }
            // Copied, because pop_back destroys the entry on the stack.
            const LoopStart loop = loops.back();
            loops.pop_back();
            // Inner loops have been unrolled by now, so the body is a flat list. One frame plus an
            // inner loop of three makes a body of 4, and an outer count of 2 gives 8 frames.
            const std::vector<scripted::FrameInput> body(frames.begin() + loop.firstFrame,
                                                         frames.end());
            // The body is taken out and put back count times, so "loop 0" leaves nothing behind.
            frames.resize(loop.firstFrame);
            if (loop.count == kForever) {
                if (body.empty()) {
                    error = where + "'loop *' needs at least one frame";
                    return false;
                }
                script.forever = body;
                foreverClosed = true;
                continue;
            }
            // Checked before repeating, so that a huge count ends at once,
            // with an empty body too.
            if (!body.empty() &&
                static_cast<unsigned long>(loop.count) > (kMaxFrames - frames.size()) / body.size()) {
                error = where + "more than " + std::to_string(kMaxFrames) + " frames";
                return false;
            }
            for (long i = 0; i < loop.count && !body.empty(); ++i) {
                frames.insert(frames.end(), body.begin(), body.end());
            }
        } else {
            long count = 0;
            std::string bitsWord;
            scripted::FrameInput input;
            // Any first word other than loop or end must be a count, so a misspelt keyword is
            // reported here.
            if (!ParseCount(first, count) || !(words >> bitsWord) ||
                !ParseBits(bitsWord, input.padBits)) {
                error = where + "expected <frame-count> <pad-bits-hex> [RET] [ESC]";
                return false;
            }
            std::string key;
            while (words >> key) {
                if (key == "RET") {
                    input.returnKey = true;
                } else if (key == "ESC") {
                    input.escapeKey = true;
                } else {
                    error = where + "unknown key '" + key + "' (RET or ESC)";
                    return false;
                }
            }
            if (frames.size() + static_cast<size_t>(count) > kMaxFrames) {
                error = where + "more than " + std::to_string(kMaxFrames) + " frames";
                return false;
            }
            frames.insert(frames.end(), static_cast<size_t>(count), input);
        }
    }
    if (!loops.empty()) {
        // The top of the stack is the innermost open loop, so its line is the one named.
        error = "line " + std::to_string(loops.back().line) + ": loop without end";
        return false;
    }
    return true;
}

bool ParseScript(std::istream& in, std::vector<scripted::FrameInput>& frames, std::string& error) {
    // Parsing goes into a local script, so the caller's frames stay untouched on failure.
    Script script;
    if (!ParseScript(in, script, error)) {
        return false;
    }
    if (!script.forever.empty()) {
        error = "'loop *' is not allowed here";
        return false;
    }
    frames = std::move(script.frames);
    return true;
}

bool CheckRng(const std::string& rng, std::string& error) {
    // The parsed choice is thrown away; only its validity matters here, and Run parses the value
    // again.
    RngChoice choice;
    if (!ParseRng(rng, choice)) {
        error = "--rng takes seed:N, forced:v,v,..., min or max";
        return false;
    }
    return true;
}

namespace {
int lastRunFrames = 0;
}  // namespace

int LastRunFrames() {
    return lastRunFrames;
}

// The game keeps its state in globals, which would otherwise carry over from one Run to the next
// in the same process.
void ResetProgram() {
    scripted::Reset();
    ResetGameState();
    ResetResources();
}

int Run(const Script& script, const Options& options, std::ostream& out) {
    // Comes before the random mode and the input are set, because it puts the scripted platform
    // back to its start.
    ResetProgram();
    RngChoice choice;
    ParseRng(options.rng, choice);  // checked by the caller with CheckRng
    ConfigureRandom(choice);
    scripted::SetInputScript(script.frames);

    FrameWriter writer(options, out);
    MatchSummary summary;
    const bool forever = !script.forever.empty();
    // This local has the same name as the namespace. A name before :: is looked up only among
    // namespaces, types and templates, so scripted::SetInput below still reaches the namespace.
    const int scripted = static_cast<int>(script.frames.size());
    int written = 0;
    bool stoppedAtTitle = false;
    // The pump runs once before the first pass and once after each: its
    // n-th call closes pass n - 1.
    scripted::SetPumpHook([&](int pumps) {
        // Pump 1 gives 0, the start-up; pump 2 gives 1, the end of the first frame. Returning true
        // from the hook ends the run.
        const int finished = pumps - 1;
        if (finished < 1) {
            // Start-up's loading is not part of any frame.
            scripted::ClearCalls();
            scripted::ClearRandomDraws();
        } else {
            writer.Write(finished);
            written = finished;
            const bool backAtTitle = summary.Update(finished);
            // A plain script plays on through the title unless --stop-at-title is given; an
            // endless one would otherwise have no end of its own.
            if (backAtTitle && (forever || options.stopAtTitle)) {
                stoppedAtTitle = true;
                return true;
            }
        }
        if (options.maxFrames > 0 && finished >= options.maxFrames) {
            return true;
        }
        if (!forever) {
            // With 3 script frames this turns true on pump 4, after frame 3 has been written.
            return finished >= scripted;
        }
        // Past the script's own frames the endless loop's body repeats.
        if (finished >= scripted) {
            // Sets the input for the pass about to start. With 5 script frames and a body of 2,
            // frame 6 takes entry 0, frame 7 entry 1 and frame 8 entry 0 again. Without leading
            // frames, the start-up pump already sets entry 0 for frame 1.
            const size_t at = static_cast<size_t>(finished - scripted) % script.forever.size();
            scripted::SetInput(script.forever[at]);
        }
        return false;
    });

    const int exitCode = RunGame();
    // A pass that Escape ended draws nothing, but say where it ended.
    const int lastPass = scripted::CurrentFrame();
    // An endless script has no fixed length, so the last pass itself serves as the limit.
    const int total = forever ? lastPass : scripted;
    out << "{\"exit\":" << exitCode << ",\"frames\":" << written << ",\"escapeAtFrame\":"
        << (!stoppedAtTitle && lastPass > written && lastPass <= total ? lastPass : 0)
        << summary.Json() << "}\n";
    // The hook refers to locals of this function, so it must be gone before they are.
    scripted::SetPumpHook(nullptr);
    lastRunFrames = written;
    return exitCode;
}

int Run(const std::vector<scripted::FrameInput>& frames, const Options& options,
        std::ostream& out) {
    // forever stays empty, so the run ends with the last of the given frames.
    Script script;
    script.frames = frames;
    return Run(script, options, out);
}

}  // namespace replay
