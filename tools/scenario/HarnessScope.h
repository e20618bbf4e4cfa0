#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/LifetimeScope.h"
#include "game/model/save/SlotSave.h"
#include "game/model/save/UserData.h"

#include <QObject>
#include <QQmlListProperty>

#include <memory>
#include <vector>

namespace tamzo::Scenario {

/// A stand-in for the game scene's scope in test scenes: it registers a fresh slot and the content's
/// dictionaries, starts its `initializables` in order, and lets the scene's own buttons move the slot on
/// as the game's rules would (money, attributes, rates, experience, time, the name).
class HarnessScope : public Engine::LifetimeScope
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> initializables READ Initializables)
    /// The last sound that started playing, by its library name.
    Q_PROPERTY(QString heard READ Heard NOTIFY heardChanged)
    /// The day and the time of day, as "day 1 06:00".
    Q_PROPERTY(QString clock READ Clock NOTIFY clockChanged)

public:
    explicit HarnessScope(QQuickItem* parent = nullptr);

    Q_INVOKABLE void AddMoney(int amount);
    Q_INVOKABLE void AddAttribute(const QString& attribute, float change);
    Q_INVOKABLE void SetRate(const QString& attribute, float perMinute);
    Q_INVOKABLE void AddExperiance(int amount);
    Q_INVOKABLE void AddTime(int minutes);
    Q_INVOKABLE void SetName(const QString& name);
    /// The phone's charge, as a battery would set it.
    Q_INVOKABLE void SetBattery(float charge);
    /// Things put into the bag, as a shop or a bin would.
    Q_INVOKABLE void Carry(const QString& item, int count);
    /// One thing put into the bag already worn down to `durability`, as a second-hand find would be.
    Q_INVOKABLE void CarryWorn(const QString& item, float durability);
    /// An accessory put on, as the bag would.
    Q_INVOKABLE void Wear(const QString& item);
    /// Every trash can's fill, as the morning's refill would.
    Q_INVOKABLE void SetTrashCans(float fill);
    /// A fraction's reputation, as a quest's reward would raise it.
    Q_INVOKABLE void AddReputation(const QString& fraction, int amount);
    /// The phone's bank account, as a transfer would fill it.
    Q_INVOKABLE void AddAccount(int amount);
    /// The savings put by in the menu, as its adverts would add to them.
    Q_INVOKABLE void AddSavings(int amount);
    /// The business centre's investment account, opened.
    Q_INVOKABLE void UnlockInvesting();
    /// A fraction's quests done so far, as playing its earlier quests would leave them.
    Q_INVOKABLE void SetQuestsDone(const QString& fraction, int done);
    /// The character stands at `destination` of its district, as a walk or a taxi would leave it.
    Q_INVOKABLE void GoTo(const QString& destination);
    /// An effect on the character, as an action would leave one (a duration of 0 never ends).
    Q_INVOKABLE void AddEffect(const QString& effect, int duration, int level);
    Q_INVOKABLE int Carried(const QString& item) const;
    Q_INVOKABLE int BagPlaces() const;
    Q_INVOKABLE float Value(const QString& attribute) const;
    Q_INVOKABLE int Money() const;
    /// The game clock's minute of the day.
    Q_INVOKABLE int Minutes() const;
    [[nodiscard]] QString Clock() const;

    [[nodiscard]] QString Heard() const { return _heard; }

    static void Register();

signals:
    void heardChanged();
    void clockChanged();

protected:
    void Configure(Engine::Container& container) override;
    void componentComplete() override;

private:
    QQmlListProperty<QObject> Initializables();
    std::shared_ptr<Gameplay::Attribute> Find(const QString& attribute) const;

    std::shared_ptr<Save::SlotSave> _slot;
    std::shared_ptr<Save::UserData> _settings;
    /// Ends the clock's timer with the scene.
    Engine::Lifetime _lifetime;
    QList<QObject*> _initializables;
    Engine::Subscription _start;
    QString _heard;
};

} // namespace tamzo::Scenario
