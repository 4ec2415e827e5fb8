// fiveaside-replay: plays the game headless from an input script and
// prints one JSON object per frame. See replay.h for the script.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "replay.h"

namespace {

void Usage() {
    std::cerr << "usage: fiveaside-replay [--rng seed:N|forced:v,...|min|max]\n"
                 "                        [--keys k1,k2,prefix*] [--digest] [--draws]\n"
                 "                        [--frames A-B] [--picture FRAME FILE.ppm]\n"
                 "                        [--changes] [--max-frames N] [--stop-at-title]\n"
                 "                        [--data DIR] SCRIPT|-\n";
}

// A whole positive number, or false.
bool PositiveNumber(const std::string& text, int& value) {
    // Nine digits at most always fit in an int, so the atoi below cannot overflow. Signs and
    // spaces fail here, while "007" passes as 7. "0" passes this test and is turned down by the
    // last line, after value has been overwritten.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::atoi(text.c_str());
    return value > 0;
}

// --frames A-B, A- or A.
bool ParseFrames(const std::string& range, int& first, int& last) {
    const size_t dash = range.find('-');
    // Without a dash, find gives npos and substr(0, npos) is the whole text. "-20" gives an empty
    // start, which PositiveNumber refuses, so the first frame must be named.
    if (!PositiveNumber(range.substr(0, dash), first)) {
        return false;
    }
    if (dash == std::string::npos) {
        last = first;
        return true;
    }
    const std::string tail = range.substr(dash + 1);
    if (tail.empty()) {
        // "100-" ends here with last at 0, which FrameWriter takes as no upper limit.
        last = 0;
        return true;
    }
    // "5-3" fails on the order, and "1-2-3" fails because the tail "2-3" holds a dash.
    return PositiveNumber(tail, last) && last >= first;
}

}  // namespace

int main(int argc, char** argv) {
    replay::Options options;
    std::string dataDir = FIVEASIDE_DATA_DIR;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value matches none of the branches that need one. It then falls
        // through to the usage message, since a script name other than "-" may not begin with a
        // dash.
        const bool hasValue = i + 1 < argc;
        if (arg == "--rng" && hasValue) {
            options.rng = argv[++i];
        } else if (arg == "--keys" && hasValue) {
            std::stringstream list(argv[++i]);
            std::string key;
            while (std::getline(list, key, ',')) {
                options.keys.push_back(key);
            }
        } else if (arg == "--digest") {
            options.digest = true;
        } else if (arg == "--draws") {
            options.draws = true;
        } else if (arg == "--frames" && hasValue) {
            if (!ParseFrames(argv[++i], options.firstFrame, options.lastFrame)) {
                std::cerr << "fiveaside-replay: --frames takes A-B, A- or A (frames count from 1)\n";
                return 2;
            }
        } else if (arg == "--picture" && i + 2 < argc) {
            if (!PositiveNumber(argv[++i], options.pictureFrame)) {
                std::cerr << "fiveaside-replay: --picture takes a frame number from 1 and a file\n";
                return 2;
            }
            // The second ++i takes the file name; the i + 2 < argc test above covers both steps.
            options.pictureFile = argv[++i];
            // Taken from the folder the tool was started in, not the data's.
            if (!options.pictureFile.empty() && options.pictureFile[0] != '/') {
                char here[4096];
                // The path is made absolute now because the picture is written during Run, after
                // chdir has moved to the data directory.
                if (getcwd(here, sizeof here) != nullptr) {
                    options.pictureFile = std::string(here) + "/" + options.pictureFile;
                }
            }
        } else if (arg == "--changes") {
            options.changesOnly = true;
        } else if (arg == "--max-frames" && hasValue) {
            if (!PositiveNumber(argv[++i], options.maxFrames)) {
                std::cerr << "fiveaside-replay: --max-frames takes a number from 1\n";
                return 2;
            }
        } else if (arg == "--stop-at-title") {
            options.stopAtTitle = true;
        } else if (arg == "--data" && hasValue) {
            dataDir = argv[++i];
        } else if (scriptPath.empty() && (arg == "-" || arg[0] != '-')) {
            scriptPath = arg;
        } else {
            Usage();
            return 2;
        }
    }
    if (scriptPath.empty()) {
        Usage();
        return 2;
    }

    std::string error;
    // Must come before Run, which parses the same value again and ignores whether that worked.
    if (!replay::CheckRng(options.rng, error)) {
        std::cerr << "fiveaside-replay: " << error << "\n";
        return 2;
    }
    replay::Script script;
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "fiveaside-replay: cannot open " << scriptPath << "\n";
            return 2;
        }
    }
    // The script is opened and read before chdir, so a relative script path also counts from the
    // starting folder.
    if (!replay::ParseScript(scriptPath == "-" ? std::cin : file, script, error)) {
        std::cerr << "fiveaside-replay: " << scriptPath << ": " << error << "\n";
        return 2;
    }
    // Run expects the game's data in the working directory.
    if (chdir(dataDir.c_str()) != 0) {
        std::cerr << "fiveaside-replay: cannot enter the data directory " << dataDir << ": "
                  << std::strerror(errno) << "\n";
        return 2;
    }
    const int exitCode = replay::Run(script, options, std::cout);
    // The JSON lines are already out by now; only the exit status tells the caller that the
    // picture is missing.
    if (options.pictureFrame > 0 && replay::LastRunFrames() < options.pictureFrame) {
        std::cerr << "fiveaside-replay: the run ended before frame " << options.pictureFrame
                  << ": no picture written\n";
        return 2;
    }
    // Any nonzero code from the game becomes 1, which keeps 2 for bad arguments, unreadable input
    // and a missing picture.
    return exitCode == 0 ? 0 : 1;
}
