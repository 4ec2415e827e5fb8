// Fuzz target: any bytes as a music file. The check before playing must
// come to an answer on every input without reading outside it, say why it
// refuses, and pass a passed file again when bytes follow it (what lies
// after the last track is never read). Built with clang's libFuzzer
// (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/midi_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's size, so a read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    std::string fault;
    const bool passed = core::CheckMidi(bytes.data(), bytes.size(), &fault);
    if (!passed && fault.empty()) {
        std::abort();  // every refusal says why
    }
    if (passed) {
        // Bytes after the last track are never read.
        std::vector<uint8_t> longer = bytes;
        longer.push_back(0xff);
        if (!core::CheckMidi(longer.data(), longer.size(), nullptr)) {
            std::abort();
        }
    }
    return 0;
}
