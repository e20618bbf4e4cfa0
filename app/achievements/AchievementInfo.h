/*
 * Binds a card laid out in QML to the code that fills it. The scene supplies the items and the
 * text keys as required properties, and the injected save manager and content library supply the
 * record and the named colours. Open combines the two sides with the achievement handed to it, and
 * keeps none of it afterwards.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/ImageGradient.h"
#include "game/model/config/AchievementSO.h"
#include "game/model/config/ContentLibrary.h"
#include "game/ui/services/PanelAnimator.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace tamzo::Gameplay {

/// The card of one achievement: its badge, name, description and difficulty, and either that it is done
/// or what it brings.
class AchievementInfo : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(QQuickItem* image MEMBER _image REQUIRED)
    Q_PROPERTY(QQuickItem* name MEMBER _name REQUIRED)
    Q_PROPERTY(QQuickItem* description MEMBER _description REQUIRED)
    Q_PROPERTY(QQuickItem* status MEMBER _status REQUIRED)
    Q_PROPERTY(QQuickItem* difficultyTmp MEMBER _difficultyTmp REQUIRED)
    Q_PROPERTY(QQuickItem* difficultyColor MEMBER _difficultyColor REQUIRED)
    Q_PROPERTY(ImageGradient* color MEMBER _color REQUIRED)
    Q_PROPERTY(QString colorArray MEMBER _colorArrayName REQUIRED)
    /// The difficulty names split by "|", in difficulty order.
    Q_PROPERTY(QString achievementDifficultysLocalized MEMBER _achievementDifficultysLocalized REQUIRED)
    Q_PROPERTY(QString achievementStatusCompleteLocalized MEMBER _achievementStatusCompleteLocalized REQUIRED)
    Q_PROPERTY(QString achievementRewardLocalized MEMBER _achievementRewardLocalized REQUIRED)
    Q_PROPERTY(QString currencyLocalized MEMBER _currencyLocalized REQUIRED)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<const GameData::ContentLibrary> _content {this, "content"};

    // The key comes along with the achievement because the settings record is searched by key. The
    // reference is read only during the call.
    void Open(const GameData::AchievementSO& achievement, GameData::AchievementSO::Achviment key);
    Q_INVOKABLE void Close();

protected:
    void Start() override;

private:
    // The scene owns these items. A QPointer turns null when its item is destroyed, which is why
    // Open and Close test the animator before using it.
    QPointer<Animations::PanelAnimator> _animator;
    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _name;
    QPointer<QQuickItem> _description;
    QPointer<QQuickItem> _status;
    QPointer<QQuickItem> _difficultyTmp;
    QPointer<QQuickItem> _difficultyColor;
    QPointer<ImageGradient> _color;
    QString _colorArrayName;
    // Filled by Start from the name above and indexed by the number of the difficulty, so the
    // order of the colours must follow the enum.
    QList<QColor> _colorArray;
    // Split into a list in Open, where position 1 serves difficulty 1; reordering the names would
    // mislabel the cards.
    QString _achievementDifficultysLocalized;
    QString _achievementStatusCompleteLocalized;
    QString _achievementRewardLocalized;
    QString _currencyLocalized;
};

} // namespace tamzo::Gameplay
