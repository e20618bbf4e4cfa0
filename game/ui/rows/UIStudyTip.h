#pragma once

#include "engine/scene/Behaviour.h"
#include "game/model/config/StudySO.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::UI {

/// One tip card of a study: its header in the study's colour, a title and a line of advice.
class UIStudyTip : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    /// A graphic with a `color`.
    Q_PROPERTY(QQuickItem* header MEMBER _header REQUIRED)
    Q_PROPERTY(QQuickItem* nameTmp MEMBER NameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* descriptionTmp MEMBER DescriptionTmp REQUIRED)

public:
    using Behaviour::Behaviour;

    /// Shows tip number `tip` of the study; a number past its tips hides the card.
    void SetInfo(const GameData::StudySO& study, int tip);

    QPointer<QQuickItem> NameTmp;
    QPointer<QQuickItem> DescriptionTmp;

private:
    QPointer<QQuickItem> _header;
};

} // namespace tamzo::UI
