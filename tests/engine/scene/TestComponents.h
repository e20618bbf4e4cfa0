/*
 * Supplies small scene components that write what they do into one shared journal, so a test can
 * compare the order of lifecycle calls, state changes and updates. The consumer pulls in a service
 * and a record by injection, and the scope is one place where such a record is registered. The
 * journal is static and outlives a single test, so a test that compares its whole content has to
 * clear it first.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "engine/scene/LifetimeScope.h"
#include "engine/scene/State.h"
#include "engine/scene/StateMachine.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace tamzo::Test {

/// Everything the test components do, in order.
inline QStringList& Journal()
{
    // The local static of an inline function is one object for the whole program, so components
    // and tests in different source files append to the same list.
    static QStringList journal;
    return journal;
}

class Service : public Engine::Behaviour
{
    Q_OBJECT
};

class SpecialService : public Service
{
    Q_OBJECT
};

struct SlotRecord
{
    int money = 0;
};

class Consumer : public Engine::Behaviour
{
    Q_OBJECT
    Q_PROPERTY(QString tag MEMBER tag)

public:
    QString tag;
    Engine::Inject<Service> service {this, "service"};
    Engine::Inject<SlotRecord> slot {this, "slot"};

protected:
    void Awake() override { Journal() << QStringLiteral("awake ") + tag; }
    void Start() override
    {
        // Both injected fields are dereferenced, so they must be resolved before Start runs.
        // className() follows the object's dynamic type, so an injected SpecialService is
        // journalled under its own name and not as Service.
        Journal() << QStringLiteral("start %1 %2 %3")
                         .arg(tag, QString::fromLatin1(service->metaObject()->className()))
                         .arg(slot->money);
    }
    void OnEnable() override { Journal() << QStringLiteral("enable ") + tag; }
    void OnDisable() override { Journal() << QStringLiteral("disable ") + tag; }
};

/// A scope that registers a plain instance in code, as the game scene registers its slot.
class RecordScope : public Engine::LifetimeScope
{
    Q_OBJECT
    Q_PROPERTY(int money MEMBER money)

public:
    int money = 0;

protected:
    void Configure(Engine::Container& container) override
    {
        auto record = std::make_shared<SlotRecord>();
        // The amount is copied at this moment: money must be set before the scope is configured,
        // and a later change does not reach the record.
        record->money = money;
        container.RegisterInstance(record);
    }
};

class TrafficLight : public Engine::StateMachine<Qt::CheckState>
{
    Q_OBJECT

public:
    class Logged : public Engine::State<TrafficLight, Qt::CheckState>
    {
    public:
        using State::State;
        // The journal shows the enum's number: Unchecked is 0, PartiallyChecked 1 and Checked 2,
        // so entering Checked reads "enter 2".
        void OnEnter() override { Journal() << QStringLiteral("enter %1").arg(static_cast<int>(Value())); }
        void OnExit() override { Journal() << QStringLiteral("exit %1").arg(static_cast<int>(Value())); }
        void OnUpdate() override { Journal() << QStringLiteral("update %1").arg(static_cast<int>(Value())); }
    };

    TrafficLight()
    {
        Create(Qt::PartiallyChecked, std::make_unique<Logged>(*this, Qt::Unchecked),
            std::make_unique<Logged>(*this, Qt::PartiallyChecked),
            std::make_unique<Logged>(*this, Qt::Checked));
    }
    void Tick(bool everyFrame) { SetTicking(everyFrame, false); }
    // Returned by OnAnyStateEnter, so a test can change the answer between two transitions without
    // another subclass.
    bool allowEnter = true;

protected:
    bool OnAnyStateEnter() override { return allowEnter; }
};

} // namespace tamzo::Test
