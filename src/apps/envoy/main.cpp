// Until the window exists: load the start position and say so.
#include <iostream>

#include "game/envoy_doc.h"

namespace {
class ConsolePlatform;
}

int main(int, char** argv) {
    envoy::CEnvoyDoc doc(envoy::DataFiles::ForExecutable(argv[0]));
    const auto found = doc.Files().Find(envoy::kStartPositionFile);
    if (!found || doc.OnOpenDocument(*found) != envoy::OpenResult::Ok) {
        std::cerr << "The file 'envoy._ps' wasn't found.\n";
        return 1;
    }
    std::cout << "Envoy: start position loaded, " << doc.m_powers[1].name << " to "
              << doc.m_powers[7].name << ", Spring " << doc.m_year << ".\n";
    return 0;
}
