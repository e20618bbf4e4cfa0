/*
 * Works out where content is read and player data is kept, trying environment variables first and
 * then falling back step by step; it creates no folders.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

#ifndef DOORSTEP_SOURCE_DIR
#define DOORSTEP_SOURCE_DIR "."
#endif

namespace tamzo::Engine {

namespace {
std::filesystem::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers only test for an empty path.
    if (value == nullptr || *value == '\0')
        return {};
    return std::filesystem::path(value);
}
} // namespace

std::filesystem::path Paths::SourceDir()
{
    return std::filesystem::path(DOORSTEP_SOURCE_DIR);
}

std::filesystem::path Paths::ProgramDir()
{
    std::error_code error;
    // This link exists on Linux; where it cannot be read, the empty result makes ContentRoot skip
    // the installed location.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return exe.parent_path();
}

std::filesystem::path Paths::ContentRoot()
{
    if (auto fromEnvironment = FromEnvironment("DOORSTEP_CONTENT_DIR"); !fromEnvironment.empty())
        return fromEnvironment;
    if (const auto program = ProgramDir(); !program.empty()) {
        // A program in /usr/bin looks in /usr/share/doorstep/content.
        auto installed = program.parent_path() / "share" / "doorstep" / "content";
        std::error_code error;
        if (std::filesystem::is_directory(installed, error))
            return installed;
    }
    return SourceDir() / "content";
}

std::filesystem::path Paths::DataDir()
{
    if (auto fromEnvironment = FromEnvironment("DOORSTEP_DATA_DIR"); !fromEnvironment.empty())
        return fromEnvironment;
    if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty())
        return xdg / "doorstep";
    if (auto home = FromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share" / "doorstep";
    // Last resort without a home folder, relative to the working directory.
    return std::filesystem::path(".doorstep");
}

} // namespace tamzo::Engine
