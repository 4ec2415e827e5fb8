// fiveaside-datagen: draws, synthesises and composes everything the game
// loads from its data directory. The same run always writes the same bytes.
//
//   fiveaside-datagen [--speech DIR] OUTDIR       writes OUTDIR/CG, OUTDIR/Sound, OUTDIR/s_music.mid
//   fiveaside-datagen --sheet DATADIR OUTDIR      contact sheets (PNG) of DATADIR's pictures
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "art.h"
#include "music.h"
#include "sheet.h"
#include "sounds.h"

#ifndef FIVEASIDE_SPEECH_DIR
// Turns the command line into one of two jobs and reports the outcome as the exit status: 2 for
// bad usage, 1 for a directory or file that could not be written. The sheet job leaves from inside
// the argument loop with the status writeContactSheet gives. The generating job waits until the
// arguments are all read, then makes the directories, and after them the pictures, sounds and
// music, stopping at the first failure with earlier files left in place.
#define FIVEASIDE_SPEECH_DIR "speech"
#endif

namespace {

bool makeDir(const std::string& path) {
    // An existing directory counts as success, so a second run can write over the first. mkdir
    // makes one level at a time, so the parent has to be there already.
    if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
    std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), std::strerror(errno));
    return false;
}

bool writePicture(const std::string& dir, const char* name, const datagen::Image& img) {
    std::string path = dir + "/CG/" + name;
    if (datagen::writeFile(path, datagen::encodeBmp(img))) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

int usage() {
    std::fprintf(stderr,
                 "usage: fiveaside-datagen [--speech DIR] OUTDIR\n"
                 "       fiveaside-datagen --sheet DATADIR OUTDIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string speech = FIVEASIDE_SPEECH_DIR, out;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--sheet") {
            // Exactly two arguments must follow --sheet: with it at i = 1, argc has to be 4.
            if (argc != i + 3) return usage();
            if (!makeDir(argv[i + 2])) return 1;
            return datagen::writeContactSheet(argv[i + 1], argv[i + 2]);
        }
        // A trailing --speech without a value fails this test and, as it starts with '-', ends in
        // usage().
        if (a == "--speech" && i + 1 < argc) {
            speech = argv[++i];
        } else if (!a.empty() && a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();
    if (!makeDir(out) || !makeDir(out + "/CG") || !makeDir(out + "/Sound")) return 1;

    using namespace datagen;
    struct Picture {
        const char* name;
        // A function pointer, so a picture is drawn just when the loop reaches it.
        Image (*draw)();
    };
    const Picture pictures[] = {
        {"sora.bmp", drawSky},        {"gimen.bmp", drawGround}, {"goal_post.bmp", drawGoal},
        {"ball.bmp", drawBall},       {"kazu.bmp", drawDigits},  {"title.bmp", drawTitle},
        {"sen_syu.bmp", drawPlayers}, {"kao.bmp", drawFaces},    {"keeper.bmp", drawKeepers},
        {"ase.bmp", drawSweat},
    };
    for (const Picture& p : pictures)
        if (!writePicture(out, p.name, p.draw())) return 1;
    if (!writeSounds(out, speech)) return 1;
    if (!writeFile(out + "/s_music.mid", composeMusic())) {
        std::fprintf(stderr, "cannot write %s/s_music.mid\n", out.c_str());
        return 1;
    }
    return 0;
}
