// The level reader: any text is a level or a refusal naming the file.
#include <cstdlib>

#include "fuzz/FuzzInput.h"
#include "level/LevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    holdout::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    holdout::LevelLoad load = holdout::ParseLevel(holdout::fuzz::Text(data, size), "fuzz.json");
    if (load.error.empty() == load.level.waves.empty()) std::abort();  // a good level has waves
    if (!load.error.empty() && load.error.rfind("fuzz.json", 0) != 0) std::abort();
    return 0;
}
