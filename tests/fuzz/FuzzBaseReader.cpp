// libFuzzer target: any bytes as an XML base, loaded fully and as filters only.

#include "FuzzInput.h"
#include "core/AppState.h"
#include "core/Session.h"
#include "files/base/BaseReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = galopex::fuzz::writeInput(data, size);
    for (int source = 0; source <= 1; ++source) {
        galopex::AppState state;
        galopex::Session session(state);
        session.baseSource = source;
        galopex::loadBase(session, path, "fuzz.xml");
        // Counts must agree with the marked cells whatever the file said.
        for (int p = 1; p <= 5; ++p)
            if (source == 0 && session.grid.count(p) != session.grid.markedCount(p))
                __builtin_trap();
    }
    return 0;
}
