/*
 * Fills in, signs and closes the letter shown when a course ends. Open resets the signing and sets
 * the fields before one changed signal, so bindings read a complete letter. SetSignature hands the
 * drawing to Signing, whose callback locks the field and then emits signedEvent.
 */
#include "game/activities/study/Expelled.h"

#include "framework/localization/LocalizationManager.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"

namespace tamzo::Gameplay {

Expelled::Expelled(QObject* parent)
    : Behaviour(parent)
{ }

void Expelled::Open(bool isPositive, const QString& description, const QString& rector)
{
    const auto parts
        = tamzo::Localization::LocalizationManager::GetStringsBySpliting(description.toStdString());
    // "A|B" gives header A and text B; a missing part leaves its field empty.
    _header = parts.empty() ? QString() : QString::fromStdString(parts[0]);
    _description = parts.size() < 2 ? QString() : QString::fromStdString(parts[1]);
    _rector = rector;
    _isPositive = isPositive;
    _isOpen = true;
    UI::OpenPausing(_panelAnimator, _timeHandler.get());
    _signing.Clear();
    _signatureInteractable = true;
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
    UI::ClosePausing(_panelAnimator, _timeHandler.get(), *this);
    emit changed();
}

} // namespace tamzo::Gameplay
