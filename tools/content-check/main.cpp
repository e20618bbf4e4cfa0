// doorstep-content-check [CONTENT_DIR]: loads the game's content with the game's own loader, holds it to the
// rules that the game's code expects of it and prints every fault with its file and place. Exits with 1 on
// any fault. Without an argument it checks the content of the source tree it was built from.

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/model/config/ContentLibrary.h"
#include "tools/content-check/ContentCheck.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::printf("usage: %s [CONTENT_DIR]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root
        = argc == 2 ? std::filesystem::path(argv[1]) : tamzo::Engine::Paths::SourceDir() / "content";
    std::error_code error;
    if (!std::filesystem::is_directory(root / "assets", error)) {
        std::printf("%s: no content here (there is no assets folder)\n", root.string().c_str());
        return 1;
    }
    // The faults are printed below, each once; the loader's own log lines would repeat them.
    tamzo::Engine::Log::SetQuiet(true);
    const auto library = tamzo::GameData::ContentLibrary::Load(root);
    tamzo::ContentCheck::ContentCheck check(*library);
    check.Run();
    tamzo::Engine::Log::SetQuiet(false);

    for (const auto& note : check.Notes())
        std::printf("note: %s\n", note.c_str());
    for (const auto& fault : check.Faults())
        std::printf("%s\n", fault.ToText().c_str());
    if (!check.Faults().empty()) {
        std::printf("content: %zu fault(s)\n", check.Faults().size());
        return 1;
    }
    std::printf("content: every asset of %s holds to the rules\n", root.string().c_str());
    return 0;
}
