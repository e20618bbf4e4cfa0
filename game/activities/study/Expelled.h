#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/services/Signing.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace tamzo::Animations {
class PanelAnimator;
}
namespace tamzo::UI {
class UIStudyTip;
}

namespace tamzo::Gameplay {

/// The letter from the rector at the end of a course: a header, the text, the rector's name, a field to
/// sign and the stamp that follows the signature.
class Expelled : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator)
    /// Pictures of signatures, one drawn per letter.
    Q_PROPERTY(QStringList signaturesArray MEMBER _signaturesArray REQUIRED)
    Q_PROPERTY(float animationDelay MEMBER _animationDelay)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    Q_PROPERTY(bool isPositive READ IsPositive NOTIFY changed)
    Q_PROPERTY(QString header READ Header NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString rector READ Rector NOTIFY changed)
    /// The signature drawn, or empty while the letter is unsigned.
    Q_PROPERTY(QString signature READ Signature NOTIFY changed)
    Q_PROPERTY(bool signatureInteractable READ SignatureInteractable NOTIFY changed)
    Q_PROPERTY(bool stamped READ Stamped NOTIFY changed)

public:
    explicit Expelled(QObject* parent = nullptr);

    /// `description` is a "Table/key" text of the form "header|text".
    Q_INVOKABLE void Open(bool isPositive, const QString& description, const QString& rector);
    Q_INVOKABLE void SetSignature();
    Q_INVOKABLE void Close();

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] bool IsPositive() const { return _isPositive; }
    [[nodiscard]] QString Header() const { return _header; }
    [[nodiscard]] QString Description() const { return _description; }
    [[nodiscard]] QString Rector() const { return _rector; }
    [[nodiscard]] QString Signature() const { return _signing.Signature(); }
    [[nodiscard]] bool SignatureInteractable() const { return _signatureInteractable; }
    [[nodiscard]] bool Stamped() const { return _signing.Stamped(); }

signals:
    void changed();
    /// The signature has settled: the stamp and the letter's animations play.
    void signedEvent();

private:
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QStringList _signaturesArray;
    float _animationDelay = 0.4F;
    bool _isOpen = false;
    bool _isPositive = false;
    QString _header;
    QString _description;
    QString _rector;
    bool _signatureInteractable = false;
    UI::Signing _signing;
};

} // namespace tamzo::Gameplay
