// Writes "envoy._ps" from the readable start-position source.
#include <fstream>
#include <iostream>

#include "game/game_file.h"
#include "game/start_position_source.h"
#include "play/envoy_doc.h"

// Parses the source text into a game state and writes its game-file bytes to OUTPUT. It exits with
// 2 for bad usage and with 1 when the source cannot be read or parsed or the output cannot be
// written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_start_position SOURCE.txt OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const auto parse = envoy::ParseStartPosition(in);
    if (!parse.state) {
        std::cerr << argv[1] << ": " << parse.error << '\n';
        return 1;
    }
    if (!envoy::WriteFileAtomically(argv[2], envoy::WriteGameFile(*parse.state))) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
