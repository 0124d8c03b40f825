#pragma once
// The composition root's outer shell: command line, logging, host, driver, scenes.
#include <string>
#include <vector>

namespace Lantrove::App {

int RunProgram(const std::vector<std::string>& args);

}  // namespace Lantrove::App
