#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "game/model/config/SkillSO.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// A skill's row: the points put into it out of the most it takes, with its info and add-point buttons.
class UISkill : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txtPoints MEMBER _txtPoints REQUIRED)
    Q_PROPERTY(QQuickItem* infoButton MEMBER _infoButton)
    Q_PROPERTY(QQuickItem* addPointButton MEMBER AddPointButton REQUIRED)
    Q_PROPERTY(tamzo::GameData::SkillSO::Skill type MEMBER Type REQUIRED)

public:
    using Skill = GameData::SkillSO::Skill;
    using Behaviour::Behaviour;

    void UpdateText(int points);
    Q_INVOKABLE void OnInfo();
    Q_INVOKABLE void OnAddPoint();

    Engine::Callback<Skill> OnInfoClick;
    Engine::Callback<Skill> OnAddPointClick;
    QPointer<QQuickItem> AddPointButton;
    Skill Type {};

private:
    QPointer<QQuickItem> _txtPoints;
    QPointer<QQuickItem> _infoButton;
};

} // namespace tamzo::UI
