// Rasterises the game's SVG icon into the PNG sizes of the desktop's icon theme, with the same
// SVG renderer the game draws its pictures with (SDL2_image), so the installed icon looks like
// the game's art at every size.
//
//   lantrove-icons ICON.svg OUTPUT-FOLDER NAME SIZE...
//
// writes OUTPUT-FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size. Exit status 1 on any failure.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT-FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[2];
    const std::string name = argv[3];
    int failures = 0;
    for (int i = 4; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || size < 8 || size > 1024) {
            std::fprintf(stderr, "not an icon size: '%s'\n", argv[i]);
            ++failures;
            continue;
        }
        SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
        if (rw == nullptr) {
            std::fprintf(stderr, "cannot read %s: %s\n", argv[1], SDL_GetError());
            return 1;
        }
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, static_cast<int>(size), static_cast<int>(size));
        SDL_RWclose(rw);
        if (surface == nullptr) {
            std::fprintf(stderr, "cannot draw %s at %ld: %s\n", argv[1], size, IMG_GetError());
            ++failures;
            continue;
        }
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = output / folder / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::filesystem::path file = dir / (name + ".png");
        if (ec || IMG_SavePNG(surface, file.string().c_str()) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", file.string().c_str(),
                         ec ? ec.message().c_str() : IMG_GetError());
            ++failures;
        }
        SDL_FreeSurface(surface);
    }
    return failures == 0 ? 0 : 1;
}
