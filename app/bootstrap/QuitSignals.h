#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace tamzo::GameBehaviour {

/// Turns the process's interrupt and terminate signals into a call on the main thread, so that the game
/// quits as a closed window would: saving first.
///
/// One at a time per process; the signals' default handling comes back when it is destroyed.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(std::function<void()> onQuit);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    static void OnSignal(int signal);

    std::function<void()> _onQuit;
    std::unique_ptr<QSocketNotifier> _notifier;
};

} // namespace tamzo::GameBehaviour
