#include "game/activities/study/Expelled.h"

#include "framework/localization/LocalizationManager.h"
#include "game/ui/services/PanelAnimator.h"

namespace tamzo::Gameplay {

Expelled::Expelled(QObject* parent)
    : Behaviour(parent)
{ }

void Expelled::Open(bool isPositive, const QString& description, const QString& rector)
{
    const auto parts
        = tamzo::Localization::LocalizationManager::GetStringsBySpliting(description.toStdString());
    _header = parts.empty() ? QString() : QString::fromStdString(parts[0]);
    _description = parts.size() < 2 ? QString() : QString::fromStdString(parts[1]);
    _rector = rector;
    _isPositive = isPositive;
    _isOpen = true;
    if (_panelAnimator)
        _panelAnimator->Open();
    _signing.Clear();
    _signatureInteractable = true;
    if (_timeHandler)
        _timeHandler->Add(0.0F);
    emit changed();
}

void Expelled::SetSignature()
{
    _signing.Sign(_signaturesArray, _animationDelay, [this] {
        _signatureInteractable = false;
        emit changed();
        emit signedEvent();
    });
    emit changed();
}

void Expelled::Close()
{
    _isOpen = false;
    if (_panelAnimator)
        _panelAnimator->Close();
    if (_timeHandler)
        _timeHandler->Pop(objectName().toStdString());
    emit changed();
}

} // namespace tamzo::Gameplay
