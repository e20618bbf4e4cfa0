#pragma once

#include <QObject>

namespace tamzo::GameBehaviour {

/// A scene component that starts when its scene is ready: it subscribes and draws for the first time in
/// `Initialize`, never earlier. Only the scene's readiness gate calls it, in the order of the scene's list.
class IInitializable
{
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;

protected:
    IInitializable() = default;
    IInitializable(const IInitializable&) = default;
    IInitializable& operator=(const IInitializable&) = default;
};

} // namespace tamzo::GameBehaviour

#define TAMZO_IINITIALIZABLE_IID "tamzo.GameBehaviour.IInitializable"
Q_DECLARE_INTERFACE(tamzo::GameBehaviour::IInitializable, TAMZO_IINITIALIZABLE_IID)
