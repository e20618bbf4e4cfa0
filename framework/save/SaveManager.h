#pragma once

#include "framework/addons/ActionOnInitialized.h"
#include "framework/save/ISaveFile.h"
#include "framework/save/ISlotSaveFile.h"
#include "framework/save/JsonSerializerSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tamzo::GameServices {
class ServicesManager;
}

namespace tamzo::Save {

/// Owns the game slots and the settings record for the whole run, and stores each as encrypted JSON
/// text on the device (the preferences) and in the cloud (through the account service).
///
/// Loading decides per record which copy wins: the cloud's, unless the last cloud write of that record
/// from this device has not been confirmed ("WasSavedToCloud_" + slot is 0), in which case the device
/// copy is loaded and uploaded again. The flag is 0 from the moment a cloud write starts and becomes 1
/// only when the latest write of the record has succeeded, so quitting before the answer never lets an
/// older cloud copy win. Main thread only.
class SaveManager
{
public:
    enum class SaveType
    {
        Local = 0,
        Cloud = 1,
        CloudAndLocal = 2
    };

    static constexpr const char* GAME_SETTINGS_NAME = "settings";
    static constexpr const char* SAVE_NAME = "save";
    /// Nesting beyond this is not a record of ours: it is refused as unreadable before it is built.
    static constexpr int MAX_DEPTH = 128;

    /// What every record is written and read with: null members left out, type names where a member
    /// holds a class other than the declared one.
    static const JsonSerializerSettings JsonSettings;

    using AfterSave = std::function<void(bool)>;
    using OnSlotLoaded = std::function<void(std::shared_ptr<ISlotSaveFile>)>;
    using OnSettingsLoaded = std::function<void(std::shared_ptr<ISaveFile>)>;

    SaveManager(
        std::shared_ptr<GameServices::ServicesManager> servicesManager, SaveType saveType, int maxGames);
    ~SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    /// True once a load has completed; until then nothing is saved.
    Addons::ActionOnInitialized Initialization;
    /// The slot number of the game being played.
    int ActiveGameIndex = 0;
    /// Where records are saved and the settings loaded.
    SaveType Type;

    [[nodiscard]] int MaxGames() const { return _maxGames; }
    [[nodiscard]] const std::shared_ptr<ISaveFile>& Settings() const { return _settings; }

    // Games and settings
    /// In the order in which they arrived, not by slot.
    [[nodiscard]] const std::vector<std::shared_ptr<ISlotSaveFile>>& Games() const { return _games; }
    /// The first game whose slot is `ActiveGameIndex`, or none.
    [[nodiscard]] std::shared_ptr<ISlotSaveFile> ActiveGame() const;
    /// Throws "Can't add new save!" when `MaxGames` games are held.
    void AddGame(std::shared_ptr<ISlotSaveFile> save);
    /// Removes the slot's game from the list, the device and the cloud; throws when the slot holds none.
    void DeleteSlot(int slot);
    void DeleteGameSettings();

    // Saving. Each answers `afterSave` (when given) once, except while nothing is loaded yet.
    void SaveSlot(int slot, AfterSave afterSave = nullptr);
    void SaveSlot(const std::shared_ptr<ISlotSaveFile>& save, AfterSave afterSave = nullptr);
    void SaveSlot(const std::string& json, const std::shared_ptr<ISlotSaveFile>& save, SaveType type,
        AfterSave afterSave);
    void SaveSettings(AfterSave afterSave = nullptr);
    void SaveSettings(const std::string& json, SaveType type, AfterSave afterSave);
    /// Stores `Encript(save)` on the device; false (and a log line) when that fails.
    bool LocalSave(const std::string& saveName, const std::string& save);
    void CloudSave(const std::string& saveName, const std::string& json, AfterSave afterSave);
    /// The encrypted JSON of a record's object, as it is stored.
    [[nodiscard]] static std::string GetSaveData(const ISlotSaveFile::IDataTransferObject& file);
    [[nodiscard]] static std::string GetSaveData(const ISaveFile::IDataTransferObject& file);

    // Loading
    /// Clears the games and loads every slot, from the cloud and the device, then the settings; sets
    /// the latch true when done. `onLoad` gets the number of slots loaded.
    template <typename TSlot, typename TSettings> void Initialize(std::function<void(int)> onLoad = nullptr)
    {
        InitializeWith([] { return std::make_shared<TSlot>(); }, [] { return std::make_shared<TSettings>(); },
            std::move(onLoad));
    }
    template <typename TSlot> void LoadSlot(int slot, OnSlotLoaded onLoad)
    {
        LoadSlotWith(std::make_shared<TSlot>(), Type, slot, std::move(onLoad));
    }
    template <typename TSlot> void LoadSlot(SaveType saveType, int slot, OnSlotLoaded onLoad)
    {
        LoadSlotWith(std::make_shared<TSlot>(), saveType, slot, std::move(onLoad));
    }
    template <typename TSettings> void LoadSettigns(OnSettingsLoaded onLoad)
    {
        LoadSettingsWith(std::make_shared<TSettings>(), Type, std::move(onLoad));
    }
    template <typename TSettings> void LoadSettings(SaveType saveType, OnSettingsLoaded onLoad)
    {
        LoadSettingsWith(std::make_shared<TSettings>(), saveType, std::move(onLoad));
    }

    /// Decrypts and reads a stored text as an object made by `type`. Empty text gives none; so does
    /// anything unreadable, which is logged ("LoadData Error Catched: " + the cause, also to the crash
    /// log). Never throws.
    template <typename T>
    [[nodiscard]] static std::shared_ptr<T> LoadData(
        const std::string& saveEncrypted, const std::function<std::shared_ptr<T>()>& type)
    {
        if (saveEncrypted.empty())
            return nullptr;
        auto object = type();
        if (!object || !Decode(saveEncrypted, *object, JsonSettings, "LoadData Error Catched: "))
            return nullptr;
        return object;
    }
    /// Reads the device's "save" + slot as a record of the previous format, with the serializer's plain
    /// settings. Absent or unreadable gives none.
    template <typename T> [[nodiscard]] static std::shared_ptr<T> TryLoadOldSave(int slot)
    {
        const auto text = DeviceString(SAVE_NAME + std::to_string(slot));
        if (!text)
            return nullptr;
        auto object = std::make_shared<T>();
        if (!Decode(*text, *object, JsonSerializerSettings {}, nullptr))
            return nullptr;
        return object;
    }

private:
    using SlotFactory = std::function<std::shared_ptr<ISlotSaveFile>()>;
    using SettingsFactory = std::function<std::shared_ptr<ISaveFile>()>;

    void InitializeWith(SlotFactory slotType, SettingsFactory settingsType, std::function<void(int)> onLoad);
    void LoadSlotWith(std::shared_ptr<ISlotSaveFile> blank, SaveType saveType, int slot, OnSlotLoaded onLoad);
    void LoadCloudSlot(std::shared_ptr<ISlotSaveFile> blank, int slot, OnSlotLoaded onLoad);
    void LoadLocalSlot(const std::shared_ptr<ISlotSaveFile>& blank, int slot, const OnSlotLoaded& onLoad);
    void LoadSettingsWith(std::shared_ptr<ISaveFile> blank, SaveType saveType, OnSettingsLoaded onLoad);
    void LoadCloudSettings(std::shared_ptr<ISaveFile> blank, OnSettingsLoaded onLoad);
    void LoadLocalSettings(const std::shared_ptr<ISaveFile>& blank, const OnSettingsLoaded& onLoad);
    /// The record of a slot's stored text, or none when it cannot be read or belongs to another slot.
    std::shared_ptr<ISlotSaveFile> ReadSlot(
        const std::shared_ptr<ISlotSaveFile>& blank, const std::string& text, int slot);
    std::shared_ptr<ISaveFile> ReadSettings(const std::shared_ptr<ISaveFile>& blank, const std::string& text);
    /// Adds a loaded game unless the list is full or already holds that slot (an earlier load still
    /// answering): a load never throws.
    void AddLoaded(const std::shared_ptr<ISlotSaveFile>& save);

    void Write(const std::string& name, const std::string& flag, const std::string& json, SaveType type,
        AfterSave afterSave);
    void WriteToCloud(
        const std::string& name, const std::string& flag, const std::string& encrypted, AfterSave done);
    bool WriteToDevice(const std::string& name, const std::string& encrypted);

    static bool Decode(std::string_view text, IJsonSerializable& into, const JsonSerializerSettings& settings,
        const char* crashPrefix);
    static std::optional<std::string> DeviceString(const std::string& key);
    static bool SetDeviceString(const std::string& key, const std::string& value);
    static bool SetDeviceInt(const std::string& key, int value);
    static int DeviceInt(const std::string& key, int fallback);

    std::shared_ptr<GameServices::ServicesManager> _servicesManager;
    std::vector<std::shared_ptr<ISlotSaveFile>> _games;
    int _maxGames;
    std::shared_ptr<ISaveFile> _settings;
    /// The number of cloud writes started per record, so that only the latest one's success counts.
    std::map<std::string, std::uint64_t> _cloudWrites;
    int _loads = 0;
    /// Answers that arrive after the manager is gone are dropped.
    std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

} // namespace tamzo::Save
