#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace tamzo::Engine {

/// The device's persistent preferences: one file for each key under `prefs/` in the data folder, holding
/// the value as text.
///
/// Every write replaces its file atomically and durably (a temporary file is written and synced, renamed
/// over the old one, and the folder is synced), so a crash at any moment leaves the old value or the new
/// one. While a store is open it holds a lock file in the data folder, which keeps a second instance of
/// the game out of the same folder.
class Preferences
{
public:
    /// Opens the store of `dataDir`, creating the folders it needs. On failure answers nothing and puts one
    /// line naming the cause in `error` (an unwritable folder, another instance holding the lock).
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& dataDir, std::string& error);
    /// A store that keeps its values in memory only: for tools and tests that need no disk.
    static std::unique_ptr<Preferences> InMemory();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The store of this process. Until one is installed with `Scope`, an in-memory store that warns once.
    static Preferences& Current();
    /// Makes `preferences` current until the scope ends.
    class Scope
    {
    public:
        explicit Scope(Preferences& preferences);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Preferences* _previous;
    };

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> Get(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// A stored number; `fallback` when the key is missing or its text is not a number.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0F) const;

    /// Each write answers false, logs the cause and keeps the old value when the disk refuses it.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool DeleteKey(std::string_view key);

    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

    /// The file name that holds `key`: letters, digits, '-' and '_' stay, anything else becomes %XX.
    static std::string FileNameOf(std::string_view key);
    static std::optional<std::string> KeyOf(std::string_view fileName);

    /// Called at each step of a write ("written", "synced", "renamed"); tests use it to stop a write
    /// half-way, as a crash would.
    static void SetWriteHookForTests(std::function<void(std::string_view step)> hook);

private:
    Preferences() = default;
    bool WriteFile(const std::string& key, std::string_view value);
    void Load();

    std::filesystem::path _folder; // empty: in memory only
    int _lockFd = -1;
    mutable std::mutex _mutex;
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace tamzo::Engine
