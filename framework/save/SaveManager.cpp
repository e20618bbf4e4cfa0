/*
 * Stores game slots and settings as encrypted JSON on the device, in the cloud or both, and
 * chooses which copy to load. Saving turns a record into a data-transfer object, then JSON, which
 * Write encrypts and sends out; loading goes back through Decode. The two sides share device
 * flags: a cloud write sets its flag to 0, a confirmed answer sets it to 1, and loading prefers a
 * readable device copy while it is 0. SaveSlot and SaveSettings write nothing until Initialization
 * reports. Cloud callbacks check a weak pointer to _alive and drop answers that outlive the
 * manager.
 */
#include "framework/save/SaveManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/CrashJournal.h"
#include "framework/save/EncryptionManager.h"
#include "framework/services/ServicesManager.h"

#include <stdexcept>

namespace tamzo::Save {

using Engine::Json;
using Engine::Log;

// In declared order: null members are left out, and polymorphic members carry their type name.
const JsonSerializerSettings SaveManager::JsonSettings {true, true};

namespace {

// Under this prefix plus the slot number, 0 means a cloud write is unconfirmed and 1 that the
// latest was confirmed. Absent reads as -1 while loading, which is neither.
constexpr const char* SLOT_FLAG = "WasSavedToCloud_";
constexpr const char* SETTINGS_FLAG = "SettingsWasSavedToCloud";
constexpr const char* SLOT_SYNC = "SyncSave_";
constexpr const char* SETTINGS_SYNC = "SyncSettings";
// Set when a game is deleted here, until the cloud holds a newer game of the slot: a cloud copy read
// meanwhile is the deleted game, which must not come back.
constexpr const char* SLOT_DELETED = "DeletedSave_";

/// Anomalies that the crash journal keeps.
void CrashLog(const std::string& line)
{
    Engine::CrashJournal::Report(line);
}

std::string Dump(const IJsonSerializable& object)
{
    // Writes compact JSON. The replace handler puts a substitute character for invalid UTF-8,
    // where the default would throw and lose the whole save.
    return object.ToJson(SaveManager::JsonSettings).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

SaveManager::SaveManager(
    std::shared_ptr<GameServices::ServicesManager> servicesManager, SaveType saveType, int maxGames)
    : Type(saveType)
    , _servicesManager(std::move(servicesManager))
    , _maxGames(maxGames)
{ }

SaveManager::~SaveManager() = default;

// Device store ---------------------------------------------------------------------------------------

std::optional<std::string> SaveManager::DeviceString(const std::string& key)
{
    return Engine::Preferences::Current().Get(key);
}

int SaveManager::DeviceInt(const std::string& key, int fallback)
{
    return Engine::Preferences::Current().GetInt(key, fallback);
}

bool SaveManager::SetDeviceString(const std::string& key, const std::string& value)
{
    // The store can fail by returning false or by throwing; callers see both as false, with a log
    // line.
    try {
        if (Engine::Preferences::Current().SetString(key, value))
            return true;
    } catch (const std::exception& error) {
        Log::Error("Save: writing " + key + " to the device failed: " + error.what());
        return false;
    }
    Log::Error("Save: writing " + key + " to the device failed");
    return false;
}

bool SaveManager::SetDeviceInt(const std::string& key, int value)
{
    return SetDeviceString(key, std::to_string(value));
}

// Games and settings ---------------------------------------------------------------------------------

std::shared_ptr<ISlotSaveFile> SaveManager::ActiveGame() const
{
    // The active game is found by its slot number, not by its place in the list, since games are
    // appended in whatever order they load.
    for (const auto& game : _games)
        if (game->Slot() == ActiveGameIndex)
            return game;
    return nullptr;
}

void SaveManager::AddGame(std::shared_ptr<ISlotSaveFile> save)
{
    if (static_cast<int>(_games.size()) >= _maxGames)
        throw std::runtime_error("Can't add new save!");
    _games.push_back(std::move(save));
}

// The loaders' quiet counterpart of AddGame: a slot that already has a game keeps it, and a full
// list ignores the record instead of throwing. The order of calls therefore decides which copy of
// a slot stays.
void SaveManager::AddLoaded(const std::shared_ptr<ISlotSaveFile>& save)
{
    for (const auto& game : _games)
        if (game->Slot() == save->Slot())
            return;
    if (static_cast<int>(_games.size()) < _maxGames)
        _games.push_back(save);
}

void SaveManager::DeleteSlot(int slot)
{
    const auto it = std::find_if(
        _games.begin(), _games.end(), [slot](const auto& game) { return game->Slot() == slot; });
    // Thrown before anything is removed, so an unknown slot leaves the device, the marker and the
    // cloud untouched.
    if (it == _games.end())
        throw std::out_of_range("no game in slot " + std::to_string(slot));
    _games.erase(it);
    const auto name = SAVE_NAME + std::to_string(slot);
    Engine::Preferences::Current().DeleteKey(name);
    // Offline the cloud keeps its copy for now; the next load with the cloud up removes it.
    SetDeviceInt(SLOT_DELETED + std::to_string(slot), 1);
    _servicesManager->Service->DeleteData(name);
}

void SaveManager::DeleteGameSettings()
{
    Engine::Preferences::Current().DeleteKey(GAME_SETTINGS_NAME);
    _servicesManager->Service->DeleteData(GAME_SETTINGS_NAME);
}

// Saving ---------------------------------------------------------------------------------------------

void SaveManager::SaveSlot(int slot, AfterSave afterSave)
{
    for (const auto& game : _games)
        if (game->Slot() == slot) {
            SaveSlot(game, std::move(afterSave));
            // The loop must end here because the callback has been moved away.
            return;
        }
    if (afterSave)
        afterSave(false);
}

void SaveManager::SaveSlot(const std::shared_ptr<ISlotSaveFile>& save, AfterSave afterSave)
{
    if (!save) {
        if (afterSave)
            afterSave(false);
        return;
    }
    SaveSlot(Dump(*save->ToDTO()), save, Type, std::move(afterSave));
}

void SaveManager::SaveSlot(
    const std::string& json, const std::shared_ptr<ISlotSaveFile>& save, SaveType type, AfterSave afterSave)
{
    // While the latch is down nothing is written and afterSave is not called.
    if (!Initialization.IsInitialized())
        return;
    const auto slot = std::to_string(save->Slot());
    Write(SAVE_NAME + slot, SLOT_FLAG + slot, json, type, std::move(afterSave));
}

void SaveManager::SaveSettings(AfterSave afterSave)
{
    if (!_settings) {
        if (afterSave)
            afterSave(false);
        return;
    }
    SaveSettings(Dump(*_settings->ToDTO()), Type, std::move(afterSave));
}

void SaveManager::SaveSettings(const std::string& json, SaveType type, AfterSave afterSave)
{
    if (!Initialization.IsInitialized())
        return;
    Write(GAME_SETTINGS_NAME, SETTINGS_FLAG, json, type, std::move(afterSave));
}

void SaveManager::Write(const std::string& name, const std::string& flag, const std::string& json,
    SaveType type, AfterSave afterSave)
{
    // The text is the same for both copies (the vector is fixed), so it is encrypted once.
    std::string encrypted;
    try {
        // Encryption comes before either store is touched, so when it fails both old copies and
        // the flag stay as they were.
        encrypted = EncryptionManager::Encript(json);
    } catch (const std::exception& error) {
        Log::Error("Save: " + name + " cannot be encrypted: " + error.what());
        if (afterSave)
            afterSave(false);
        return;
    }

    switch (type) {
    case SaveType::Local:
        // The write sits in the initializer so that it runs even without a callback; only the
        // answer depends on afterSave.
        if (const bool ok = WriteToDevice(name, encrypted); afterSave)
            afterSave(ok);
        return;
    case SaveType::Cloud:
        WriteToCloud(name, flag, encrypted, std::move(afterSave));
        return;
    case SaveType::CloudAndLocal:
        break;
    }
    // Both copies: the second answer is the caller's (normally the cloud's, which comes later), but a
    // device write that failed always makes it false.
    struct Both
    {
        int answers = 0;
        bool deviceFailed = false;
        AfterSave afterSave;
    };
    auto both = std::make_shared<Both>();
    both->afterSave = std::move(afterSave);
    // Suppose the device write fails and the cloud then succeeds: the device counts 1 and sets
    // deviceFailed, the cloud counts 2, and the caller gets true && !true, which is false.
    WriteToCloud(name, flag, encrypted, [both](bool ok) {
        if (++both->answers == 2 && both->afterSave)
            both->afterSave(ok && !both->deviceFailed);
    });
    const bool ok = WriteToDevice(name, encrypted);
    both->deviceFailed = !ok;
    // Reaches 2 only if the cloud answered before its Save call returned.
    if (++both->answers == 2 && both->afterSave)
        both->afterSave(ok);
}

void SaveManager::WriteToCloud(
    const std::string& name, const std::string& flag, const std::string& encrypted, AfterSave done)
{
    // Not confirmed until the cloud says so: a process that ends before the answer loads the device
    // copy next time and uploads it again.
    const auto write = ++_cloudWrites[name];
    SetDeviceInt(flag, 0);
    std::weak_ptr<char> alive = _alive;
    _servicesManager->Service->Save(name, encrypted, [this, alive, name, flag, write, done](bool ok) {
        // The manager is gone, so neither its members nor the caller's callback may be used.
        if (alive.expired())
            return;
        // Only the newest write of a name may confirm it. If writes 3 and 4 are both under way,
        // the answer to 3 finds the counter at 4 and leaves the flag at 0; the answer to 4 then
        // sets it to 1.
        if (ok && _cloudWrites[name] == write) {
            SetDeviceInt(flag, 1);
            // The cloud now holds a newer game, so the deletion marker has done its work. Cutting
            // SAVE_NAME off the name leaves the slot number: slot 2 clears DeletedSave_2.
            if (name.starts_with(SAVE_NAME))
                Engine::Preferences::Current().DeleteKey(
                    SLOT_DELETED + name.substr(std::string_view(SAVE_NAME).size()));
        }
        if (done)
            done(ok);
    });
}

bool SaveManager::WriteToDevice(const std::string& name, const std::string& encrypted)
{
    return SetDeviceString(name, encrypted);
}

// Takes ready JSON and writes the device copy alone, without waiting for Initialization.
bool SaveManager::LocalSave(const std::string& saveName, const std::string& save)
{
    try {
        return WriteToDevice(saveName, EncryptionManager::Encript(save));
    } catch (const std::exception& error) {
        Log::Error("Save: " + saveName + " cannot be encrypted: " + error.what());
        return false;
    }
}

// Goes straight to the service and touches neither the confirmation flag nor the write counter, so
// the loaders' choice of copy is not affected by it.
void SaveManager::CloudSave(const std::string& saveName, const std::string& json, AfterSave afterSave)
{
    try {
        _servicesManager->Service->Save(saveName, EncryptionManager::Encript(json), std::move(afterSave));
    } catch (const std::exception& error) {
        Log::Error("Save: " + saveName + " cannot be encrypted: " + error.what());
        if (afterSave)
            afterSave(false);
    }
}

// Gives the text in the form the stores hold. Unlike the save methods, it lets an encryption error
// through to the caller.
std::string SaveManager::GetSaveData(const ISlotSaveFile::IDataTransferObject& file)
{
    return EncryptionManager::Encript(Dump(file));
}

std::string SaveManager::GetSaveData(const ISaveFile::IDataTransferObject& file)
{
    return EncryptionManager::Encript(Dump(file));
}

// Decoding -------------------------------------------------------------------------------------------

bool SaveManager::Decode(std::string_view text, IJsonSerializable& into,
    const JsonSerializerSettings& settings, const char* crashPrefix)
{
    // Decryption, parsing and filling share one handler, so a failure in any of them becomes a
    // false. The object may then be partly filled and must be thrown away.
    try {
        const auto plain = EncryptionManager::Decrypt(text);
        // The parser calls this at each event, so throwing here stops a deeply nested text while
        // it is being read, before FromJson would have to walk it. Returning true keeps the value.
        const Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
            if (depth > MAX_DEPTH)
                throw std::runtime_error("the record is nested too deeply");
            return true;
        };
        const Json json = Json::parse(plain, limit);
        if (!json.is_object())
            throw std::runtime_error("the record is not a JSON object");
        into.FromJson(json, settings);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        // Without a prefix the failure is only a warning in the log and does not reach the crash
        // journal.
        if (crashPrefix)
            CrashLog(crashPrefix + std::string(error.what()));
        return false;
    }
}

std::shared_ptr<ISlotSaveFile> SaveManager::ReadSlot(
    const std::shared_ptr<ISlotSaveFile>& blank, const std::string& text, int slot)
{
    auto dto = LoadData<ISlotSaveFile::IDataTransferObject>(text, blank->DataTransferType());
    if (!dto)
        return nullptr;
    std::shared_ptr<ISlotSaveFile> record;
    // The JSON can be well formed and the record still refuse its contents, so a throw from
    // FromDTO is also treated as an unreadable save.
    try {
        record = blank->FromDTO(dto);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        CrashLog(std::string("LoadData Error Catched: ") + error.what());
        return nullptr;
    }
    // A record stored under another slot's name is not this slot's game.
    if (!record || record->Slot() != slot) {
        Log::Warning("Save: the record under " + std::string(SAVE_NAME) + std::to_string(slot)
            + " belongs to another slot");
        return nullptr;
    }
    return record;
}

// Works as ReadSlot does, but settings have no slot number to compare.
std::shared_ptr<ISaveFile> SaveManager::ReadSettings(
    const std::shared_ptr<ISaveFile>& blank, const std::string& text)
{
    auto dto = LoadData<ISaveFile::IDataTransferObject>(text, blank->DataTransferType());
    if (!dto)
        return nullptr;
    try {
        return blank->FromDTO(dto);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        CrashLog(std::string("LoadData Error Catched: ") + error.what());
        return nullptr;
    }
}

// Loading --------------------------------------------------------------------------------------------

void SaveManager::InitializeWith(
    SlotFactory slotType, SettingsFactory settingsType, std::function<void(int)> onLoad)
{
    // The list is emptied first because AddLoaded would otherwise keep the old game of each slot.
    _games.clear();
    // A load that starts while an earlier one still answers makes the earlier one's answers moot.
    const int load = ++_loads;
    // The slots' answers are counted here, as they may come in any order and after this method has
    // returned. With _maxGames 3 and games in slots 0 and 2, answers reaches 3 and loaded is 2, so
    // onLoad gets 2.
    struct Counts
    {
        int answers = 0;
        int loaded = 0;
    };
    auto counts = std::make_shared<Counts>();
    std::weak_ptr<char> alive = _alive;
    for (int slot = 0; slot < _maxGames; ++slot) {
        // Each slot gets its own blank record and tries the cloud and then the device, whatever
        // Type says; only the settings below follow Type.
        LoadSlotWith(slotType(), SaveType::CloudAndLocal, slot,
            [this, alive, load, counts, settingsType, onLoad](const std::shared_ptr<ISlotSaveFile>& record) {
                if (alive.expired() || load != _loads)
                    return;
                ++counts->answers;
                if (record)
                    ++counts->loaded;
                // Only the last slot's answer goes on, so the settings are requested once per
                // load.
                if (counts->answers != _maxGames)
                    return;
                LoadSettingsWith(settingsType(), Type,
                    [this, alive, load, counts, settingsType, onLoad](
                        const std::shared_ptr<ISaveFile>& settings) {
                        if (alive.expired() || load != _loads)
                            return;
                        // When settings were found, the loader has already put them in _settings;
                        // only a null answer needs a default record here.
                        if (!settings)
                            _settings = settingsType();
                        if (onLoad)
                            onLoad(counts->loaded);
                        // Reported last, so whoever waits on the latch finds games and settings in
                        // place. While the latch is still down, a save requested inside onLoad
                        // writes nothing.
                        Initialization.SetResult(true, "SaveManager");
                    });
            });
    }
}

// With both sources the cloud is asked first, and the device is read only when the cloud gives no
// usable record.
void SaveManager::LoadSlotWith(
    std::shared_ptr<ISlotSaveFile> blank, SaveType saveType, int slot, OnSlotLoaded onLoad)
{
    switch (saveType) {
    case SaveType::CloudAndLocal: {
        std::weak_ptr<char> alive = _alive;
        LoadCloudSlot(
            blank, slot, [this, alive, blank, slot, onLoad](const std::shared_ptr<ISlotSaveFile>& record) {
                if (alive.expired())
                    return;
                if (record)
                    onLoad(record);
                else
                    LoadLocalSlot(blank, slot, onLoad);
            });
        return;
    }
    case SaveType::Cloud:
        LoadCloudSlot(std::move(blank), slot, std::move(onLoad));
        return;
    case SaveType::Local:
        LoadLocalSlot(blank, slot, onLoad);
        return;
    }
}

// Answers null when the cloud has no data, when the slot was deleted here, or when the text cannot
// be read. Otherwise the slot's flag decides between this record and the device copy.
void SaveManager::LoadCloudSlot(std::shared_ptr<ISlotSaveFile> blank, int slot, OnSlotLoaded onLoad)
{
    std::weak_ptr<char> alive = _alive;
    const auto name = SAVE_NAME + std::to_string(slot);
    _servicesManager->Service->LoadData(name,
        [this, alive, blank = std::move(blank), slot, name, onLoad](const std::optional<std::string>& data) {
            if (alive.expired())
                return;
            if (!data || data->empty()) {
                Log::Info("Cloud Slot " + std::to_string(slot) + ": not found.");
                onLoad(nullptr);
                return;
            }
            const auto key = std::to_string(slot);
            // Both conditions are needed. A new game saved on this device gives the slot a device
            // copy again, and then the marker alone must not remove the cloud's data.
            if (DeviceInt(SLOT_DELETED + key, 0) == 1 && !DeviceString(name)) {
                // The game was deleted here while the cloud could not hear of it.
                Log::Info("Cloud Slot " + key + ": deleted on this device.");
                _servicesManager->Service->DeleteData(name);
                onLoad(nullptr);
                return;
            }
            Log::Info("Loading Save");
            auto record = ReadSlot(blank, *data, slot);
            if (!record) {
                onLoad(nullptr);
                return;
            }
            Log::Info("Save loaded");
            // Only an explicit 0 sends the load to the device copy. With 1, or with no flag at
            // all, the cloud record is used.
            if (DeviceInt(SLOT_FLAG + key, -1) == 0) {
                // The last cloud write from here was not confirmed: the device copy is the newer one.
                // Only when the device has none that can be read does the cloud copy stand in.
                LoadLocalSlot(
                    blank, slot, [this, record, slot, onLoad](const std::shared_ptr<ISlotSaveFile>& local) {
                        // LoadLocalSlot answers before it returns, so this callback needs no alive
                        // check of its own. It adds only a record it could read, so the cloud's
                        // must be added here.
                        if (!local) {
                            AddLoaded(record);
                            Log::Info("Cloud Slot " + std::to_string(slot) + ": loaded.");
                            onLoad(record);
                            return;
                        }
                        SaveSlot(slot);
                        onLoad(local);
                    });
                return;
            }
            // Must come after the unconfirmed case: had the cloud record been added earlier,
            // AddLoaded would have refused the device copy for the same slot.
            AddLoaded(record);
            Log::Info("Cloud Slot " + key + ": loaded.");
            if (DeviceInt(SLOT_SYNC + key, 0) == 0) {
                SetDeviceInt(SLOT_SYNC + key, 1);
                SaveSlot(slot);
            }
            onLoad(record);
        });
}

// Reads the device copy and answers before returning. A missing, empty or unreadable text answers
// null and leaves the game list as it was.
void SaveManager::LoadLocalSlot(
    const std::shared_ptr<ISlotSaveFile>& blank, int slot, const OnSlotLoaded& onLoad)
{
    const auto name = SAVE_NAME + std::to_string(slot);
    const auto text = DeviceString(name);
    if (!text) {
        onLoad(nullptr);
        Log::Info("Local Slot " + std::to_string(slot) + ": not found.");
        return;
    }
    if (text->empty()) {
        onLoad(nullptr);
        Log::Info("Local Slot: null or empty.");
        return;
    }
    auto record = ReadSlot(blank, *text, slot);
    if (!record) {
        // The stored text stays until a game saved in this slot replaces it.
        onLoad(nullptr);
        Log::Warning("Save corrupted: " + *text);
        CrashLog("Save corrupted: " + *text);
        return;
    }
    // Added before the answer, because a callback may look the game up by slot, as SaveSlot(slot)
    // does.
    AddLoaded(record);
    onLoad(record);
    Log::Info("Local Slot " + std::to_string(slot) + ": loaded.");
}

// Follows the same source order as the slots: the cloud first, and the device when the cloud gives
// nothing usable.
void SaveManager::LoadSettingsWith(
    std::shared_ptr<ISaveFile> blank, SaveType saveType, OnSettingsLoaded onLoad)
{
    switch (saveType) {
    case SaveType::CloudAndLocal: {
        std::weak_ptr<char> alive = _alive;
        LoadCloudSettings(blank, [this, alive, blank, onLoad](const std::shared_ptr<ISaveFile>& record) {
            if (alive.expired())
                return;
            if (record)
                onLoad(record);
            else
                LoadLocalSettings(blank, onLoad);
        });
        return;
    }
    case SaveType::Cloud:
        LoadCloudSettings(std::move(blank), std::move(onLoad));
        return;
    case SaveType::Local:
        LoadLocalSettings(blank, onLoad);
        return;
    }
}

// Sets _settings itself before handing on a cloud record; a null answer from the cloud leaves the
// member alone.
void SaveManager::LoadCloudSettings(std::shared_ptr<ISaveFile> blank, OnSettingsLoaded onLoad)
{
    std::weak_ptr<char> alive = _alive;
    _servicesManager->Service->LoadData(GAME_SETTINGS_NAME,
        [this, alive, blank = std::move(blank), onLoad](const std::optional<std::string>& data) {
            if (alive.expired())
                return;
            if (!data || data->empty()) {
                Log::Info("Cloud Game Settings: failed to load.");
                onLoad(nullptr);
                return;
            }
            auto record = ReadSettings(blank, *data);
            if (!record) {
                onLoad(nullptr);
                return;
            }
            if (DeviceInt(SETTINGS_FLAG, -1) == 0) {
                LoadLocalSettings(blank, [this, record, onLoad](const std::shared_ptr<ISaveFile>& local) {
                    if (!local) {
                        // LoadLocalSettings has just set the member to null, so the cloud record
                        // must be put back.
                        _settings = record;
                        onLoad(_settings);
                        return;
                    }
                    SaveSettings();
                    onLoad(_settings);
                });
                return;
            }
            _settings = record;
            if (DeviceInt(SETTINGS_SYNC, 0) == 0) {
                SetDeviceInt(SETTINGS_SYNC, 1);
                SaveSettings();
            }
            onLoad(_settings);
        });
}

// Always overwrites _settings, with null when the device has no readable text, and answers before
// returning. InitializeWith replaces such a null with a default record.
void SaveManager::LoadLocalSettings(const std::shared_ptr<ISaveFile>& blank, const OnSettingsLoaded& onLoad)
{
    const auto text = DeviceString(GAME_SETTINGS_NAME);
    if (!text) {
        _settings = nullptr;
        Log::Info("Game settings: not found.");
    } else if (text->empty()) {
        _settings = nullptr;
        Log::Info("Game settings: null or empty.");
    } else {
        _settings = ReadSettings(blank, *text);
        if (_settings)
            Log::Info("Game settings: loaded.");
    }
    onLoad(_settings);
}

} // namespace tamzo::Save
