// The program's entry point: reads the command line, opens the window (or the headless
// target), builds the scenes and runs the frame loop.
#include "game/app/Program.hpp"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    return Lantrove::App::RunProgram(args);
}
