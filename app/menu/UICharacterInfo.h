#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/save/SlotSave.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

#include <memory>

namespace tamzo::UI {

/// One slot's card in the menu: the character's portrait, name, colour, level, day and state of health.
/// It shows only while its slot holds a game.
class UICharacterInfo : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// The card's face, tinted with the character's colour.
    Q_PROPERTY(QQuickItem* button MEMBER _button REQUIRED)
    Q_PROPERTY(QQuickItem* portrait MEMBER _portrait REQUIRED)
    Q_PROPERTY(QQuickItem* status MEMBER _status REQUIRED)
    Q_PROPERTY(QQuickItem* name MEMBER _name REQUIRED)
    Q_PROPERTY(QQuickItem* info MEMBER _info REQUIRED)
    Q_PROPERTY(QString levelLocalized MEMBER _levelLocalized REQUIRED)
    Q_PROPERTY(QString dayLocalized MEMBER _dayLocalized REQUIRED)
    /// The picture list of the content with the portrait of each slot, by slot number.
    Q_PROPERTY(QString characterPortraits MEMBER _characterPortraits REQUIRED)
    /// The picture list with the marks for well, weak (health below 0) and dying (health at -100).
    Q_PROPERTY(QString statusesSpriteArray MEMBER _statusesSpriteArray REQUIRED)

public:
    using Behaviour::Behaviour;

    Engine::Inject<const GameData::ContentLibrary> _content {this, "content"};

    QList<QUrl> CharacterPortraits;
    QList<QUrl> StatusesSpriteArray;
    std::shared_ptr<Save::SlotSave> Save;

    /// Shows the card for `save`, or hides it without one.
    void FillInfo(std::shared_ptr<Save::SlotSave> save);
    Q_INVOKABLE void Hide();

    /// "12 level, 34 day", in the current language.
    [[nodiscard]] std::string CharacterInfo() const;
    /// The portrait of a slot; empty when there is none for it.
    [[nodiscard]] QUrl PortraitOf(int slot) const;

protected:
    void Start() override;

private:
    [[nodiscard]] int StatusIndex() const;

    Engine::Subscription _localeChanged;
    QString _characterPortraits;
    QString _statusesSpriteArray;

    QPointer<QQuickItem> _button;
    QPointer<QQuickItem> _portrait;
    QPointer<QQuickItem> _status;
    QPointer<QQuickItem> _name;
    QPointer<QQuickItem> _info;
    QString _levelLocalized;
    QString _dayLocalized;
};

} // namespace tamzo::UI
