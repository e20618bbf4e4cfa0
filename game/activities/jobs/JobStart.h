/*
 * Declares the object that a scene binds to for showing and signing a job contract. Authored texts
 * and pictures enter through member properties, while the contract's state is cached in plain
 * fields and read through properties that share one changed signal. Those fields do not notify by
 * themselves, so a method that alters them must emit changed afterwards. Open or OpenActiveJob has
 * to come before SetSignature, which signs for the job stored by the last Open.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/model/config/FullJobSO.h"
#include "game/model/config/JobsDictSO.h"
#include "game/model/save/SlotSave.h"
#include "game/model/world/PanelsHandler.h"
#include "game/ui/services/Signing.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace tamzo::Animations {
class PanelAnimator;
}

namespace tamzo::Gameplay {

class ShowMessageTrigger;

/// The contract of a full-time job: its name, what it asks and pays, a field to sign and the stamp that
/// seals it. The held job's contract offers to quit instead.
class JobStart : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("game/simulation/actions/triggers/ShowMessageTrigger.h")
    Q_MOC_INCLUDE("game/ui/services/PanelAnimator.h")
    Q_PROPERTY(tamzo::Gameplay::ShowMessageTrigger* showMessage MEMBER _showMessage REQUIRED)
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator)
    /// Pictures of signatures, one drawn per contract.
    Q_PROPERTY(QStringList writeSprites MEMBER _writeSprites REQUIRED)
    Q_PROPERTY(QString visits MEMBER _visits REQUIRED)
    Q_PROPERTY(QString difficulty MEMBER _difficulty REQUIRED)
    /// The words for `Easy`, `Normal` and `Hard`, in that order.
    Q_PROPERTY(QStringList difficultysToEnum MEMBER _difficultysToEnum REQUIRED)
    Q_PROPERTY(QString salary MEMBER _salary REQUIRED)
    Q_PROPERTY(QString setWrite MEMBER _setWrite REQUIRED)
    Q_PROPERTY(QString quitJob MEMBER _quitJob REQUIRED)
    Q_PROPERTY(QString back MEMBER _back)
    Q_PROPERTY(QString money MEMBER _money REQUIRED)
    Q_PROPERTY(QString alreadyWorking MEMBER _alreadyWorking REQUIRED)
    Q_PROPERTY(float animationDelay MEMBER _animationDelay)

    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    Q_PROPERTY(int job READ ShownJob NOTIFY changed)
    Q_PROPERTY(QString jobName READ JobName NOTIFY changed)
    Q_PROPERTY(QString jobDescription READ JobDescription NOTIFY changed)
    Q_PROPERTY(QString jobTerms READ JobTerms NOTIFY changed)
    /// The signature drawn, or empty while the contract is unsigned.
    Q_PROPERTY(QString signature READ Signature NOTIFY changed)
    Q_PROPERTY(bool signatureInteractable READ SignatureInteractable NOTIFY changed)
    Q_PROPERTY(QString confirmText READ ConfirmText NOTIFY changed)
    Q_PROPERTY(bool confirmInteractable READ ConfirmInteractable NOTIFY changed)
    Q_PROPERTY(bool cancelInteractable READ CancelInteractable NOTIFY changed)
    Q_PROPERTY(bool stamped READ Stamped NOTIFY changed)

public:
    using FullJobType = GameData::FullJobSO::FullJobType;

    explicit JobStart(QObject* parent = nullptr);
    ~JobStart() override;

    void Open(FullJobType type);
    /// The job as a whole number, for scene bindings.
    Q_INVOKABLE void Open(int type) { Open(static_cast<FullJobType>(type)); }
    Q_INVOKABLE void OpenActiveJob();
    // Refuses with a message while a job is held, even if another job's contract is shown, so the
    // player has to quit before signing a new one.
    Q_INVOKABLE void SetSignature();
    // Ends the held job without looking at the contract shown, sets its visit count back to 0 and
    // closes the panel.
    Q_INVOKABLE void QuitJob();
    Q_INVOKABLE void Close();

    [[nodiscard]] bool IsOpen() const { return _isOpen; }
    [[nodiscard]] int ShownJob() const { return static_cast<int>(_job); }
    [[nodiscard]] QString JobName() const { return _jobName; }
    [[nodiscard]] QString JobDescription() const { return _jobDescription; }
    [[nodiscard]] QString JobTerms() const { return _jobTerms; }
    // Read straight from _signing, with no copy here, so bindings see a new signature only after
    // changed is emitted. Stamped works the same way.
    [[nodiscard]] QString Signature() const { return _signing.Signature(); }
    [[nodiscard]] bool SignatureInteractable() const { return _signatureInteractable; }
    [[nodiscard]] QString ConfirmText() const { return _confirmText; }
    [[nodiscard]] bool ConfirmInteractable() const { return _confirmInteractable; }
    [[nodiscard]] bool CancelInteractable() const { return _cancelInteractable; }
    [[nodiscard]] bool Stamped() const { return _signing.Stamped(); }

signals:
    void changed();
    /// The signature has settled: the stamp comes down and the contract's animations play.
    void signedEvent();

private:
    Engine::Inject<Save::SlotSave> _save {this, "save"};
    Engine::Inject<PanelsHandler> _timeHandler {this, "timeHandler"};
    Engine::Inject<const GameData::JobsDictSO> _jobs {this, "jobsDict"};
    // Janitor is only the value before the first contract opens. Close does not reset the job, so
    // ShownJob keeps naming the last one opened.
    FullJobType _job = FullJobType::Janitor;
    // QPointer turns null when the scene destroys the trigger, which is why SetSignature tests it
    // before showing the message.
    QPointer<ShowMessageTrigger> _showMessage;
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QStringList _writeSprites;
    QString _visits;
    QString _difficulty;
    QStringList _difficultysToEnum;
    QString _salary;
    QString _setWrite;
    QString _quitJob;
    QString _back;
    QString _money;
    QString _alreadyWorking;
    float _animationDelay = 0.4F;

    bool _isOpen = false;
    QString _jobName;
    QString _jobDescription;
    QString _jobTerms;
    // Open enables either the signature field or the confirm button, not both: an unsigned
    // contract can be signed, and the held job's contract can be confirmed to quit. SetSignature
    // then turns off the field and the cancel button, which leaves all three disabled until the
    // next Open.
    bool _signatureInteractable = false;
    QString _confirmText;
    bool _confirmInteractable = false;
    bool _cancelInteractable = false;
    UI::Signing _signing;
};

} // namespace tamzo::Gameplay
