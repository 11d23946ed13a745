// libFuzzer target: any bytes as an ASCII bet file.

#include "FuzzInput.h"
#include "core/AppState.h"
#include "core/Progress.h"
#include "core/Session.h"
#include "core/SilentNotifier.h"
#include "files/bets/AsciiBetImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = galopex::fuzz::writeInput(data, size);
    galopex::AppState state;
    galopex::Session session(state);
    galopex::Progress progress;
    galopex::SilentNotifier notifier;
    galopex::AsciiImportSettings settings;
    settings.maxBets = 64;    // small enough to reach the limit often
    settings.blockBytes = 7;  // small blocks exercise lines cut by block seams
    if (galopex::importAsciiBets(session, path, "fuzz.txt", progress, notifier, settings)) {
        for (int32_t k = 1; k <= state.importedCount; ++k)
            for (int p = 1; p <= 6; ++p)
                if (state.importedBets.at(k, p) < 1 || state.importedBets.at(k, p) > 20)
                    __builtin_trap();
    }
    return 0;
}
