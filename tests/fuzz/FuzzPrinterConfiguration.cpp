// libFuzzer target: any bytes as the printer configuration file; what is read must survive a
// write and a second read unchanged.

#include "FuzzInput.h"
#include "core/AppState.h"
#include "printing/PrinterConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const galopex::fuzz::ScratchFile written("written");
    std::string path = galopex::fuzz::writeInput(data, size);
    galopex::AppState state;
    galopex::readPrinterConfiguration(state, path);
    galopex::writePrinterConfiguration(state, written.path());
    galopex::AppState again;
    galopex::readPrinterConfiguration(again, written.path());
    if (again.reverseTop != state.reverseTop || again.reverseLeft != state.reverseLeft)
        __builtin_trap();
    return 0;
}
