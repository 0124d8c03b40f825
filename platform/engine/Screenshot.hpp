#pragma once
// Saves what a renderer has drawn (its current target) as a PNG file.
#include <string>

struct SDL_Renderer;

namespace Platform::Engine {

// Returns false (logged) when the pixels cannot be read or the file cannot be written.
bool SavePng(SDL_Renderer* renderer, const std::string& path);

}  // namespace Platform::Engine
