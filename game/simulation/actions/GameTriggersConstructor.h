#pragma once

#include "engine/core/Task.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "game/simulation/actions/Constructable.h"
#include "game/ui/hud/UIPlayer.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QString>

#include <memory>
#include <vector>

namespace tamzo::Gameplay {

class Player;
class World;

/// An action sequence: runs its steps one after the other and reports how the run ended.
///
/// The first step that answers false ends the run with `failedEvent`; when every step answered true the
/// run ends with `completeEvent`. A run keeps its own steps alive, so replacing the list while a step
/// waits does not disturb it.
class GameTriggersConstructor : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "sequence")
    Q_PROPERTY(
        QQmlListProperty<tamzo::Gameplay::Constructable> sequence READ SequenceList NOTIFY sequenceChanged)
    /// The expected money change followed by the currency word, for scene texts.
    Q_PROPERTY(QString income READ Income NOTIFY sequenceChanged)

public:
    using Steps = std::vector<std::shared_ptr<Constructable>>;

    explicit GameTriggersConstructor(QObject* parent = nullptr);
    ~GameTriggersConstructor() override;

    /// Stores the character, the world and the head-up display, and makes this the sequence of every step.
    void Initialize(Player* character, World* world, UI::UIPlayer* uiPlayer);
    /// Replaces the list of steps; the caller builds or initialises the new steps.
    void SetSequence(Steps steps);
    [[nodiscard]] const Steps& Sequence() const { return _sequence; }

    /// Starts a run without waiting for it; the outcome arrives through the two events.
    Q_INVOKABLE void Trigger();
    /// The run itself.
    Engine::Task<void> TriggerAsync();

    /// Shows (true) or hides (false) what the sequence is expected to do on the head-up display: the
    /// steps' changes plus what their time span does at the current rates, and the money.
    Q_INVOKABLE void ShowPreAttributes(bool state);
    [[nodiscard]] QString Income() const;
    /// The preview of a summary, per attribute: (the current value, at least 0; the expected change),
    /// the span of time included at the current rates. Every attribute is there.
    [[nodiscard]] tsl::ordered_map<Constructable::AttributeType, Engine::Vector2> GetPreAttributes(
        const Constructable::TriggerSummary& summary) const;
    /// The combined summary of every step; each call asks every step anew.
    [[nodiscard]] Constructable::TriggerSummary GetSummary() const;

    [[nodiscard]] UI::UIPlayer* UiPlayer() const { return _uiPlayer; }
    [[nodiscard]] Gameplay::Player* Player() const { return _player; }
    [[nodiscard]] Gameplay::World* World() const { return _world; }

    // Typed look-ups over the steps of one kind, in list order.
    template <typename T> [[nodiscard]] bool ContainsConstructable() const
    {
        return GetConstructable<T>() != nullptr;
    }
    template <typename T> [[nodiscard]] std::shared_ptr<T> GetConstructable() const
    {
        for (const auto& step : _sequence) {
            if (auto typed = std::dynamic_pointer_cast<T>(step))
                return typed;
        }
        return nullptr;
    }
    template <typename T> [[nodiscard]] std::vector<std::shared_ptr<T>> GetConstructables() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& step : _sequence) {
            if (auto typed = std::dynamic_pointer_cast<T>(step))
                found.push_back(std::move(typed));
        }
        return found;
    }
    template <typename T> void RemoveConstructable()
    {
        for (auto it = _sequence.begin(); it != _sequence.end(); ++it) {
            if (std::dynamic_pointer_cast<T>(*it)) {
                _sequence.erase(it);
                emit sequenceChanged();
                return;
            }
        }
    }

signals:
    void completeEvent();
    void failedEvent();
    /// The list of steps or the character it runs for changed.
    void sequenceChanged();

private:
    QQmlListProperty<Constructable> SequenceList();
    static void AppendStep(QQmlListProperty<Constructable>* list, Constructable* step);
    static qsizetype CountSteps(QQmlListProperty<Constructable>* list);
    static Constructable* StepAt(QQmlListProperty<Constructable>* list, qsizetype index);
    static void ClearSteps(QQmlListProperty<Constructable>* list);

    Steps _sequence;
    QPointer<UI::UIPlayer> _uiPlayer;
    Gameplay::Player* _player = nullptr;
    Gameplay::World* _world = nullptr;
};

} // namespace tamzo::Gameplay
