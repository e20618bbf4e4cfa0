/*
 * Backs a QML scope whose invokable methods read and change one game slot directly, so that a test
 * scene can put the game into a given state. Configure settles which slot and settings are used
 * and registers them in the container with the content's assets and the time handlers. The methods
 * then work on those same shared objects, so what they change is what code resolving them from the
 * container sees. Enum values arrive from QML as key names, and a setter given an unknown name
 * leaves the slot as it was.
 */
#include "tools/scenario/HarnessScope.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/IInitializable.h"
#include "framework/save/SaveManager.h"
#include "game/model/config/ContentAssets.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/UserData.h"
#include "game/model/world/PanelsHandler.h"
#include "game/model/world/TimeScaleHandler.h"

#include <QMetaEnum>
#include <QQmlEngine>

namespace tamzo::Scenario {

using AttributeType = GameData::AttributeKeys::AttributeType;

namespace {
/// Offers every configuration asset of the content under its own type, as the game's scope does.
struct AssetRegistrar
{
    // Both references are borrowed, so a registrar must not outlive the Configure call that makes
    // it.
    Engine::Container& container;
    const std::shared_ptr<const GameData::ContentLibrary>& library;

    // ForEach is handed this struct as a visitor. Table and Object both register one T, Table
    // ignoring its argument, while Several registers nothing.
    template <typename T, typename Member> void Table(Member /*table*/) { Offer<T>(); }
    template <typename T> void Object() { Offer<T>(); }
    template <typename T> void Several() { }
    template <typename T> void Offer()
    {
        // The cast only takes const off the pointer and copies no asset, so whoever resolves T
        // holds the library's own object and should treat it as read-only.
        container.RegisterInstance<T>(std::const_pointer_cast<T>(library->Shared<T>()));
    }
};
} // namespace

HarnessScope::HarnessScope(QQuickItem* parent)
    : LifetimeScope(parent)
    , _slot(std::make_shared<Save::SlotSave>())
{
    // Only the fresh slot gets this entry; a stored slot taken over in Configure comes with its
    // own weathers.
    _slot->World->Weathers.Add(GameData::WeatherSO::WeatherType::Sunny);
    _slot->World->Time().Subscribe(_lifetime, [this](int) { emit clockChanged(); });
}

void HarnessScope::Register()
{
    // Has to run before the engine loads any QML that imports Doorstep.Scenario 1.0, or the import
    // fails.
    qmlRegisterType<HarnessScope>("Doorstep.Scenario", 1, 0, "HarnessScope");
}

void HarnessScope::Configure(Engine::Container& container)
{
    // Being static, the library is loaded by the first scope configured and shared by every later
    // one in the process.
    static const auto content = GameData::ContentLibrary::Load(Engine::Paths::ContentRoot());
    // A scenario that stores a slot plays that one, so that a restart goes on from what was saved.
    std::shared_ptr<Save::UserData> settings;
    if (const auto manager = container.ResolveShared<Save::SaveManager>()) {
        // The active game is asked for only when there is at least one. If it is not a SlotSave
        // the cast gives null, and the slot made in the constructor stays.
        if (!manager->Games().empty()) {
            if (auto stored = std::dynamic_pointer_cast<Save::SlotSave>(manager->ActiveGame()))
                _slot = std::move(stored);
        }
        settings = std::dynamic_pointer_cast<Save::UserData>(manager->Settings());
    }
    // Covers both a container without a save manager and settings of another type, so that
    // _settings is never null from here on.
    if (settings == nullptr)
        settings = std::make_shared<Save::UserData>();
    // Keeps a second owner of the same object before the local pointer is moved into the container
    // below; AddSavings writes through it.
    _settings = settings;
    // Must follow the choice of slot above: registered earlier, the container would hold the fresh
    // slot while the methods here changed the stored one.
    container.RegisterInstance(_slot);
    container.RegisterInstance(std::move(settings));
    AssetRegistrar registrar {container, content};
    GameData::ContentAssets::ForEach(registrar);
    // Built on the World of the slot finally chosen, for the same reason.
    auto timeScale = std::make_shared<Gameplay::TimeScaleHandler>(_slot->World, _lifetime);
    // The panels handler takes its copy of timeScale before the next line moves the pointer away;
    // swapped, it would be given null.
    container.RegisterInstance<Gameplay::PanelsHandler>(std::make_shared<Gameplay::PanelsHandler>(timeScale));
    container.RegisterInstance<Gameplay::TimeScaleHandler>(std::move(timeScale));
}

void HarnessScope::componentComplete()
{
    LifetimeScope::componentComplete();
    // Once the scene around it has started its components, as the game scene's start does.
    _start = Engine::FrameLoop::Current().EndOfFrame([this] {
        // Listening starts before the initializables run, so a sound that one of them starts is
        // caught too.
        if (const auto audio = GetContainer().ResolveShared<Engine::AudioManager>()) {
            audio->Started.Subscribe(_lifetime, [this](const std::string& name) {
                _heard = QString::fromStdString(name);
                emit heardChanged();
            });
        } else {
            Engine::Log::Warning("HarnessScope: no sound to listen to");
        }
        // Runs in the order the QML list gives. An entry that does not implement IInitializable is
        // passed over silently.
        for (QObject* object : _initializables) {
            if (auto* initializable = qobject_cast<GameBehaviour::IInitializable*>(object))
                initializable->Initialize();
        }
    });
}

QQmlListProperty<QObject> HarnessScope::Initializables()
{
    // The property works on the member list itself, so objects declared in QML are appended
    // straight to _initializables.
    return {this, &_initializables};
}

// Gives null both for a name that is no key of the enum and for an attribute the player does not
// have. Callers must check: the setters then do nothing, and Value answers 0.
std::shared_ptr<Gameplay::Attribute> HarnessScope::Find(const QString& attribute) const
{
    bool ok = false;
    // Keys are matched exactly, case included. `ok` is what tells a failure apart, as keyToValue
    // also returns -1 for an unknown key.
    const int value = QMetaEnum::fromType<AttributeType>().keyToValue(attribute.toLatin1().constData(), &ok);
    if (!ok)
        return nullptr;
    const auto it = _slot->Player->Attributes.find(static_cast<AttributeType>(value));
    return it != _slot->Player->Attributes.end() ? it->second : nullptr;
}

void HarnessScope::AddMoney(int amount)
{
    // A negative amount takes money away, and nothing here stops at zero: 100 with -150 gives -50.
    _slot->Player->Money.Set(_slot->Player->Money.Value() + amount);
}

void HarnessScope::AddAttribute(const QString& attribute, float change)
{
    if (auto found = Find(attribute))
        found->Add(change);
}

void HarnessScope::SetRate(const QString& attribute, float perMinute)
{
    // The rate is filed under the Effects source.
    if (auto found = Find(attribute))
        found->SetPerMinute(Gameplay::Attribute::PerMinuteSource::Effects, perMinute);
}

void HarnessScope::AddExperiance(int amount)
{
    _slot->Player->Leveling->AddExperiance(amount);
}

void HarnessScope::AddTime(int minutes)
{
    _slot->World->AddTime(minutes);
}

void HarnessScope::SetQuestsDone(const QString& fraction, int done)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<GameData::ReputationSO::ReputationType>().keyToValue(
        fraction.toLatin1().constData(), &ok);
    if (ok)
        _slot->Player->Quests->FractionsProgress.Set(
            static_cast<GameData::ReputationSO::ReputationType>(value), done);
}

void HarnessScope::SetName(const QString& name)
{
    _slot->Player->Name.Set(name.toStdString());
}

void HarnessScope::SetBattery(float charge)
{
    _slot->Player->DidAdorir->SetBattary(charge);
}

void HarnessScope::Carry(const QString& item, int count)
{
    bool ok = false;
    const int type
        = QMetaEnum::fromType<GameData::ItemSO::ItemType>().keyToValue(item.toLatin1().constData(), &ok);
    // Adds a single ItemData holding the whole count at durability 1.0, where CarryWorn adds a
    // count of 1 at the durability given.
    if (ok)
        _slot->Player->Inventory->Storage.Add(
            std::make_shared<Gameplay::ItemData>(static_cast<GameData::ItemSO::ItemType>(type), 1.0F, count));
}

void HarnessScope::CarryWorn(const QString& item, float durability)
{
    bool ok = false;
    const int type
        = QMetaEnum::fromType<GameData::ItemSO::ItemType>().keyToValue(item.toLatin1().constData(), &ok);
    if (ok)
        _slot->Player->Inventory->Storage.Add(std::make_shared<Gameplay::ItemData>(
            static_cast<GameData::ItemSO::ItemType>(type), durability, 1));
}

void HarnessScope::SetTrashCans(float fill)
{
    for (const auto& [district, data] : _slot->Player->Map->Districts) {
        for (const auto& [destination, place] : data->Locations) {
            // The type of the place decides: every DurabilityDestination in any district is set,
            // and other places are skipped.
            if (auto can = std::dynamic_pointer_cast<Gameplay::DurabilityDestination>(place))
                can->SetDurability(fill);
        }
    }
}

void HarnessScope::AddReputation(const QString& fraction, int amount)
{
    bool ok = false;
    const int type = QMetaEnum::fromType<GameData::ReputationSO::ReputationType>().keyToValue(
        fraction.toLatin1().constData(), &ok);
    if (!ok)
        return;
    // Uses find rather than indexing, so a fraction the player has no entry for is ignored and not
    // created.
    const auto it
        = _slot->Player->Reputations.find(static_cast<GameData::ReputationSO::ReputationType>(type));
    if (it != _slot->Player->Reputations.end())
        it->second->Add(amount);
}

void HarnessScope::AddAccount(int amount)
{
    _slot->Player->DidAdorir->AddMoney(amount);
}

void HarnessScope::AddSavings(int amount)
{
    // Savings live in the settings, not in the slot. _settings is null until Configure has run, so
    // this must not be called earlier.
    _settings->Intercurrency.Set(_settings->Intercurrency.Value() + amount);
}

void HarnessScope::UnlockInvesting()
{
    _slot->Player->Buisness->IsInvestUnlocked.Set(true);
}

namespace {
// Turns a key name into its enum value, or nothing when the name is unknown. Enum must be known to
// Qt's meta-object system, or fromType does not compile.
template <typename Enum> std::optional<Enum> Named(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<Enum>().keyToValue(name.toLatin1().constData(), &ok);
    return ok ? std::optional<Enum>(static_cast<Enum>(value)) : std::nullopt;
}
} // namespace

void HarnessScope::GoTo(const QString& destination)
{
    if (const auto place = Named<GameData::DestinationSO::DestinationType>(destination))
        _slot->Player->Map->Destination.Set(*place);
}

void HarnessScope::AddEffect(const QString& effect, int duration, int level)
{
    if (const auto type = Named<GameData::PlayerEffectSO::EffectType>(effect))
        _slot->Player->Effects->TryAdd(
            *type, std::make_shared<Gameplay::EffectsData::EffectData>(duration, level));
}

void HarnessScope::Wear(const QString& item)
{
    // Goes through AddAccessory, whereas Carry puts its item straight into Storage.
    if (const auto type = Named<GameData::ItemSO::ItemType>(item))
        _slot->Player->Inventory->AddAccessory(std::make_shared<Gameplay::ItemData>(*type, 1.0F, 1));
}

int HarnessScope::Carried(const QString& item) const
{
    int count = 0;
    // Sums over every stack of the type, so stacks of 3 and 2 give 5. Types are compared by key
    // name, and a misspelt item therefore gives 0 rather than an error.
    for (const auto& stack : _slot->Player->Inventory->Storage) {
        if (QString::fromLatin1(
                QMetaEnum::fromType<GameData::ItemSO::ItemType>().valueToKey(static_cast<int>(stack->Type)))
            == item)
            count += stack->Count.Value();
    }
    return count;
}

int HarnessScope::BagPlaces() const
{
    // Counts stacks, not things: one stack of 5 is one place.
    return static_cast<int>(_slot->Player->Inventory->Storage.Count());
}

float HarnessScope::Value(const QString& attribute) const
{
    const auto found = Find(attribute);
    // A result of 0 can also mean that the attribute was not found.
    return found ? found->Value().Value() : 0.0F;
}

int HarnessScope::Money() const
{
    return _slot->Player->Money.Value();
}

int HarnessScope::Minutes() const
{
    return _slot->World->Time().Value();
}

QString HarnessScope::Clock() const
{
    const int time = _slot->World->Time().Value();
    // Time is in minutes and both parts are padded to two digits: on day 1, 365 gives 365 / 60 = 6
    // and 365 % 60 = 5, shown as "day 1 06:05".
    return QStringLiteral("day %1 %2:%3")
        .arg(_slot->World->DayNumber.Value())
        .arg(time / 60, 2, 10, QLatin1Char('0'))
        .arg(time % 60, 2, 10, QLatin1Char('0'));
}

} // namespace tamzo::Scenario
