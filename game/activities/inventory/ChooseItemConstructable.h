#pragma once

#include "engine/core/Task.h"
#include "game/activities/inventory/ChooseConfig.h"
#include "game/simulation/actions/Constructable.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamzo::Gameplay {

class CharacterInventory;

/// A step that opens the bag and asks the player to pick an item: it goes on when one is picked and
/// fails when the bag is closed instead. Whoever built the request hears the item through its own
/// handler; the step only waits.
///
/// One run waits at a time: a second run of the same step while the first still waits answers false at
/// once and leaves the first to its answer.
class ChooseItemConstructable : public Constructable
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/activities/inventory/CharacterInventory.h")
    Q_PROPERTY(tamzo::Gameplay::CharacterInventory* inventory MEMBER _inventory REQUIRED)
    /// An authored request: the header's "Table/key", whether picking closes the bag, and the filters
    /// (empty lists let everything through; a range of (0, 0) takes no account of wear).
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(bool closeOnChoose READ CloseOnChoose WRITE SetCloseOnChoose)
    Q_PROPERTY(QList<int> items READ Items WRITE SetItems)
    Q_PROPERTY(QList<int> category READ Category WRITE SetCategory)
    Q_PROPERTY(QList<int> action READ Action WRITE SetAction)
    Q_PROPERTY(QList<int> rarity READ Rarity WRITE SetRarity)
    Q_PROPERTY(QPointF durabilityRange READ DurabilityRange WRITE SetDurabilityRange)

public:
    explicit ChooseItemConstructable(QObject* parent = nullptr);
    ~ChooseItemConstructable() override;

    void Build(GameTriggersConstructor* constructor, CharacterInventory* inventory,
        std::shared_ptr<ChooseConfig> config);

    Engine::Task<bool> Trigger() override;
    TriggerSummary GetSummary() override { return {}; }

    [[nodiscard]] bool IsWaiting() const { return _task != nullptr; }
    [[nodiscard]] const std::shared_ptr<ChooseConfig>& Config() const { return _config; }

    [[nodiscard]] QString Text() const { return QString::fromStdString(_config->Text); }
    void SetText(const QString& text) { _config->Text = text.toStdString(); }
    [[nodiscard]] bool CloseOnChoose() const { return _config->CloseOnChoose; }
    void SetCloseOnChoose(bool close) { _config->CloseOnChoose = close; }
    [[nodiscard]] QList<int> Items() const;
    void SetItems(const QList<int>& values);
    [[nodiscard]] QList<int> Category() const;
    void SetCategory(const QList<int>& values);
    [[nodiscard]] QList<int> Action() const;
    void SetAction(const QList<int>& values);
    [[nodiscard]] QList<int> Rarity() const;
    void SetRarity(const QList<int>& values);
    [[nodiscard]] QPointF DurabilityRange() const;
    void SetDurabilityRange(QPointF range);

private:
    struct Answer
    {
        Engine::Lifetime life;
        Engine::Completion done;
        bool result = false;
        ChooseConfig::Handlers<ChooseConfig::Item>::Handle chosen = 0;
        ChooseConfig::Handlers<>::Handle cancelled = 0;
    };

    std::shared_ptr<Answer> _task;
    QPointer<CharacterInventory> _inventory;
    std::shared_ptr<ChooseConfig> _config = std::make_shared<ChooseConfig>();
};

} // namespace tamzo::Gameplay
