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
                 "                        [--data DIR] SCRIPT|-\n";
}

}  // namespace

int main(int argc, char** argv) {
    replay::Options options;
    std::string dataDir = FIVEASIDE_DATA_DIR;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
            // A-B, A- or A
            const std::string range = argv[++i];
            const size_t dash = range.find('-');
            options.firstFrame = std::atoi(range.substr(0, dash).c_str());
            options.lastFrame = dash == std::string::npos
                                    ? options.firstFrame
                                    : std::atoi(range.substr(dash + 1).c_str());
        } else if (arg == "--picture" && i + 2 < argc) {
            options.pictureFrame = std::atoi(argv[++i]);
            options.pictureFile = argv[++i];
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
    if (!replay::CheckRng(options.rng, error)) {
        std::cerr << "fiveaside-replay: " << error << "\n";
        return 2;
    }
    std::vector<scripted::FrameInput> frames;
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) {
            std::cerr << "fiveaside-replay: cannot open " << scriptPath << "\n";
            return 2;
        }
    }
    if (!replay::ParseScript(scriptPath == "-" ? std::cin : file, frames, error)) {
        std::cerr << "fiveaside-replay: " << scriptPath << ": " << error << "\n";
        return 2;
    }
    if (chdir(dataDir.c_str()) != 0) {
        std::cerr << "fiveaside-replay: cannot enter the data directory " << dataDir << ": "
                  << std::strerror(errno) << "\n";
        return 2;
    }
    const int exitCode = replay::Run(frames, options, std::cout);
    return exitCode == 0 ? 0 : 1;
}
