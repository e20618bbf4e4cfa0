#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FilledImage.h"
#include "engine/scene/Inject.h"
#include "framework/localization/OnLocaleChangeDoEvent.h"
#include "framework/ui/ButtonEventTrigger.h"
#include "game/model/config/AchievementSO.h"
#include "game/model/config/ContentLibrary.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace tamzo::UI {

/// One row of the achievements list: the badge, the name in its difficulty's colour, and the progress
/// as a fill and as "3 / 10".
class UIAchievement : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Localization::OnLocaleChangeDoEvent* onLocaleChangeDo MEMBER _onLocaleChangeDo REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER Image REQUIRED)
    Q_PROPERTY(tamzo::Engine::FilledImage* fill MEMBER Fill REQUIRED)
    Q_PROPERTY(QQuickItem* name MEMBER Name REQUIRED)
    Q_PROPERTY(QList<QQuickItem*> progress MEMBER Progress REQUIRED)
    Q_PROPERTY(tamzo::UI::ButtonEventTrigger* eventTrigger MEMBER EventTrigger REQUIRED)
    /// The colour of each achievement difficulty, by its number.
    Q_PROPERTY(QString difficultyColor MEMBER DifficultyColorName REQUIRED)

public:
    using Behaviour::Behaviour;

    QPointer<QQuickItem> Image;
    QPointer<Engine::FilledImage> Fill;
    QPointer<QQuickItem> Name;
    QList<QQuickItem*> Progress;
    QPointer<ButtonEventTrigger> EventTrigger;
    QString DifficultyColorName;
    QList<QColor> DifficultyColor;
    Engine::Inject<const GameData::ContentLibrary> _content {this, "content"};

    void FillInfo(const GameData::AchievementSO& achievement, int progress, std::function<void()> onClick);
    /// The name in the language of now.
    Q_INVOKABLE void Localize();

protected:
    void Start() override;

private:
    const GameData::AchievementSO* _achievement = nullptr;
    QPointer<Localization::OnLocaleChangeDoEvent> _onLocaleChangeDo;
    QMetaObject::Connection _click;
};

} // namespace tamzo::UI
