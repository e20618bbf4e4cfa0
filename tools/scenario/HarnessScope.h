#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/LifetimeScope.h"
#include "game/model/save/SlotSave.h"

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
    /// Every trash can's fill, as the morning's refill would.
    Q_INVOKABLE void SetTrashCans(float fill);
    /// The business centre's investment account, opened.
    Q_INVOKABLE void UnlockInvesting();
    Q_INVOKABLE int Carried(const QString& item) const;
    Q_INVOKABLE int BagPlaces() const;
    Q_INVOKABLE float Value(const QString& attribute) const;
    Q_INVOKABLE int Money() const;

    static void Register();

protected:
    void Configure(Engine::Container& container) override;
    void componentComplete() override;

private:
    QQmlListProperty<QObject> Initializables();
    std::shared_ptr<Gameplay::Attribute> Find(const QString& attribute) const;

    std::shared_ptr<Save::SlotSave> _slot;
    /// Ends the clock's timer with the scene.
    Engine::Lifetime _lifetime;
    QList<QObject*> _initializables;
    Engine::Subscription _start;
};

} // namespace tamzo::Scenario
