/*
 * Keeps settings as text in a map and, when the store has a folder, mirrors each change to a file
 * there. Opening takes the lock, proves the folder writable and then loads the files, so later
 * reads are served from the map alone. The typed getters and setters convert numbers and go
 * through Get and SetString, and one mutex guards the map. A change must succeed on disk before it
 * enters the map, so both agree after a refused write. Scope objects choose which store Current
 * answers.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tamzo::Engine {

namespace {
// Not owned: Scope sets and restores it, and the destructor of the store it points to clears it.
Preferences* currentPreferences = nullptr;
std::function<void(std::string_view)>& WriteHook()
{
    static std::function<void(std::string_view)> hook;
    return hook;
}
// Runs from WriteFile while SetString holds the mutex, which is not recursive, so a hook must not
// call back into the same store.
void Step(std::string_view step)
{
    if (auto& hook = WriteHook())
        hook(step);
}
std::string Describe(int error)
{
    return std::strerror(error);
}
// FileNameOf escapes '.' as %2E, so no key's own file can start with this prefix and be taken for
// a leftover by Load.
constexpr std::string_view TEMP_PREFIX = ".tmp-";
constexpr const char* LOCK_NAME = "doorstep.lock";

// Syncing a file does not make its directory entry durable; a rename or unlink needs the folder
// itself synced.
bool SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// write may accept only part of the data: if it takes 4 of 10 bytes, the next round offers the
// other 6. An interrupted call is retried, and empty data succeeds without a write, which leaves
// an empty file.
bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const auto written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
} // namespace

Preferences::~Preferences()
{
    if (currentPreferences == this)
        currentPreferences = nullptr;
    if (_lockFd >= 0)
        ::close(_lockFd); // closing releases the lock
}

// The private constructor is out of reach of std::make_unique, hence the plain new. With _folder
// left empty, SetString and DeleteKey skip the disk.
std::unique_ptr<Preferences> Preferences::InMemory()
{
    return std::unique_ptr<Preferences>(new Preferences());
}

// The order matters: Load deletes temporary files, so the lock must be held first, or a second
// instance could delete one that the first is about to rename.
std::unique_ptr<Preferences> Preferences::Open(const std::filesystem::path& dataDir, std::string& error)
{
    std::error_code fsError;
    const auto folder = dataDir / "prefs";
    std::filesystem::create_directories(folder, fsError);
    if (fsError) {
        error = "cannot use the data folder " + dataDir.string() + ": " + fsError.message();
        return nullptr;
    }
    const auto lockPath = dataDir / LOCK_NAME;
    // O_CLOEXEC keeps the descriptor out of programs started with exec; an inherited copy would
    // hold the lock even after this store closes its own.
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0) {
        error = "cannot use the data folder " + dataDir.string() + ": " + Describe(errno);
        return nullptr;
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // instance to quit.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // close may change errno, so the cause is saved before it.
        const int cause = errno;
        ::close(lockFd);
        if (cause == EWOULDBLOCK)
            error = "another Doorstep is already running with the data folder " + dataDir.string();
        else
            error = "cannot lock the data folder " + dataDir.string() + ": " + Describe(cause);
        return nullptr;
    }
    // A probe write tells an unwritable folder now rather than at the first save.
    const auto probe = folder / (std::string(TEMP_PREFIX) + "probe");
    const int probeFd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (probeFd < 0) {
        error = "cannot write to the data folder " + dataDir.string() + ": " + Describe(errno);
        ::close(lockFd);
        return nullptr;
    }
    ::close(probeFd);
    ::unlink(probe.c_str());

    auto preferences = std::unique_ptr<Preferences>(new Preferences());
    preferences->_folder = folder;
    // From here the store owns the descriptor, and its destructor closes it.
    preferences->_lockFd = lockFd;
    preferences->Load();
    return preferences;
}

// Takes no lock, because Open has not yet handed the store to anyone. An entry that cannot be used
// is logged or skipped, and the rest still load.
void Preferences::Load()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with(TEMP_PREFIX)) {
            // What a write left behind when it was stopped before its rename: the old file still holds.
            std::filesystem::remove(entry.path(), error);
            continue;
        }
        if (!entry.is_regular_file(error))
            continue;
        const auto key = KeyOf(name);
        if (!key) {
            Log::Warning("preferences: ignoring " + entry.path().string() + ", whose name is no key");
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // An empty file sets the fail bit on `text`, not on `file`, so an empty value still loads;
        // a file that did not open is caught here.
        if (!file) {
            Log::Error("preferences: cannot read " + entry.path().string());
            continue;
        }
        _values[*key] = text.str();
    }
}

Preferences& Preferences::Current()
{
    if (currentPreferences == nullptr) {
        // A static local is initialised once, so the warning is logged once and later calls share
        // the same fallback store, values included.
        static std::unique_ptr<Preferences> fallback = [] {
            Log::Warning("preferences: no data folder is open, so settings are kept in memory only");
            return InMemory();
        }();
        return *fallback;
    }
    return *currentPreferences;
}

// Scopes nest: each remembers the store it displaced, so they must end in the reverse order of
// their start.
Preferences::Scope::Scope(Preferences& preferences)
    : _previous(currentPreferences)
{
    currentPreferences = &preferences;
}

Preferences::Scope::~Scope()
{
    currentPreferences = _previous;
}

bool Preferences::HasKey(std::string_view key) const
{
    const std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

// Answers a copy, which stays valid after the lock is released and the key is changed or deleted.
std::optional<std::string> Preferences::Get(std::string_view key) const
{
    const std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    return it->second;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    auto value = Get(key);
    return value ? *value : std::string(fallback);
}

// The whole text must be a number that fits: "42" gives 42, while "42x", "3.5", " 42" and
// "3000000000" all give the fallback.
int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto text = Get(key);
    if (!text)
        return fallback;
    int value = 0;
    const auto* end = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && ptr == end ? value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const auto text = Get(key);
    if (!text)
        return fallback;
    float value = 0.0F;
    const auto* end = text->data() + text->size();
    const auto [ptr, error] = std::from_chars(text->data(), end, value);
    return error == std::errc() && ptr == end ? value : fallback;
}

bool Preferences::SetString(std::string_view key, std::string_view value)
{
    if (key.empty()) {
        Log::Error("preferences: a value was given no key");
        return false;
    }
    const std::lock_guard lock(_mutex);
    const std::string name(key);
    // Disk first: when the write fails, the map still holds the old value, as the file does.
    if (!_folder.empty() && !WriteFile(name, value))
        return false;
    _values[name] = std::string(value);
    return true;
}

bool Preferences::SetInt(std::string_view key, int value)
{
    return SetString(key, std::to_string(value));
}

bool Preferences::SetFloat(std::string_view key, float value)
{
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 0.1F becomes "0.1". It adds no terminator, so `end` gives the length.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)error;
    return SetString(key, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// A key that is not there counts as deleted.
bool Preferences::DeleteKey(std::string_view key)
{
    const std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end())
        return true;
    if (!_folder.empty()) {
        const auto path = _folder / FileNameOf(key);
        // A file that is already gone (ENOENT) is no failure; any other error keeps the value in
        // the map.
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            Log::Error("preferences: cannot remove " + path.string() + ": " + Describe(errno));
            return false;
        }
        SyncFolder(_folder);
    }
    _values.erase(it);
    return true;
}

bool Preferences::WriteFile(const std::string& key, std::string_view value)
{
    const auto fileName = FileNameOf(key);
    const auto target = _folder / fileName;
    // The temporary file sits in the same folder because rename cannot cross file systems.
    const auto temp = _folder / (std::string(TEMP_PREFIX) + fileName);
    const auto fail = [&](const char* what) {
        // Reads errno before anything else can change it; callers that close the file first put
        // the saved cause back.
        const int cause = errno;
        Log::Error(
            "preferences: cannot " + std::string(what) + " " + target.string() + ": " + Describe(cause));
        ::unlink(temp.c_str());
        return false;
    };
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("write");
    if (!WriteAll(fd, value)) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
        return fail("write");
    }
    Step("written");
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (::fsync(fd) != 0) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
        return fail("sync");
    }
    ::close(fd);
    Step("synced");
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return fail("replace");
    Step("renamed");
    // Only a warning, since the new file is already in place; answering false would leave the map
    // with the old value.
    if (!SyncFolder(_folder))
        Log::Warning("preferences: cannot sync the folder " + _folder.string());
    return true;
}

// Escaping '/' also keeps each file directly inside the folder. For example "a.b" becomes "a%2Eb",
// as '.' is 0x2E.
std::string Preferences::FileNameOf(std::string_view key)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(key.size());
    for (const char c : key) {
        // A plain char may be negative, which would break the index into HEX for bytes from 0x80
        // up.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
            || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_';
        if (plain) {
            name += c;
        } else {
            name += '%';
            name += HEX[byte >> 4U];
            name += HEX[byte & 0x0FU];
        }
    }
    return name;
}

// Undoes FileNameOf: in "a%2Eb" the digits "2E" give '.', and the loop goes on at 'b'. A cut
// escape such as "a%2", a bad digit as in "%2G" and an empty name all answer nothing.
std::optional<std::string> Preferences::KeyOf(std::string_view fileName)
{
    std::string key;
    for (std::size_t i = 0; i < fileName.size(); ++i) {
        if (fileName[i] != '%') {
            key += fileName[i];
            continue;
        }
        if (i + 2 >= fileName.size())
            return std::nullopt;
        unsigned value = 0;
        const auto [ptr, error]
            = std::from_chars(fileName.data() + i + 1, fileName.data() + i + 3, value, 16);
        if (error != std::errc() || ptr != fileName.data() + i + 3)
            return std::nullopt;
        key += static_cast<char>(value);
        i += 2;
    }
    if (key.empty())
        return std::nullopt;
    return key;
}

void Preferences::SetWriteHookForTests(std::function<void(std::string_view step)> hook)
{
    WriteHook() = std::move(hook);
}

} // namespace tamzo::Engine
