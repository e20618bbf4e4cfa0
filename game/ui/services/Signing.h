#pragma once

#include "engine/core/Task.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tamzo::UI {

/// The signature on a paper and the stamp that seals it. Signing draws one of the signature pictures at
/// once; the stamp comes down a moment later. Clearing the paper drops a stamp still on its way.
class Signing
{
public:
    /// An unsigned paper.
    void Clear();
    /// A paper signed and stamped long ago.
    void ShowSigned(const QString& signature);
    /// Signs with a picture drawn from `pictures` (none when there are none), and `delay` seconds later
    /// stamps the paper and calls `stamped`.
    void Sign(const QStringList& pictures, double delay, std::function<void()> stamped);

    [[nodiscard]] const QString& Signature() const { return _signature; }
    [[nodiscard]] bool Stamped() const { return _stamped; }

private:
    Engine::Task<void> StampAsync(double delay, std::function<void()> stamped);

    QString _signature;
    bool _stamped = false;
    std::vector<Engine::Task<void>> _stamping;
};

} // namespace tamzo::UI
